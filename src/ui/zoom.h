// The projector zoom: one factor for every window of the program at once,
// from 100 % to 300 % in steps of 25 %. Windows read the factor when they are
// built and follow `changed` afterwards; nothing else in the program (the
// engine, printing, figures) sees it.
//
// One object for the whole program rather than a setting per window: a
// classroom wants every window, dialogs included, readable from the back of
// the room, and the windows meet and overlap as they were designed to.
#pragma once

#include <QObject>

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr int Smallest = 100;
    static constexpr int Largest = 300;
    static constexpr int Step = 25;

    static Zoom &instance();

    int percent() const { return m_percent; }
    // percent / 100: what the windows multiply their tables by.
    double factor() const { return m_percent / 100.0; }

    // A multiple of 25 from 100 to 300.
    static bool isValid(int percent);

    // Another valid value is taken and announced; an invalid one is ignored.
    void setPercent(int percent);
    // One step up or down, stopping at 300 and 100.
    void zoomIn();
    void zoomOut();
    // Back to 100 %.
    void reset();

signals:
    void changed(int percent);

private:
    Zoom() = default;
    int m_percent = Smallest;
};
