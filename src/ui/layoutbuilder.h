// Builds a window's controls from its layout table: one widget per row, named
// by the row's name, placed in its parent, with its texts, font, colours and
// first visibility, as the window is designed. Geometries, fonts and icon
// sizes are the table's multiplied by the program's zoom (zoomed.h); the
// table itself stays in the window's design units.
#pragma once

#include "engine/layout.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;
class ToolWindow;

namespace LayoutBuilder {

// Creates every control of the table inside `window` (already sized and
// named), in table order.
void build(QWidget *window, const WindowLayout &layout);

// For a window the program made at the layout's size: its background, its
// controls and its caption.
void buildWindow(ToolWindow *window, const WindowLayout &layout);

QSize clientSize(const WindowLayout &layout);
QRect toQRect(Rect rect);
QFont fontOf(const FontStyle &row);
QString fromUtf8(std::string_view text);

} // namespace LayoutBuilder
