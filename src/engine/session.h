// The study windows of one run of a face that drives the engine by names, as
// the browser page and scripts do: a menu item opens its window (made once,
// then kept with its own settings, as the desktop keeps its windows), a
// window named again comes back as it was left, and everything a page needs
// to show a window is read here as JSON text.
//
// It is generic over the catalogue: a new family of studies appears in every
// such face without a line here.
#pragma once

#include "catalogue.h"
#include "eventface.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class Session {
public:
    // Starts the program's run: Pi takes its value, as when the desktop
    // loads its windows.
    explicit Session(const Catalogue &catalogue);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // Chooses a menu item: sets its study up in its window and makes that
    // window the current one. Returns the window's name, "" when the item
    // opens no study (nothing happens then).
    std::string open(const std::string &menuItem);
    // Comes back to a window opened before, as it was left; false if it was
    // never opened.
    bool select(const std::string &window);
    const std::string &current() const { return m_current; }

    // The height of one printed text line on every window's drawing, as the
    // face's font has it.
    void setLineHeight(float height);

    // The study of an opened window, or nullptr.
    Study *study(const std::string &window);
    EventFace *face(const std::string &window);

    // {"windows":[...],"entries":[{"item":..,"window":..},...]} in the
    // catalogue's order.
    std::string catalogueJson() const;
    // The window's layout table with every field of every control; "null"
    // for an unknown window.
    std::string layoutJson(const std::string &window) const;
    // The opened window's caption, controls (text, visible, enabled, shown
    // in the window), timer interval and calculator; "null" if not opened.
    std::string stateJson(const std::string &window);
    // The same, but "controls" lists only the controls whose text,
    // visibility, enabled state or being shown changed since the last call
    // for that window (every control at the first call): a page that keeps
    // what it was told refreshes only those.
    std::string stateChangesJson(const std::string &window);
    // The events queued by the window's face since the last call, as a JSON
    // array; "[]" if not opened.
    std::string takeEventsJson(const std::string &window);

private:
    // What stateChangesJson last said of a control.
    struct Reported {
        std::string text;
        bool visible = true;
        bool enabled = true;
        bool shown = true;
        friend bool operator==(const Reported &, const Reported &) = default;
    };
    struct Opened {
        std::unique_ptr<Study> study;
        std::unique_ptr<EventFace> face;
        std::map<std::string, Reported> reported;
    };
    Opened *opened(const std::string &window);
    // The state with the controls that `include` accepts.
    std::string stateJsonOf(Opened &window, const std::function<bool(const std::string &, const Reported &)> &include);

    const Catalogue &m_catalogue;
    std::map<std::string, Opened> m_windows;
    std::string m_current;
    float m_lineHeight = 0;  // 0: the canvas's own
};

// A layout table as JSON (see Session::layoutJson).
std::string layoutJson(const WindowLayout &layout);
