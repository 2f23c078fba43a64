// Controls placed and sized in the units of the layout tables, shown at the
// program's zoom. Each setter remembers the table's value on the control and
// applies it multiplied by the zoom; apply() multiplies the remembered values
// again when the zoom changes, so a window is rescaled from its tables and
// never from pixels already rounded. At a factor of 1 every setter does
// exactly what the plain Qt setter does.
//
// Edges are scaled rather than sizes, so that controls that meet in the
// table still meet at any zoom; fonts keep their face, weight and style and
// only their size is multiplied.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QAbstractButton;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace Zoomed {

int scaled(int length, double factor);
QRect scaled(QRect rect, double factor);
QSize scaled(QSize size, double factor);
QFont scaled(const QFont &font, double factor);

// The zoom a window's controls are shown at now: the program's, except for
// a window rescaled on its own (to be printed at its natural size).
double factorOf(const QWidget *widget);

void setGeometry(QWidget *control, QRect logical);
void setFixedSize(QWidget *widget, QSize logical);
void setFont(QWidget *widget, const QFont &logical);
void setIconSize(QAbstractButton *button, QSize logical);
void setMargin(QLabel *label, int logical);
void setTabStopDistance(QPlainTextEdit *edit, double logical);
void setLineWidth(QFrame *frame, int logical);

// The control's font in table units: the one given to setFont(), or the one
// it inherits, divided by the zoom.
QFont logicalFont(const QWidget *widget);

// Shows `window` and every control in it at `factor`, from what the setters
// remembered. The window's position is left alone.
void apply(QWidget *window, double factor);

// Where a window whose frame is `frame` goes to lie within `screen`: moved
// left and up as little as needed, its top left corner kept on the screen
// when it is larger.
QPoint keptOnScreen(QRect frame, QRect screen);

// After a window's size changed from `before`: its centre stays where it was
// and the window stays on its screen.
void keepCentredOnScreen(QWidget *window, QSize before);

} // namespace Zoomed
