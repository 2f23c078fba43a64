// Reading a window built from its layout table (a StudyFace) the way the user
// sees it: its controls are found by name, as the engine names them.
#pragma once

#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/studyface.h"

#include <QStringList>

// The window's schematics: the pictures in its frame Frame1, in the table's
// order.
inline QStringList schematicNames(QWidget &window)
{
    QStringList out;
    if (QWidget *frame = window.findChild<QWidget *>("Frame1"))
        for (Picture *picture : frame->findChildren<Picture *>(Qt::FindDirectChildrenOnly))
            out << picture->objectName();
    return out;
}

// Those of them that would be on screen.
inline QStringList visibleSchematics(StudyFace &window)
{
    QStringList out;
    for (const QString &name : schematicNames(window))
        if (window.findChild<Picture *>(name)->isVisibleTo(&window))
            out << name;
    return out;
}

// The text of the window's display box of that name, as the program wrote
// it; "(no display box)" when the window has none of that name.
inline QString boxText(QWidget &window, const char *name)
{
    const DisplayBox *box = window.findChild<DisplayBox *>(name);
    return box ? box->text() : QStringLiteral("(no display box)");
}

// Whether the window's control of that name would be on screen (false when
// it has none).
inline bool shown(QWidget &window, const char *name)
{
    const QWidget *control = window.findChild<QWidget *>(name);
    return control && control->isVisibleTo(&window);
}
