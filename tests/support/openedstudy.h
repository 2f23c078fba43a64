// A study window of the engine opened from its menu entry, as the program
// opens it, with a recording face and no widget: what the engine tests of a
// window start from.
#pragma once

#include "engine/catalogue.h"
#include "engine/recordingface.h"

#include <QStringList>

#include <memory>
#include <string>

template <typename StudyClass>
struct OpenedStudy {
    explicit OpenedStudy(const char *item)
        : study(static_cast<StudyClass *>(studyCatalogue().window(StudyClass::WindowName)->create().release()))
        , face(std::make_unique<RecordingFace>(*study))
    {
        studyCatalogue().entry(item)->open(*study);
    }
    std::unique_ptr<StudyClass> study;
    std::unique_ptr<RecordingFace> face;

    const std::string &text(const char *control) const { return study->window().text(control); }

    // The schematics on screen, for the windows that have a set of them.
    QStringList visibleSchematics() const
    {
        QStringList out;
        for (const std::string &name : study->schematics())
            if (study->window().shownInWindow(name))
                out << QString::fromStdString(name);
        return out;
    }
};
