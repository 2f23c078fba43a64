// What a screen reader hears. The accessible names and descriptions of the
// controls are derived from what every window already has (the controls'
// names, captions, frames and tooltips), so a new window gets them without
// code of its own:
// - a button says what it does: "+" and "-" name the setting of their frame
//   ("Augmenter : Retard à l'amorçage"), with a description from the table
//   of the study windows' buttons;
// - a display box reads its label and its value ("Retard à l'amorçage :
//   x = 90°"), and follows every change of the value;
// - a picture reads its tooltip and describes its artwork;
// - the framed oscillogram area (`Label1`) reads the traces on screen and the
//   setting ("Oscillogrammes : V, Ud, Uc, x = 120°"), and the study's title
//   as its description.
#pragma once

#include <QString>

class DisplayBox;
class QWidget;

namespace Accessibility {

// Makes the pictures and the oscillogram areas known to screen readers; runs
// once, whatever the number of calls. Windows call it before their controls
// are first queried.
void install();

// Gives every control of the window an accessible name and description
// where it has none of its own yet. Windows call it when they are shown.
void describeControls(QWidget *window);

// The accessible name and description of a button of the study windows.
QString buttonName(const QWidget *button);
QString buttonDescription(const QWidget *button);

// What a display box reads: its frame's caption (or its tooltip) and its
// value; and its description, the frame's tooltip.
QString displayBoxName(const DisplayBox *box);
QString displayBoxDescription(const DisplayBox *box);

// What the oscillogram area of a window reads: "Oscillogrammes : " and the
// labels of the traces drawn, then the setting shown in its setting frames.
QString oscillogramsName(const QWidget *window);

// Tells screen readers, once the current drawing is complete, that the
// oscillogram area of the window has a new name.
void drawingChanged(QWidget *window);

} // namespace Accessibility
