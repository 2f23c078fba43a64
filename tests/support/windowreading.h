// Reading a window and its controls the way the user sees them.
#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>

// The names of the window's schematics that would be on screen, in the
// window's order. For any window with schematicNames() and schematic(name).
template <typename Window>
QStringList visibleSchematics(Window &window)
{
    QStringList out;
    for (const QString &name : window.schematicNames())
        if (window.schematic(name)->isVisibleTo(&window))
            out << name;
    return out;
}

// The names of the window's named controls that would be on screen, in the
// order findChildren gives them.
inline QStringList namedControlsOnScreen(QWidget &window)
{
    QStringList names;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && w->isVisibleTo(&window))
            names << w->objectName();
    return names;
}

// The widget as it paints itself over white, at that device pixel ratio.
inline QImage renderAt(QWidget &widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// The geometry of the window's control of that name; an empty rectangle if
// there is none.
inline QRect geometryOf(QWidget &window, const char *name)
{
    QWidget *control = window.findChild<QWidget *>(name);
    return control ? control->geometry() : QRect();
}
