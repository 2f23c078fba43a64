// The stored pictures and the picture control.

#include "ui/picture.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The four colours are exact RGB values that rendered pixels are compared against, so any change
// to the artwork's palette must be mirrored here.
const QColor grey(192, 192, 192);
const QColor device(100, 100, 100);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);

// Linear search of the catalogue by key; returns the matching entry's address, or nullptr when no
// entry has that key, so callers must check before dereferencing.
const PictureInfo *findPicture(const QString &key)
{
    for (const PictureInfo &info : pictureCatalogue()) {
        if (key == QLatin1String(info.key))
            return &info;
    }
    return nullptr;
}

// Renders the SVG at picturePath(key), scaled to fill the whole of the given size, onto a
// transparent ARGB32 image with antialiasing; the painter is ended before the image is returned so
// that all painting is finished.
QImage renderSvg(const QString &key, const QSize &size)
{
    QSvgRenderer renderer(picturePath(key));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

// Counts the fully opaque pixels whose RGB equals the colour; OR-ing in 0xff000000 forces alpha to
// 255 so only RGB is compared, and the alpha check then rejects partly transparent pixels, e.g.
// 0x80c0c0c0 becomes 0xffc0c0c0 and matches grey but has alpha 128 and is not counted.
int countColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xff000000u) == wanted && qAlpha(image.pixel(x, y)) == 255)
                ++count;
        }
    }
    return count;
}

// Walks a's dimensions and reads b at the same coordinates, so b must be at least as large as a;
// full ARGB values are compared, alpha included.
int countDifferentPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
        }
    }
    return count;
}

// Schematic pictures are told apart from the others only by this key prefix, which the style and
// background checks rely on.
bool isSchematic(const QString &key)
{
    return key.startsWith(QLatin1String("schematic-"));
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasItsPicture_data();
    void everyControlHasItsPicture();
    void picturesRenderAtTheirSize_data();
    void picturesRenderAtTheirSize();
    void schematicsUseTheSchematicStyle_data();
    void schematicsUseTheSchematicStyle();
    void controlTakesTheCatalogueSizeAndPlace();
    void controlStaysSharpAtDoubleDensity();
    void iconsOfferBothSizes();
};

// Each control of the windows, with the size of its picture.
void PicturesTest::everyControlHasItsPicture_data()
{
    // One row per window control, with the size its picture must have in the catalogue.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("size");

    // Controls of one group share a size, so each group is added in a loop with that size.
    const QSize bridge(150, 200);
    const QSize tall(150, 250);
    const QSize drive(150, 300);
    for (const char *name : {"ImagePD2Diode", "ImagePD2Symetrique", "ImagePD2Asymetrique",
                             "ImagePD2Thyristor", "ImagePD2ThyristorO"})
        QTest::newRow(name) << QString::fromLatin1(name) << bridge;
    for (const char *name : {"ImageP3Diode", "ImageMonoDiode", "ImageP3Thyristor", "ImageMonoThyristor",
                             "ImageP3ThyrO", "ImagePD3Diode", "ImagePD3Mixte", "ImagePD3Thyristor",
                             "ImagePD3ThyristorO", "ImageGradMono", "ImageGradTri", "ImageCyclo",
                             "ImageSerie", "ImageParallele", "ImageReversible"})
        QTest::newRow(name) << QString::fromLatin1(name) << tall;
    for (const char *name : {"ImageOndMLI", "ImageOndTension", "ImageOndCourant"})
        QTest::newRow(name) << QString::fromLatin1(name) << drive;
    // The equation strips are all 30 high but differ in width, so each gets its own row.
    QTest::newRow("ImageEquGradMono") << QStringLiteral("ImageEquGradMono") << QSize(150, 30);
    QTest::newRow("ImageEquGradTri(0)") << QStringLiteral("ImageEquGradTri(0)") << QSize(165, 30);
    QTest::newRow("ImageEquGradTri(1)") << QStringLiteral("ImageEquGradTri(1)") << QSize(190, 30);
    QTest::newRow("ImageEquGradTri(2)") << QStringLiteral("ImageEquGradTri(2)") << QSize(205, 30);
    QTest::newRow("splash picture") << QStringLiteral("Debut.Picture1") << QSize(350, 295);
    QTest::newRow("logo") << QStringLiteral("Debut.Picture2") << QSize(141, 61);
    QTest::newRow("main window picture") << QStringLiteral("Menu.Picture1") << QSize(625, 425);
}

// A control passes only if it appears in exactly one catalogue entry; the size is compared for
// every matching entry before the count is checked.
void PicturesTest::everyControlHasItsPicture()
{
    QFETCH(QString, control);
    QFETCH(QSize, size);

    QStringList keys;
    for (const PictureInfo &info : pictureCatalogue()) {
        // Splitting on spaces and matching whole tokens keeps "ImageP3ThyrO" from matching
        // "ImageP3Thyristor" and "ImageEquGradTri(0)" from matching "ImageEquGradTri(1)".
        const QStringList controls = QString::fromLatin1(info.controls).split(QLatin1Char(' '));
        if (controls.contains(control)) {
            keys << QLatin1String(info.key);
            QCOMPARE(QSize(info.width, info.height), size);
        }
    }
    // Zero matches means the control has no picture; two or more means its picture is ambiguous.
    QCOMPARE(keys.size(), 1);
    // Ties the key to its resource, ":/pictures/<key>.svg".
    QCOMPARE(picturePath(keys.first()), QStringLiteral(":/pictures/") + keys.first() + QStringLiteral(".svg"));
}

void PicturesTest::picturesRenderAtTheirSize_data()
{
    QTest::addColumn<QString>("key");
    // One data row per catalogue entry, named by its key, so a picture added to the catalogue is
    // tested without editing this list.
    for (const PictureInfo &info : pictureCatalogue())
        QTest::newRow(info.key) << QString::fromLatin1(info.key);
}

void PicturesTest::picturesRenderAtTheirSize()
{
    QFETCH(QString, key);
    const PictureInfo *info = findPicture(key);
    QVERIFY(info);

    QSvgRenderer renderer(picturePath(key));
    QVERIFY2(renderer.isValid(), qPrintable(picturePath(key)));
    const QSize size(info->width, info->height);
    // Both the default size and a viewBox at the origin must equal the catalogue size, so that
    // rendering at that size maps one SVG unit to one pixel.
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    const QImage image = renderSvg(key, size);
    QSet<QRgb> colours;
    // Scanning stops once two distinct pixel values are seen; an image of a single colour, fully
    // transparent included, fails as blank.
    for (int y = 0; y < image.height() && colours.size() < 2; ++y) {
        for (int x = 0; x < image.width() && colours.size() < 2; ++x)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() > 1, "the picture is blank");

    // Pictures with a background fill it to the edges.
    if (isSchematic(key) || key.startsWith(QLatin1String("formula-"))) {
        // All four corners must be exactly grey, so the background rectangle must reach every
        // edge.
        for (const QPoint &corner : {QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1),
                                     QPoint(size.width() - 1, size.height() - 1)})
            QCOMPARE(image.pixelColor(corner), grey);
    } else if (key == QLatin1String("logo")) {
        // The logo is checked at two opposite corners for white.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::white));
    }
}

void PicturesTest::schematicsUseTheSchematicStyle_data()
{
    // Whether each schematic marks voltages (blue) and currents (red).
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("showsVoltages");
    QTest::addColumn<bool>("showsCurrents");
    const struct {
        const char *key;
        bool voltages;
        bool currents;
    } rows[] = {
        {"schematic-pd2-diode", true, true},
        {"schematic-pd2-symmetric", true, true},
        {"schematic-pd2-asymmetric", true, true},
        {"schematic-pd2-thyristor", true, true},
        {"schematic-pd2-thyristor-generator", true, true},
        {"schematic-p3-diode", true, true},
        {"schematic-p3-thyristor", true, true},
        {"schematic-p3-thyristor-generator", true, true},
        {"schematic-pd3-diode", true, true},
        {"schematic-pd3-mixed", true, true},
        {"schematic-pd3-thyristor", true, true},
        {"schematic-pd3-thyristor-generator", true, true},
        {"schematic-ac-controller-single-phase", true, true},
        {"schematic-ac-controller-three-phase", true, true},
        {"schematic-cycloconverter", true, false},
        {"schematic-chopper-series", true, true},
        {"schematic-chopper-parallel", true, true},
        {"schematic-chopper-reversible", true, true},
        {"schematic-inverter-pwm", true, true},
        {"schematic-inverter-voltage", true, false},
        {"schematic-inverter-current", false, true},
    };
    // Counts the catalogue's schematic keys; comparing the count with the table means a schematic
    // added to the catalogue without a row here fails, and a row whose key is not in the catalogue
    // fails later at the lookup.
    int schematics = 0;
    for (const PictureInfo &info : pictureCatalogue())
        schematics += isSchematic(QLatin1String(info.key)) ? 1 : 0;
    QCOMPARE(schematics, int(std::size(rows)));
    for (const auto &row : rows)
        QTest::newRow(row.key) << QString::fromLatin1(row.key) << row.voltages << row.currents;
}

void PicturesTest::schematicsUseTheSchematicStyle()
{
    QFETCH(QString, key);
    QFETCH(bool, showsVoltages);
    QFETCH(bool, showsCurrents);
    const PictureInfo *info = findPicture(key);
    QVERIFY2(info, "not in the catalogue");

    // Drawn at twice the size so that the filled parts of small symbols
    // have pixels of their exact colour.
    const QImage image = renderSvg(key, QSize(info->width, info->height) * 2);
    // More than half the pixels must be exact grey; for a 150 x 250 picture drawn at 300 x 500
    // that is over 75000 of 150000 pixels.
    QVERIFY2(countColour(image, grey) > image.width() * image.height() / 2, "mostly grey background");
    QVERIFY2(countColour(image, QColor(Qt::black)) > 100, "black wires");
    QVERIFY2(countColour(image, device) > 50, "dark-grey devices and terminals");
    // When a schematic marks no voltages, not a single exact-blue pixel may appear; the same holds
    // for red and currents.
    if (showsVoltages)
        QVERIFY2(countColour(image, blue) > 20, "blue voltage arrows");
    else
        QCOMPARE(countColour(image, blue), 0);
    if (showsCurrents)
        QVERIFY2(countColour(image, red) > 20, "red current arrows");
    else
        QCOMPARE(countColour(image, red), 0);
}

void PicturesTest::controlTakesTheCatalogueSizeAndPlace()
{
    QWidget window;
    window.resize(400, 400);
    // Creates the control as a child of the window with a key, an object name and a position of
    // (8, 16); its size comes from the catalogue entry, not from the caller.
    Picture *picture = createPicture(&window, QStringLiteral("schematic-p3-diode"), QStringLiteral("ImageP3Diode"), 8, 16);
    QVERIFY(picture);
    QCOMPARE(picture->parentWidget(), &window);
    QCOMPARE(picture->objectName(), QStringLiteral("ImageP3Diode"));
    QCOMPARE(picture->key(), QStringLiteral("schematic-p3-diode"));
    QCOMPARE(picture->geometry(), QRect(8, 16, 150, 250));
    // Finding it by object name confirms it is registered as a named child of the window.
    QCOMPARE(window.findChild<Picture *>(QStringLiteral("ImageP3Diode")), picture);

    // A control built from a key alone still takes its size from the catalogue.
    Picture formula(QStringLiteral("formula-ac-three-phase-2"));
    QCOMPARE(formula.size(), QSize(205, 30));
}

void PicturesTest::controlStaysSharpAtDoubleDensity()
{
    const QString key = QStringLiteral("schematic-pd2-thyristor");
    Picture picture(key);
    const QSize size = picture.size();

    // Twice the pixels at a device pixel ratio of 2 gives the control's logical size, so render()
    // paints at double density.
    QImage sharp(size * 2, QImage::Format_ARGB32);
    sharp.setDevicePixelRatio(2);
    sharp.fill(Qt::transparent);
    picture.render(&sharp);
    QCOMPARE(sharp.size(), size * 2);

    // Drawn at full density the control matches the artwork drawn at twice
    // its size, and not the single-density image blown up.
    const QImage reference = renderSvg(key, size * 2).convertToFormat(sharp.format());
    QImage plain(size, QImage::Format_ARGB32);
    plain.fill(Qt::transparent);
    picture.render(&plain);
    // FastTransformation repeats each pixel as a 2 x 2 block, which is what a single-density image
    // shown at double density would look like.
    const QImage blownUp = plain.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    QImage sharpPixels = sharp;
    sharpPixels.setDevicePixelRatio(1);
    const int total = sharp.width() * sharp.height();
    const int fromArtwork = countDifferentPixels(sharpPixels, reference);
    const int fromBlownUp = countDifferentPixels(sharpPixels, blownUp);
    // For a 150 x 200 control, 120000 device pixels: fewer than 1200 may differ from the artwork
    // and more than 2400 must differ from the blown-up image.
    QVERIFY2(fromArtwork < total / 100, qPrintable(QStringLiteral("%1 pixels differ from the artwork").arg(fromArtwork)));
    QVERIFY2(fromBlownUp > total / 50, "looks like a blown-up single-density image");

    // A one-pixel wire becomes two device pixels of solid black.
    int solidRuns = 0;
    // Stops one row early so that y + 1 stays inside the image; each vertically adjacent pair of
    // black pixels counts once.
    for (int y = 0; y + 1 < sharp.height(); ++y) {
        for (int x = 0; x < sharp.width(); ++x) {
            if (sharpPixels.pixelColor(x, y) == QColor(Qt::black) && sharpPixels.pixelColor(x, y + 1) == QColor(Qt::black))
                ++solidRuns;
        }
    }
    QVERIFY(solidRuns > 100);
}

void PicturesTest::iconsOfferBothSizes()
{
    const QColor purple(128, 0, 128);
    // Each icon must carry both a 16-pixel and a 32-pixel entry.
    for (const QIcon &icon : {printerIcon(), windowIcon()}) {
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    // The window icon: a purple square crossed by a white zig-zag line.
    for (int side : {16, 32}) {
        // Converted to ARGB32 so that countColour's alpha test sees a known format.
        const QImage image = windowIcon().pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(side, side));
        // Thresholds scale with the side: purple over 64 of 256 pixels at 16 and over 256 of 1024
        // at 32; white over 8 and 16 pixels.
        QVERIFY(countColour(image, purple) > side * side / 4);
        QVERIFY(countColour(image, QColor(Qt::white)) > side / 2);
    }

    // The printer icon has its yellow folder.
    const QImage printer = printerIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    int yellow = 0;
    for (int y = 0; y < printer.height(); ++y) {
        for (int x = 0; x < printer.width(); ++x) {
            const QColor c = printer.pixelColor(x, y);
            // Yellow is matched by ranges rather than an exact colour, so shading and antialiasing
            // still count as long as the pixel is opaque.
            if (c.alpha() == 255 && c.red() > 200 && c.green() > 180 && c.blue() < 120)
                ++yellow;
        }
    }
    QVERIFY(yellow > 100);
}

// QTEST_MAIN supplies main(), creating the application object and running every private slot of
// the test class.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
