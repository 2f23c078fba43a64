// The window as printing puts it on paper. Figures (copied, saved, exported)
// do not repeat the windows' print routines: they press the window's own
// "Imprimer" with the printer replaced by a capture, so a figure leaves off
// exactly what each window's print routine hides, today's routines and any
// later ones alike.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Why a window cannot be printed at this moment.
struct CannotPrint {
    QString message;
};

// Presses Imprimer of `window` with the printer replaced by `capture`, which
// receives the window as the page would show it. Then every control is shown
// or hidden as before (in the window and in its study's model) and the focus
// goes back where it was: a print routine may leave controls hidden or shown,
// a figure changes nothing. A window that has no Imprimer (the information
// texts) cannot print: `capture` receives it whole.
// Throws CannotPrint when Imprimer is hidden or disabled at that moment, as
// the user could not print then either.
void capturePrintedPage(QWidget *window, const std::function<void(QWidget *)> &capture);
