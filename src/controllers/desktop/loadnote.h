// The note under the AC controllers' schematics: the load is a resistor alone.
#pragma once

class DisplayBox;
class QWidget;

// "TextConduction", black on grey, in the given display frame.
DisplayBox *makeLoadNote(QWidget *displayFrame);
