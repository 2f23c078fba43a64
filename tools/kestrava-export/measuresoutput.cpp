/*
 * Builds the --measures and --samples outputs from the study a window shows. The window must be a
 * StudyFace, and its study must have a model at its present menu item and state. The requested
 * format then picks which engine writer turns the data into text. Each failure is raised as a
 * Runtime ExportError that names the output path.
 */
#include "measuresoutput.h"

#include "exporterror.h"

#include "measures/measureswriter.h"
#include "measures/studymeasures.h"
#include "ui/studyface.h"

namespace {

[[noreturn]] void noModel(const QString &path, const QString &reason)
{
    throw ExportError{ExportError::Runtime, QString("nothing to measure for '%1': %2").arg(path, reason)};
}

} // namespace

QByteArray measuresOutput(const Output &output, QWidget *window)
{
    const auto *face = qobject_cast<const StudyFace *>(window);
    if (!face)
        noModel(output.path, QString("window %1 shows no study").arg(window->objectName()));
    const Study &study = face->study();
    const QString item = QString::fromStdString(study.menuItem());
    // The model is looked up for every format, so a setting without one is refused even when only
    // measurements are asked for; Samples then writes this model directly.
    const std::optional<StudyModel> model = studyModel(study.menuItem(), study.state());
    if (!model)
        noModel(output.path, QString("the study %1 has no model at this setting").arg(item));

    switch (output.format) {
    case Output::MeasuresJson:
    case Output::MeasuresCsv: {
        // The measurements are computed separately from the model and can still be missing, which
        // gives the same message as a missing model.
        const std::optional<StudyMeasures> measures = measureStudy(study.menuItem(), study.state());
        if (!measures)
            noModel(output.path, QString("the study %1 has no model at this setting").arg(item));
        return QByteArray::fromStdString(output.format == Output::MeasuresJson ? MeasuresFile::json(*measures)
                                                                               : MeasuresFile::csv(*measures));
    }
    case Output::Samples:
        return QByteArray::fromStdString(MeasuresFile::samplesCsv(*model));
    default:
        break;
    }
    // Reached only for a format other than the three handled above.
    throw ExportError{ExportError::Runtime, QString("'%1' is not a measurement output").arg(output.path)};
}
