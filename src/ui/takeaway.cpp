/*
 * Gives a study window its take-away actions, which offerFrom adds to the oscillograms' context
 * menu: copying the figure to the clipboard, saving it as PNG, SVG or PDF, and saving its curves
 * as CSV. Every figure comes from figure(). It renders the window as its print routine would put
 * it on paper, through capturePrintedPage, and falls back to the whole window when Imprimer cannot
 * be pressed. Save dialogs go through askPath, which starts in the remembered folder and can be
 * replaced through setFileChooser. Files are written through QSaveFile, and any failure is
 * reported in a warning box.
 */
#include "ui/takeaway.h"

#include "measures/measureswriter.h"
#include "measures/studymeasures.h"

#include "ui/oscillogrammenu.h"
#include "ui/printedpage.h"
#include "ui/studyface.h"
#include "ui/windowpictures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace TakeAway {

namespace {

// QSettings key of the last folder saved into; askPath writes it and lastFolder reads it.
const char *const FolderKey = "takeaway/folder";

// A type of file the dialog offers.
struct FileType {
    const char *extension;
    const char *filter;
};

// The figure's types, in the order of Format.
const FileType FileTypes[] = {
    {"png", "Image PNG (*.png)"},
    {"svg", "Image vectorielle SVG (*.svg)"},
    {"pdf", "Document PDF (*.pdf)"},
};
// Parallel to FileTypes by index: formatOf finds a suffix's row in FileTypes and returns the
// Format of the same row, so both arrays must keep the same order.
const Format Formats[] = {Format::Png, Format::Svg, Format::Pdf};

const FileType CsvType = {"csv", "Fichier CSV (*.csv)"};

FileChooser &chooser()
{
    // An empty chooser means the desktop dialog; askPath checks this on every call.
    static FileChooser replaced;
    return replaced;
}

QString desktopChooser(QWidget *parent, const QString &caption, const QString &start, const QStringList &filters,
                       QString *chosenFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, start, filters.join(";;"), chosenFilter);
}

QByteArray render(QWidget *page, Format format)
{
    switch (format) {
    case Format::Png:
        return pngPicture(page, PngScale, true);
    case Format::Svg:
        return svgPicture(page);
    case Format::Pdf:
        return pdfPicture(page);
    }
    // Reached only for a value outside the enum. It returns empty bytes, which saveFigure reports
    // as a drawing failure.
    return {};
}

// A file name from the window's caption: what the study is, without the
// characters a file name cannot hold.
QString proposedName(QWidget *window, const char *extension)
{
    // Example: the title " Pont  mixte/PD3 " becomes "Pont mixte-PD3.png". A title that is empty
    // after simplifying falls back to the object name.
    QString name = window->windowTitle().simplified();
    name.replace('/', '-');
    if (name.isEmpty())
        name = window->objectName();
    return name + '.' + QLatin1String(extension);
}

void copyImage(QWidget *window)
{
    QMimeData *data = clipboardData(window);
    // When nothing could be drawn, the data is deleted and the clipboard keeps what it held.
    if (data->formats().isEmpty()) {
        delete data;
        return;
    }
    // The clipboard takes ownership of data.
    QApplication::clipboard()->setMimeData(data);
}

// Asks where to save, in the last folder, under the window's name with the
// first type's extension; a name without an extension takes the chosen
// type's. Empty when cancelled; the folder is remembered otherwise.
QString askPath(QWidget *window, const QString &caption, const QList<FileType> &types)
{
    QStringList filters;
    for (const FileType &type : types)
        filters.append(QString::fromUtf8(type.filter));
    // The first type is preselected, matching the extension of the proposed name.
    QString filter = filters.first();
    const QString start = QDir(lastFolder()).filePath(proposedName(window, types.first().extension));
    const FileChooser ask = chooser() ? chooser() : FileChooser(desktopChooser);
    QString path = ask(window, caption, start, filters, &filter);
    if (path.isEmpty())
        return {};
    // A name typed without a suffix takes the extension of the chosen filter, so "trace" with the
    // SVG filter becomes "trace.svg". A name that has a suffix keeps it, and formatOf then picks
    // the format from that suffix.
    if (QFileInfo(path).suffix().isEmpty())
        for (const FileType &type : types)
            if (filter == QString::fromUtf8(type.filter))
                path += '.' + QLatin1String(type.extension);
    // Only a chosen path updates the remembered folder; a cancel leaves it as it was.
    QSettings().setValue(FolderKey, QFileInfo(path).absolutePath());
    return path;
}

void reportFailure(QWidget *window, const QString &caption, const QString &path, const QString &reason)
{
    QMessageBox::warning(window, caption,
                         QStringLiteral("Le fichier n'a pas pu être enregistré dans « %1 » :\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

void saveImage(QWidget *window)
{
    const QString caption = QStringLiteral("Enregistrer l'image");
    const QString path = askPath(window, caption, {std::begin(FileTypes), std::end(FileTypes)});
    QString reason;
    if (!path.isEmpty() && !saveFigure(window, path, &reason))
        reportFailure(window, caption, path, reason);
}

void saveCurves(StudyFace &study)
{
    const QString caption = QStringLiteral("Enregistrer les courbes");
    const QByteArray bytes = curves(study);
    // A study without a model has no curves, so no dialog is shown at all.
    if (bytes.isEmpty())
        return;
    const QString path = askPath(&study, caption, {CsvType});
    QString reason;
    if (!path.isEmpty() && !writeFile(path, bytes, &reason))
        reportFailure(&study, caption, path, reason);
}

} // namespace

QByteArray figure(QWidget *window, Format format)
{
    QByteArray bytes;
    try {
        // The capture runs while the window shows its printed page. render must take what it needs
        // at that moment, because capturePrintedPage restores the controls before it returns.
        capturePrintedPage(window, [&](QWidget *page) { bytes = render(page, format); });
    } catch (const CannotPrint &) {
        // When Imprimer is hidden or disabled, the figure is the window as it is on screen; the
        // PNG is drawn with pngPicture's last argument false instead of true.
        bytes = format == Format::Png ? pngPicture(window, PngScale, false) : render(window, format);
    }
    return bytes;
}

QMimeData *clipboardData(QWidget *window)
{
    // The caller owns the returned data; copyImage either hands it to the clipboard or deletes it.
    auto *data = new QMimeData;
    const QByteArray png = figure(window, Format::Png);
    const QByteArray svg = figure(window, Format::Svg);
    if (!png.isEmpty()) {
        data->setData(QStringLiteral("image/png"), png);
        // Besides the raw PNG bytes, the data also carries a decoded image for readers that take
        // only image data.
        data->setImageData(QImage::fromData(png, "PNG"));
    }
    if (!svg.isEmpty())
        data->setData(QStringLiteral("image/svg+xml"), svg);
    return data;
}

Format formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (std::size_t i = 0; i < std::size(FileTypes); ++i)
        if (suffix == QLatin1String(FileTypes[i].extension))
            return Formats[i];
    // A missing or unknown suffix is saved as PNG, whatever the file is named.
    return Format::Png;
}

bool saveFigure(QWidget *window, const QString &path, QString *reason)
{
    const QByteArray bytes = figure(window, formatOf(path));
    if (bytes.isEmpty()) {
        *reason = QStringLiteral("l'image n'a pas pu être dessinée.");
        return false;
    }
    return writeFile(path, bytes, reason);
}

void setFileChooser(FileChooser replacement) { chooser() = std::move(replacement); }

QString lastFolder()
{
    const QString folder = QSettings().value(FolderKey).toString();
    // A folder that is not stored, or that no longer exists as a folder, falls back to the home
    // folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QByteArray curves(const StudyFace &study)
{
    const Study &model = study.study();
    const std::optional<StudyModel> traces = studyModel(model.menuItem(), model.state());
    // Empty when the study's menu item has no model; saveCurves and the menu's CSV entry both rely
    // on this.
    return traces ? QByteArray::fromStdString(MeasuresFile::samplesCsv(*traces)) : QByteArray();
}

void offerFrom(StudyFace &study)
{
    OscillogramMenu &menu = OscillogramMenu::of(&study);
    menu.menu()->addSeparator();
    // The copy entry also carries the platform's standard Copy shortcut.
    QAction *copy = menu.addEntry(QStringLiteral("Copier l'image"), [&study] { copyImage(&study); },
                                  QKeySequence::Copy);
    copy->setObjectName(QStringLiteral("CopierImage"));
    QAction *save = menu.addEntry(QStringLiteral("Enregistrer l'image…"), [&study] { saveImage(&study); });
    save->setObjectName(QStringLiteral("EnregistrerImage"));
    QAction *samples = menu.addEntry(QStringLiteral("Enregistrer les courbes (CSV)…"), [&study] { saveCurves(study); });
    samples->setObjectName(QStringLiteral("EnregistrerCourbes"));
    // Only a study with a model has curves to save.
    QObject::connect(menu.menu(), &QMenu::aboutToShow, samples, [&study, samples] {
        const Study &model = study.study();
        samples->setEnabled(studyModel(model.menuItem(), model.state()).has_value());
    });
}

} // namespace TakeAway
