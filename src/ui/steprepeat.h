// The "+" and "-" buttons of the study windows repeat while held, as a spin
// box's arrows do: after 500 ms, then every 100 ms, each repeat one click
// through the study's own handler (so its step list and limits hold); a
// click stays one step, and Space held on a focused button repeats the same
// way. The rule is the face's, by the buttons' names, so every window built
// from a layout table gets it without a line of its own.
//
// The handlers move the focus to Imprimer after each step; a button that
// loses the focus lets go, which would end the hold after its first repeat.
// So while a repeating button is held, a focus move waits until it is let go.
#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace StepRepeat {

inline constexpr int DelayMs = 500;
inline constexpr int IntervalMs = 100;

// BPPlus, BPMoins, BPPlusBond, BPMoinsBond, BPPlusCouple, BPMoinsCouple.
bool isStepButton(const QString &name);

// Makes the button repeat while held (delay and interval above).
void makeRepeating(QAbstractButton *button);

// True when a repeating button of the target's window is held: the focus
// goes to the target once the button is let go. False: move it now.
bool deferFocusWhileHeld(QWidget *target);

} // namespace StepRepeat
