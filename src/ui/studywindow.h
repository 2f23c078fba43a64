// The base of the six study windows: a fixed 629 x 381 tool window, centred a
// third of the way down the screen, with its "Imprimer" button. Each window
// adds its controls and its routines RazImage, Commentaire and the drawings.
#pragma once

#include "toolwindow.h"

#include "core/sharedstate.h"

#include <QList>

#include <functional>

class QPushButton;

class StudyWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit StudyWindow(const QString &name, QWidget *parent = nullptr);

    // Reset before a study is set up. The default only clears the drawing.
    virtual void RazImage();
    // Commentary and redraw for the current caption and setting.
    virtual void Commentaire();

    QPushButton *imprimer() const { return m_imprimer; }

    // This window's own simulation slots (Reglage, Bond, AnglePixel, OrigineX,
    // the burst, cycloconverter and inverter slots). The window's set-ups,
    // buttons, drawings and timer read and write these and no other window's,
    // so working in one study never moves another. Pi is program-wide: the
    // copy here always mirrors EP.Pi. Saisie stays in EP alone.
    virtual SharedState &state();
    virtual const SharedState &state() const;

    // Shows the window (bringing it to the front) and, if asked, puts the
    // focus on Imprimer.
    void showStudy(bool focusOnImprimer);

    // Replaces the printer, for tests and tools: the function receives the
    // window at the moment it would be printed. nullptr: the real printer.
    static void setPrintHook(std::function<void(QWidget *)> hook);

    // While it lives, the window is shown at its natural size (a zoom of 1),
    // as printing and figures want it; then back at its zoom.
    class NaturalSize {
    public:
        explicit NaturalSize(ToolWindow *window);
        ~NaturalSize();
        NaturalSize(const NaturalSize &) = delete;
        NaturalSize &operator=(const NaturalSize &) = delete;

    private:
        ToolWindow *m_window;
        double m_factor;
    };

protected:
    // Prints the window as it is now (through the print hook if one is set).
    void printWindow();
    void placeImprimer(QRect geometry);
    // Hides the given controls, prints the window's image, shows the others.
    static void printHiding(QWidget *window, const QList<QWidget *> &hide,
                            const QList<QWidget *> &showAfter);
    // Hides the given controls, prints, and shows again, in the same order,
    // those of them that were on screen before: the page leaves the window as
    // it was.
    void printHidingAsBefore(const QList<QWidget *> &hide);
    // Those of the controls that are on screen now (not hidden themselves;
    // their frames may be), in the same order.
    static QList<QWidget *> shownOf(const QList<QWidget *> &controls);

private:
    QPushButton *m_imprimer;
    mutable SharedState m_state;
};
