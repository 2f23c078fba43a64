// Which study windows exist and which menu entry sets up which study: every
// family of studies adds its windows and entries here, and every face (the
// desktop's menu, the browser's, kestrava-export, the tests) opens studies
// through it, so a new family needs no change in any face.
#pragma once

#include "study.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct StudyKind {
    std::string window;  // e.g. "Mono"
    std::function<std::unique_ptr<Study>()> create;
};

struct StudyOpening {
    std::string menuItem;  // e.g. "MonoToutThyristors"
    std::string window;    // the window it sets up, e.g. "Mono"
    // Resets the window, sets the study up, draws, shows the window and puts
    // the focus where the study wants it.
    std::function<void(Study &)> open;
};

class Catalogue {
public:
    void addWindow(StudyKind kind);
    void addEntry(StudyOpening opening);

    const StudyKind *window(const std::string &name) const;
    const StudyOpening *entry(const std::string &menuItem) const;
    const std::vector<StudyKind> &windows() const { return m_windows; }
    const std::vector<StudyOpening> &entries() const { return m_entries; }

private:
    std::vector<StudyKind> m_windows;
    std::vector<StudyOpening> m_entries;
};

// Every family's windows and entries.
const Catalogue &studyCatalogue();

// A typed helper for the families: registers `item` as calling `open` on the
// window's own study class.
template <typename StudyClass>
void addOpening(Catalogue &catalogue, const std::string &item, void (StudyClass::*open)())
{
    catalogue.addEntry({item, StudyClass::WindowName,
                        [open](Study &study) { (static_cast<StudyClass &>(study).*open)(); }});
}
