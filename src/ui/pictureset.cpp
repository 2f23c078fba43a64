/*
 * Keeps picture controls by name in a map, and their names in a list in the order they were added.
 * add creates each control hidden and records it in both, and the other methods find controls
 * through them.
 */
#include "pictureset.h"

#include "picture.h"

Picture *PictureSet::add(QWidget *parent, const QString &key, const QString &name, QPoint at,
                         const QString &toolTip)
{
    Picture *picture = createPicture(parent, key, name, at.x(), at.y());
    picture->setToolTip(toolTip);
    picture->setVisible(false);
    m_pictures.insert(name, picture);
    m_order.append(name);
    return picture;
}

void PictureSet::setVisible(const QString &name, bool visible)
{
    if (Picture *picture = m_pictures.value(name))
        picture->setVisible(visible);
}

void PictureSet::hideAll()
{
    for (const QString &name : m_order)
        m_pictures.value(name)->setVisible(false);
}
