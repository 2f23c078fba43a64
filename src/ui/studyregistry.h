// How the study windows plug into the program: each family of studies names
// its windows and the menu entries that set them up. The main window only
// looks entries up here, so a new family needs no change elsewhere.
#pragma once

#include <QList>
#include <QString>

#include <functional>

class Catalogue;
class StudyWindow;

struct StudyEntry {
    QString menuItem;   // name of the menu item, e.g. "MonoToutThyristors"
    QString window;     // name of the window it sets up, e.g. "Mono"
    // Resets the window, sets the study up, draws, shows it and puts the focus
    // where the study wants it.
    std::function<void(StudyWindow &)> open;
};

struct StudyWindowType {
    QString name;
    std::function<StudyWindow *()> create;
};

class StudyRegistry {
public:
    void addWindow(StudyWindowType type);
    void addEntry(StudyEntry entry);

    const StudyWindowType *window(const QString &name) const;
    const StudyEntry *entry(const QString &menuItem) const;
    const QList<StudyEntry> &entries() const { return m_entries; }
    const QList<StudyWindowType> &windows() const { return m_windows; }

private:
    QList<StudyWindowType> m_windows;
    QList<StudyEntry> m_entries;
};

// Registers a window whose behaviour is the engine's: the window type makes a
// StudyFace over a new study of that window, and every catalogue entry of the
// window becomes a menu entry, in the catalogue's order.
void addEngineWindow(StudyRegistry &registry, const Catalogue &catalogue, const QString &window);
