/*
 * Keeps the program's study window types and menu entries in two lists, keyed by window name and
 * by menu item, where a later registration replaces an earlier one in place. addEngineWindow fills
 * both lists from the engine's catalogue. Its window type builds a StudyFace and adds the
 * measurements and take-away menus. Each catalogue opening of that window becomes an entry that
 * runs the opening's set-up on the face.
 */
#include "studyregistry.h"

#include "measureswindow.h"
#include "takeaway.h"
#include "studyface.h"

#include "engine/catalogue.h"

void StudyRegistry::addWindow(StudyWindowType type)
{
    // A type whose name is already known replaces the old one at its place, so the list keeps the
    // order in which names were first registered.
    for (StudyWindowType &known : m_windows) {
        if (known.name == type.name) {
            known = std::move(type);
            return;
        }
    }
    m_windows.append(std::move(type));
}

void StudyRegistry::addEntry(StudyEntry entry)
{
    // Same rule by menu item: adding an entry again replaces it where it stood.
    for (StudyEntry &known : m_entries) {
        if (known.menuItem == entry.menuItem) {
            known = std::move(entry);
            return;
        }
    }
    m_entries.append(std::move(entry));
}

const StudyWindowType *StudyRegistry::window(const QString &name) const
{
    // Linear search by name; the pointer points into m_windows and holds only until that list next
    // changes.
    for (const StudyWindowType &type : m_windows)
        if (type.name == name)
            return &type;
    return nullptr;
}

const StudyEntry *StudyRegistry::entry(const QString &menuItem) const
{
    for (const StudyEntry &e : m_entries)
        if (e.menuItem == menuItem)
            return &e;
    return nullptr;
}


void addEngineWindow(StudyRegistry &registry, const Catalogue &catalogue, const QString &window)
{
    const std::string name = window.toStdString();
    const StudyKind *kind = catalogue.window(name);
    // A window the catalogue does not know registers nothing, neither a type nor any entry.
    if (!kind)
        return;
    registry.addWindow({window, [create = kind->create] {
        auto *face = new StudyFace(create());
        // Beyond the window's own controls: its measurements, from the
        // oscillograms' context menu.
        MeasuresWindow::offerFrom(*face);
        // Its figure and curves for course documents.
        TakeAway::offerFrom(*face);
        return face;
    }});
    for (const StudyOpening &opening : catalogue.entries()) {
        if (opening.window != name)
            continue;
        // open expects the StudyFace that the window type registered above makes, since it casts
        // the window it receives to that class.
        registry.addEntry({QString::fromStdString(opening.menuItem), window,
                           [open = opening.open](StudyWindow &study) { static_cast<StudyFace &>(study).openWith(open); }});
    }
}
