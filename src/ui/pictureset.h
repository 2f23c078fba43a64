// The picture controls of a window (schematics, formula pictures), by name,
// in the order the window added them.
#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

class Picture;
class QWidget;

class PictureSet {
public:
    // Adds the picture control `name` at `at` in parent, showing the stored
    // picture `key`, with its tool tip; it starts hidden.
    Picture *add(QWidget *parent, const QString &key, const QString &name, QPoint at, const QString &toolTip);

    // nullptr if the set has no such control.
    Picture *picture(const QString &name) const { return m_pictures.value(name); }
    QStringList names() const { return m_order; }

    // Shows or hides that control; nothing if the set has no such control.
    void setVisible(const QString &name, bool visible);
    // Hides every control, in order.
    void hideAll();

private:
    QMap<QString, Picture *> m_pictures;
    QStringList m_order;
};
