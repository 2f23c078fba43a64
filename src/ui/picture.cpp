/*
 * Keeps the catalogue of stored SVG pictures and draws them in two ways: as fixed-size widgets
 * that render the vector artwork on each paint, and as icons rasterised at several sizes. The
 * public entry points call ensurePicturesLoaded first. On its first use it registers the compiled
 * resource if the logo file cannot yet be found, and installs the font substitution; later calls
 * do nothing. Look-ups by key or by control name scan the catalogue in order.
 */
#include "picture.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>

#include "zoomed.h"

// The pictures are compiled into the static GUI library; the resource has to
// be registered by hand once before the first look-up.
static void initPicturesResource()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {

// The artwork names its font as a list of families, which the SVG renderer
// takes as one name; the substitution lets it find the first family present.
const char *const ArtworkFontFamilies = "Liberation Sans, Arial, sans-serif";

void ensurePicturesLoaded()
{
    // A function-local static set by a lambda runs the set-up once, and C++ makes that first
    // initialisation thread-safe.
    static const bool loaded = [] {
        // Registration only happens when the resource is not already reachable, tested through one
        // file known to be in it.
        if (!QFile::exists(QStringLiteral(":/pictures/logo.svg")))
            initPicturesResource();
        QFont::insertSubstitutions(QLatin1String(ArtworkFontFamilies),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    Q_UNUSED(loaded);
}

const PictureInfo *findPicture(const QString &key)
{
    // Returns a pointer into the static catalogue, which lives as long as the program, or nullptr
    // when no entry has that key.
    for (const PictureInfo &info : pictureCatalogue()) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

QPixmap renderIcon(const char *key, int side)
{
    // Premultiplied ARGB filled with transparent keeps the area outside the drawing see-through.
    // The drawing is scaled to fill the whole side by side square, whatever the SVG's own
    // proportions.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(picturePath(QLatin1String(key)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(image.rect()));
    painter.end();
    return QPixmap::fromImage(image);
}

// An icon from its two drawings: the simplified one for 16 pixels, the full
// one for 32 pixels and, on high-density screens, for 64.
QIcon iconFromPictures(const char *large, const char *small)
{
    QIcon icon;
    icon.addPixmap(renderIcon(small, 16));
    icon.addPixmap(renderIcon(large, 32));
    icon.addPixmap(renderIcon(large, 64));
    // Sharp on buttons enlarged by the zoom too (up to three times).
    icon.addPixmap(renderIcon(large, 96));
    // 96 is three times 32 and 192 is three times 64, which covers the two full sizes at the
    // largest zoom factor.
    icon.addPixmap(renderIcon(large, 192));
    return icon;
}

} // namespace

const std::vector<PictureInfo> &pictureCatalogue()
{
    ensurePicturesLoaded();
    // One control name may appear under two keys ("Imprimer", "Debut Message"). In that case
    // pictureKeyOfControl returns the earlier key, the 32-pixel one.
    static const std::vector<PictureInfo> catalogue = {
        {"schematic-pd2-diode", 150, 200, "ImagePD2Diode"},
        {"schematic-pd2-symmetric", 150, 200, "ImagePD2Symetrique"},
        {"schematic-pd2-asymmetric", 150, 200, "ImagePD2Asymetrique"},
        {"schematic-pd2-thyristor", 150, 200, "ImagePD2Thyristor"},
        {"schematic-pd2-thyristor-generator", 150, 200, "ImagePD2ThyristorO"},
        {"schematic-p3-diode", 150, 250, "ImageP3Diode ImageMonoDiode"},
        {"schematic-p3-thyristor", 150, 250, "ImageP3Thyristor ImageMonoThyristor"},
        {"schematic-p3-thyristor-generator", 150, 250, "ImageP3ThyrO"},
        {"schematic-pd3-diode", 150, 250, "ImagePD3Diode"},
        {"schematic-pd3-mixed", 150, 250, "ImagePD3Mixte"},
        {"schematic-pd3-thyristor", 150, 250, "ImagePD3Thyristor"},
        {"schematic-pd3-thyristor-generator", 150, 250, "ImagePD3ThyristorO"},
        {"schematic-ac-controller-single-phase", 150, 250, "ImageGradMono"},
        {"schematic-ac-controller-three-phase", 150, 250, "ImageGradTri"},
        {"schematic-cycloconverter", 150, 250, "ImageCyclo"},
        {"schematic-chopper-series", 150, 250, "ImageSerie"},
        {"schematic-chopper-parallel", 150, 250, "ImageParallele"},
        {"schematic-chopper-reversible", 150, 250, "ImageReversible"},
        {"schematic-inverter-pwm", 150, 300, "ImageOndMLI"},
        {"schematic-inverter-voltage", 150, 300, "ImageOndTension"},
        {"schematic-inverter-current", 150, 300, "ImageOndCourant"},
        {"formula-ac-single-phase", 150, 30, "ImageEquGradMono"},
        {"formula-ac-three-phase-0", 165, 30, "ImageEquGradTri(0)"},
        {"formula-ac-three-phase-1", 190, 30, "ImageEquGradTri(1)"},
        {"formula-ac-three-phase-2", 205, 30, "ImageEquGradTri(2)"},
        {"splash-drive-cabinets", 350, 295, "Debut.Picture1"},
        {"logo", 141, 61, "Debut.Picture2"},
        {"main-power-semiconductors", 625, 425, "Menu.Picture1"},
        {"icon-printer", 32, 32, "Imprimer"},
        {"icon-printer-16", 16, 16, "Imprimer"},
        {"icon-window", 32, 32, "Debut Message"},
        {"icon-window-16", 16, 16, "Debut Message"},
    };
    return catalogue;
}

QString pictureKeyOfControl(const QString &control)
{
    for (const PictureInfo &info : pictureCatalogue()) {
        // Splitting on blanks matches whole names only. For "ImageP3Diode ImageMonoDiode", both
        // names find schematic-p3-diode, while "ImageP3" finds nothing.
        const QStringList controls = QString::fromLatin1(info.controls).split(' ', Qt::SkipEmptyParts);
        if (controls.contains(control))
            return QString::fromLatin1(info.key);
    }
    return {};
}

QString picturePath(const QString &key)
{
    ensurePicturesLoaded();
    // For example, the key "logo" gives ":/pictures/logo.svg".
    return QStringLiteral(":/pictures/") + key + QStringLiteral(".svg");
}

Picture::Picture(const QString &key, QWidget *parent)
    : QWidget(parent)
    , m_key(key)
{
    ensurePicturesLoaded();
    // The renderer is a child QObject, so it is deleted with the widget.
    m_renderer = new QSvgRenderer(picturePath(key), this);
    // A catalogue size takes precedence over the SVG's own size; a key missing from the catalogue
    // falls back to the renderer's default size.
    if (const PictureInfo *info = findPicture(key))
        setFixedSize(info->width, info->height);
    else
        setFixedSize(m_renderer->defaultSize());
}

QString Picture::key() const
{
    return m_key;
}

QSize Picture::sizeHint() const
{
    // The hint is the fixed size set in the constructor, so layouts give the picture exactly that.
    return size();
}

void Picture::paintEvent(QPaintEvent *)
{
    // Drawn from the vector artwork on every paint: the painter works in
    // device pixels, so a high-density screen or a printer gets full detail.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

Picture *createPicture(QWidget *parent, const QString &key, const QString &objectName, int x, int y)
{
    ensurePicturesLoaded();
    auto *picture = new Picture(key, parent);
    picture->setObjectName(objectName);
    // The rectangle starts at (x, y) and takes the size the constructor fixed. For example, (10,
    // 20) with a 150 by 200 schematic gives QRect(10, 20, 150, 200), which is handed to
    // Zoomed::setGeometry.
    Zoomed::setGeometry(picture, QRect(QPoint(x, y), picture->size()));
    return picture;
}

QIcon printerIcon()
{
    // Each call renders all five pixmaps again.
    return iconFromPictures("icon-printer", "icon-printer-16");
}

QIcon windowIcon()
{
    return iconFromPictures("icon-window", "icon-window-16");
}
