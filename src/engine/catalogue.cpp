#include "catalogue.h"

void Catalogue::addWindow(StudyKind kind) { m_windows.push_back(std::move(kind)); }

void Catalogue::addEntry(StudyOpening opening)
{
    // Every face opens a study through its entry: the study learns there which
    // item set it up.
    opening.open = [item = opening.menuItem, open = std::move(opening.open)](Study &study) {
        study.setMenuItem(item);
        open(study);
    };
    m_entries.push_back(std::move(opening));
}

const StudyKind *Catalogue::window(const std::string &name) const
{
    for (const StudyKind &kind : m_windows)
        if (kind.window == name)
            return &kind;
    return nullptr;
}

const StudyOpening *Catalogue::entry(const std::string &menuItem) const
{
    for (const StudyOpening &opening : m_entries)
        if (opening.menuItem == menuItem)
            return &opening;
    return nullptr;
}
