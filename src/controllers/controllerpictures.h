// The stored picture a picture control of these windows shows, looked up by
// the control's name in the catalogue.
#pragma once

#include "ui/picture.h"

#include <QStringList>

inline QString pictureKeyOfControl(const QString &control)
{
    for (const PictureInfo &info : pictureCatalogue()) {
        const QStringList controls = QString::fromLatin1(info.controls).split(' ', Qt::SkipEmptyParts);
        if (controls.contains(control))
            return QString::fromLatin1(info.key);
    }
    return {};
}
