/*
 * Opens the study of a menu item on a RecordingFace, scripts the answers, presses Calcul and
 * parses the text after the single result's last newline; with no newline, rfind's npos plus 1 is
 * 0 and the whole text is parsed.
 */
#include "calculatorresult.h"

#include "engine/catalogue.h"
#include "engine/recordingface.h"

#include <QtGlobal>

#include <memory>

double calculatorResult(const std::string &item, const std::vector<std::string> &answers)
{
    const Catalogue &catalogue = studyCatalogue();
    const StudyOpening *entry = catalogue.entry(item);
    std::unique_ptr<Study> study = catalogue.window(entry->window)->create();
    RecordingFace face(*study);
    entry->open(*study);
    face.scriptAnswers(answers);
    study->press("Calcul");
    if (face.results().size() != 1)
        qFatal("no result from the calculator of %s", item.c_str());
    const std::string &text = face.results().front();
    return std::stod(text.substr(text.rfind('\n') + 1));
}
