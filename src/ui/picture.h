// The stored pictures of the program: circuit schematics, formula pictures,
// the splash and main window artwork, and the icons.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <vector>

class QSvgRenderer;

// One stored picture: its key (file name without ".svg"), its size in pixels
// and the names of the controls that show it, separated by blanks.
struct PictureInfo {
    const char *key;
    int width;
    int height;
    const char *controls;
};

// Every stored picture, schematics first.
const std::vector<PictureInfo> &pictureCatalogue();

// The stored picture a picture control shows, looked up by the control's
// name in the catalogue; empty if no picture names it.
QString pictureKeyOfControl(const QString &control);

// The resource path of a picture: ":/pictures/<key>.svg".
QString picturePath(const QString &key);

// An image control: shows one picture at its catalogue size, drawn from the
// vector artwork so that it stays sharp at any device pixel ratio.
class Picture : public QWidget
{
    Q_OBJECT

public:
    explicit Picture(const QString &key, QWidget *parent = nullptr);

    QString key() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_key;
    QSvgRenderer *m_renderer;
};

// Creates the picture control objectName at (x, y) in parent, at the size the
// catalogue gives for key. Its visibility is left to the caller.
Picture *createPicture(QWidget *parent, const QString &key, const QString &objectName, int x, int y);

// The printer on a yellow folder, for the "Imprimer" buttons.
QIcon printerIcon();
// The purple square with a white zig-zag line, for the windows.
QIcon windowIcon();
