// The drawing rasterised into an RGBA image at a device-pixel scale, as the
// browser page shows it: Bresenham's lines with both ends, window pixels as
// blocks of device pixels at any scale, texts blended in at their turn, the
// changed part reported; and, for real studies, the very pixels of the
// desktop's picture of the window at the scales it rasterises.
#include "engine/pixelimage.h"
#include "engine/session.h"
#include "ui/drawingsurface.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <set>
#include <utility>
#include <vector>

namespace {

using Points = std::set<std::pair<int, int>>;

DrawOp lineOp(float x1, float y1, float x2, float y2, Rgb colour = Palette::Navy)
{
    return {DrawOp::Kind::Line, x1, y1, x2, y2, colour, {}};
}

DrawOp pixelOp(float x, float y, Rgb colour = Palette::Navy)
{
    return {DrawOp::Kind::Pixel, x, y, x, y, colour, {}};
}

DrawOp textOp(float x, float y)
{
    return {DrawOp::Kind::Text, x, y, x, y, Palette::Black, "V1"};
}

constexpr std::uint32_t opaque(Rgb c) { return (std::uint32_t(c.r) << 24) | (c.g << 16) | (c.b << 8) | 0xFF; }

// The device pixels that are not transparent.
Points setPixels(const PixelImage &image)
{
    Points points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0)
                points.insert({x, y});
    return points;
}

PixelImage imageOf(const std::vector<DrawOp> &ops, int width, int height, double pixels)
{
    PixelImage image;
    image.resize(width, height, pixels);
    image.paint(ops, {}, {});
    return image;
}

// A sprite of one colour and opacity.
TextSprite plainSprite(int width, int height, Rgb colour, std::uint8_t alpha)
{
    TextSprite sprite{width, height, {}};
    for (int k = 0; k < width * height; ++k)
        sprite.rgba.insert(sprite.rgba.end(), {colour.r, colour.g, colour.b, alpha});
    return sprite;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<DrawOp>)
Q_DECLARE_METATYPE(Rgb)

class PixelImageTest : public QObject {
    Q_OBJECT
private slots:
    void linesAndPixelsAtOnePixel_data();
    void linesAndPixelsAtOnePixel();
    void windowPixelsAreBlocksAtAnyScale_data();
    void windowPixelsAreBlocksAtAnyScale();
    void blocksTileTheImage();
    void onlyWhatChangedIsReported();
    void studiesChangeOnlyInTheirParts_data();
    void studiesChangeOnlyInTheirParts();
    void textsAreBlendedInTheirTurn();
    void linesDrawnAgainGiveTheSamePicture();
    void pixelsSetAgainKeepTheirLastColour_data();
    void pixelsSetAgainKeepTheirLastColour();
    void studiesMatchTheDesktopsPicture_data();
    void studiesMatchTheDesktopsPicture();
};

void PixelImageTest::linesAndPixelsAtOnePixel_data()
{
    QTest::addColumn<DrawOp>("op");
    QTest::addColumn<Points>("expected");
    QTest::newRow("shallow line, both ends") << lineOp(0, 0, 3, 1) << Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    QTest::newRow("steep line upwards") << lineOp(1, 3, 0, 0) << Points{{1, 3}, {1, 2}, {0, 1}, {0, 0}};
    QTest::newRow("level line") << lineOp(2, 4, 5, 4) << Points{{2, 4}, {3, 4}, {4, 4}, {5, 4}};
    QTest::newRow("line of one point") << lineOp(3, 3, 3, 3) << Points{{3, 3}};
    QTest::newRow("coordinates rounded half up") << lineOp(0.5f, 1.4f, 2.49f, 1.5f) << Points{{1, 1}, {2, 2}};
    QTest::newRow("pixel") << pixelOp(4.6f, 0.2f) << Points{{5, 0}};
    QTest::newRow("clipped at the edges") << lineOp(-2, 2, 8, 2) << Points{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2},
                                                                          {5, 2}};
    QTest::newRow("far away: nothing") << lineOp(0, 0, 1e6f, 0) << Points{};
}

void PixelImageTest::linesAndPixelsAtOnePixel()
{
    QFETCH(DrawOp, op);
    QFETCH(Points, expected);
    const PixelImage image = imageOf({op}, 6, 6, 1);
    QCOMPARE(setPixels(image), expected);
    for (const auto &[x, y] : expected)
        QCOMPARE(image.pixel(x, y), opaque(op.colour));
}

void PixelImageTest::windowPixelsAreBlocksAtAnyScale_data()
{
    QTest::addColumn<double>("pixels");
    QTest::addColumn<Points>("expected");
    // The window pixel (1, 1), from device pixel round(1 x scale) to
    // round(2 x scale), at least one device pixel wide.
    QTest::newRow("1") << 1.0 << Points{{1, 1}};
    QTest::newRow("2") << 2.0 << Points{{2, 2}, {3, 2}, {2, 3}, {3, 3}};
    QTest::newRow("1.5") << 1.5 << Points{{2, 2}};
    QTest::newRow("3") << 3.0 << Points{{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}};
    QTest::newRow("0.5") << 0.5 << Points{{1, 1}};
}

void PixelImageTest::windowPixelsAreBlocksAtAnyScale()
{
    QFETCH(double, pixels);
    QFETCH(Points, expected);
    QCOMPARE(setPixels(imageOf({pixelOp(1, 1)}, 8, 8, pixels)), expected);
}

void PixelImageTest::blocksTileTheImage()
{
    // From a scale of one device pixel per window pixel up, blocks neither
    // overlap nor leave gaps, whatever the fraction: lines stay whole.
    for (double pixels : {1.0, 1.25, 4.0 / 3.0, 1.5, 1.75, 2.0, 2.6, 3.125}) {
        PixelImage image;
        image.resize(100, 100, pixels);
        for (int i = 0; i < 60; ++i) {
            QCOMPARE(image.blockEnd(i), image.blockStart(i + 1));
            QVERIFY2(image.blockEnd(i) > image.blockStart(i), qPrintable(QString::number(pixels)));
        }
        // A level line 10 window pixels long: a band as many device pixels
        // wide as its blocks span.
        image.paint({lineOp(2, 3, 11, 3)}, {}, {});
        const Points set = setPixels(image);
        const int width = image.blockEnd(11) - image.blockStart(2);
        const int height = image.blockEnd(3) - image.blockStart(3);
        QCOMPARE(int(set.size()), width * height);
    }
}

// The tiles of a changed part, as (column, row).
Points tilesOf(const std::vector<PixelRect> &parts)
{
    Points tiles;
    for (const PixelRect &part : parts) {
        if (part.x % PixelImage::Tile != 0 || part.y % PixelImage::Tile != 0)
            qWarning("a part not on whole tiles");
        for (int y = part.y; y < part.y + part.height; y += PixelImage::Tile)
            for (int x = part.x; x < part.x + part.width; x += PixelImage::Tile)
                tiles.insert({x / PixelImage::Tile, y / PixelImage::Tile});
    }
    return tiles;
}

// Every device pixel that differs between the two images lies in a part.
bool partsHoldEveryChange(const std::vector<std::uint32_t> &before, const PixelImage &after)
{
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before[std::size_t(y) * std::size_t(after.width()) + std::size_t(x)] != after.pixel(x, y)) {
                bool inside = false;
                for (const PixelRect &part : after.changedParts())
                    inside = inside || (x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height);
                if (!inside) {
                    qWarning("device pixel (%d, %d) changed outside the parts", x, y);
                    return false;
                }
            }
    return true;
}

std::vector<std::uint32_t> pixelsOf(const PixelImage &image)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

void PixelImageTest::onlyWhatChangedIsReported()
{
    PixelImage image;
    image.resize(200, 100, 2);  // 7 x 4 tiles of 32 device pixels
    // The first painting after a resize: the whole image.
    QCOMPARE(image.paint({pixelOp(1, 1)}, {}, {}), (PixelRect{0, 0, 200, 100}));
    QCOMPARE(tilesOf(image.changedParts()).size(), std::size_t(7 * 4));
    // Then the tiles the last and this painting set: the old pixel is gone.
    image.paint({pixelOp(90, 40)}, {}, {});
    QCOMPARE(tilesOf(image.changedParts()), (Points{{0, 0}, {5, 2}}));
    QCOMPARE(setPixels(image), (Points{{180, 80}, {181, 80}, {180, 81}, {181, 81}}));
    // The same drawing again: nothing changed.
    QVERIFY(image.paint({pixelOp(90, 40)}, {}, {}).empty());
    QVERIFY(image.changedParts().empty());
    // Nothing drawn any more: where it was.
    image.paint({}, {}, {});
    QCOMPARE(tilesOf(image.changedParts()), (Points{{5, 2}}));
    QVERIFY(image.paint({}, {}, {}).empty());
    QVERIFY(setPixels(image).empty());
    // A line across the image and a trace: the line's tiles alone, not
    // every tile of the rectangle around them.
    image.paint({lineOp(0, 5, 99, 5), pixelOp(10, 45)}, {}, {});
    QCOMPARE(tilesOf(image.changedParts()),
             (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {0, 2}}));
    // The same start (axes), a tail that moves: the tiles of the tail, this
    // time and the last; the axes are painted again where it crosses them.
    const std::vector<DrawOp> axes = {lineOp(0, 10, 99, 10, Palette::Grey), lineOp(0, 13, 99, 13, Palette::Grey),
                                      lineOp(0, 0, 0, 14, Palette::Grey), lineOp(0, 48, 99, 48, Palette::Grey)};
    const auto withAxes = [&](std::vector<DrawOp> tail) {
        std::vector<DrawOp> ops = axes;
        ops.insert(ops.end(), tail.begin(), tail.end());
        return ops;
    };
    image.paint(withAxes({lineOp(20, 0, 20, 12), pixelOp(75, 14)}), {}, {});
    std::vector<std::uint32_t> before = pixelsOf(image);
    image.paint(withAxes({lineOp(21, 0, 21, 12), pixelOp(75, 14)}), {}, {});
    QCOMPARE(tilesOf(image.changedParts()), (Points{{1, 0}, {4, 0}}));
    QVERIFY(partsHoldEveryChange(before, image));
    QCOMPARE(image.pixel(40, 20), opaque(Palette::Grey));
    QCOMPARE(image.pixel(42, 20), opaque(Palette::Navy));
    QCOMPARE(image.pixel(42, 18), opaque(Palette::Navy));
    QCOMPARE(image.pixel(40, 18), 0u);
    QCOMPARE(image.pixel(150, 28), opaque(Palette::Navy));
    // Most of the drawing new: the tiles it set and sets.
    before = pixelsOf(image);
    image.paint({lineOp(1, 2, 1, 2), pixelOp(10, 14)}, {}, {});
    QVERIFY(partsHoldEveryChange(before, image));
    QCOMPARE(setPixels(image), (Points{{2, 4}, {3, 4}, {2, 5}, {3, 5}, {20, 28}, {21, 28}, {20, 29}, {21, 29}}));
    // The page's canvas was cleared: all of it again.
    image.invalidate();
    QCOMPARE(image.paint({pixelOp(3, 3)}, {}, {}), (PixelRect{0, 0, 200, 100}));
    QCOMPARE(setPixels(image).size(), std::size_t(4));
    // Another scale: all of it, drawn at the new scale only.
    image.resize(200, 100, 3);
    QCOMPARE(image.paint({pixelOp(3, 3)}, {}, {}), (PixelRect{0, 0, 200, 100}));
    QCOMPARE(setPixels(image).size(), std::size_t(9));
}

void PixelImageTest::studiesChangeOnlyInTheirParts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("presses");
    QTest::newRow("MLI") << "MLI" << QStringList{"BPMoins", "BPMoins", "BPPlus", "BPMoins"};
    QTest::newRow("TriToutThyristors") << "TriToutThyristors" << QStringList{"BPPlus", "BPMoins", "BPMoins", "BPPlus"};
    QTest::newRow("Triphase") << "Triphase" << QStringList{"BPPlus", "BPPlus", "BPMoins"};
    QTest::newRow("Serie") << "Serie" << QStringList{"BPPlus", "BPMoins", "BPMoins"};
    QTest::newRow("Cycloconvertisseur") << "Cycloconvertisseur" << QStringList{"BPPlus", "BPMoins"};
}

void PixelImageTest::studiesChangeOnlyInTheirParts()
{
    QFETCH(QString, item);
    QFETCH(QStringList, presses);
    Session session(studyCatalogue());
    const std::string window = session.open(item.toStdString());
    PixelImage image;
    image.resize(1000, 620, 1.5625);
    const auto nonTexts = [&] {
        std::vector<DrawOp> ops;
        for (const DrawOp &op : session.face(window)->recording().operations())
            if (op.kind != DrawOp::Kind::Text)
                ops.push_back(op);
        return ops;
    };
    image.paint(nonTexts(), {}, {});
    std::size_t partly = 0;
    for (const QString &button : presses) {
        const std::vector<std::uint32_t> before = pixelsOf(image);
        QVERIFY(session.study(window)->press(button.toStdString()));
        image.paint(nonTexts(), {}, {});
        QVERIFY2(partsHoldEveryChange(before, image), qPrintable(button));
        // Painted from scratch, the same picture.
        PixelImage fresh;
        fresh.resize(1000, 620, 1.5625);
        fresh.paint(nonTexts(), {}, {});
        QVERIFY(pixelsOf(fresh) == pixelsOf(image));
        partly += tilesOf(image.changedParts()).size() < std::size_t(32 * 20);
    }
    QVERIFY(partly > 0);  // not every painting changed every tile
}

void PixelImageTest::textsAreBlendedInTheirTurn()
{
    TextSprites sprites;
    sprites[7] = plainSprite(3, 1, Palette::Red, 128);
    sprites[8] = plainSprite(2, 1, Palette::Red, 255);
    const Rgb blue = Palette::Blue;
    // A text over a line blends with it; over nothing it is as rendered.
    {
        const PixelImage image = [&] {
            PixelImage made;
            made.resize(6, 2, 1);
            made.paint({lineOp(0, 0, 1, 0, blue), textOp(0, 0)}, {{7, 0, 0}}, sprites);
            return made;
        }();
        // Red at 128/255 over blue: 128 of red, 127 of blue left, opaque.
        QCOMPARE(image.pixel(0, 0), 0x80007FFFu);
        QCOMPARE(image.pixel(1, 0), 0x80007FFFu);
        QCOMPARE(image.pixel(2, 0), 0xFF000080u);
        QCOMPARE(image.pixel(3, 0), 0u);
    }
    // A line after a text goes over it; an opaque text over a line hides it.
    {
        PixelImage image;
        image.resize(6, 2, 1);
        const PixelRect changed = image.paint({textOp(0, 0), lineOp(0, 0, 1, 0, blue), textOp(3, 1)},
                                              {{7, 0, 0}, {8, 4, 1}}, sprites);
        QCOMPARE(image.pixel(0, 0), opaque(blue));
        QCOMPARE(image.pixel(1, 0), opaque(blue));
        QCOMPARE(image.pixel(2, 0), 0xFF000080u);
        QCOMPARE(image.pixel(4, 1), opaque(Palette::Red));
        QCOMPARE(image.pixel(5, 1), opaque(Palette::Red));
        QCOMPARE(changed, (PixelRect{0, 0, 6, 2}));
        // Texts without a sprite, or past the places given, are left out.
        image.paint({textOp(0, 0), textOp(1, 1)}, {{99, 0, 0}}, sprites);
        QVERIFY(setPixels(image).empty());
    }
}

void PixelImageTest::linesDrawnAgainGiveTheSamePicture()
{
    // A long reference line drawn on every pass, a trace over it between.
    std::vector<DrawOp> again;
    for (int pass = 0; pass < 5; ++pass) {
        again.push_back(lineOp(0, 10, 90, 10, Palette::Maroon));
        again.push_back(pixelOp(float(10 * pass), 10, Palette::Navy));
    }
    again.push_back(lineOp(0, 10, 90, 10, Palette::Maroon));
    const PixelImage image = imageOf(again, 200, 40, 2);
    const PixelImage once = imageOf({lineOp(0, 10, 90, 10, Palette::Maroon)}, 200, 40, 2);
    QCOMPARE(setPixels(image), setPixels(once));
    for (int x = 0; x < 200; ++x)
        QCOMPARE(image.pixel(x, 20), once.pixel(x, 20));
    // Drawn once, before the trace: the trace stays on top.
    again.pop_back();
    const PixelImage traceOnTop = imageOf(again, 200, 40, 2);
    QCOMPARE(traceOnTop.pixel(80, 20), opaque(Palette::Navy));
    QCOMPARE(traceOnTop.pixel(82, 20), opaque(Palette::Maroon));
}

void PixelImageTest::pixelsSetAgainKeepTheirLastColour_data()
{
    QTest::addColumn<std::vector<DrawOp>>("ops");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<Rgb>("expected");  // at device pixel (0, 0)
    const Rgb red = Palette::Red, blue = Palette::Blue;
    QTest::newRow("again, same colour") << std::vector{pixelOp(0, 0, red), pixelOp(0.2f, 0, red)} << 1.0 << red;
    QTest::newRow("again, another colour") << std::vector{pixelOp(0, 0, red), pixelOp(0, 0, blue)} << 1.0 << blue;
    QTest::newRow("back to the first colour")
        << std::vector{pixelOp(0, 0, red), pixelOp(0, 0, blue), pixelOp(0, 0, red)} << 2.0 << red;
    QTest::newRow("others between")
        << std::vector{pixelOp(0, 0, red), pixelOp(1, 0, blue), pixelOp(2, 0, blue), pixelOp(0, 0, red)} << 1.0
        << red;
    QTest::newRow("a line over it between")
        << std::vector{pixelOp(0, 0, red), lineOp(0, 0, 3, 0, blue), pixelOp(0, 0, red)} << 1.0 << red;
    QTest::newRow("a line over it last") << std::vector{pixelOp(0, 0, red), lineOp(0, 0, 3, 0, blue)} << 1.0 << blue;
    // At 0.4 device pixels per window pixel, window pixels 0 and 1 both
    // fall on device pixel 0.
    QTest::newRow("a neighbour over it, small scale")
        << std::vector{pixelOp(0, 0, red), pixelOp(1, 0, blue), pixelOp(0, 0, red)} << 0.4 << red;
    QTest::newRow("a neighbour over it last, small scale")
        << std::vector{pixelOp(0, 0, red), pixelOp(1, 0, blue)} << 0.4 << blue;
}

void PixelImageTest::pixelsSetAgainKeepTheirLastColour()
{
    QFETCH(std::vector<DrawOp>, ops);
    QFETCH(double, pixels);
    QFETCH(Rgb, expected);
    QCOMPARE(imageOf(ops, 8, 8, pixels).pixel(0, 0), opaque(expected));
}

void PixelImageTest::studiesMatchTheDesktopsPicture_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("scale");
    const std::pair<const char *, QStringList> studies[] = {
        {"MLI", {}},
        {"MLI", {"BPMoins", "BPMoins", "BPMoins", "BPMoins", "BPMoins"}},
        {"TriToutThyristors", {"BPPlus", "BPPlus"}},
        {"Cycloconvertisseur", {"BPPlus"}},
        {"Triphase", {}},
        {"Tension", {}},
        {"Serie", {"BPPlus"}},
        {"Reversible", {}},
    };
    for (const auto &[item, presses] : studies)
        for (int scale : {1, 2, 3})
            QTest::addRow("%s %d %d", item, int(presses.size()), scale) << QString(item) << presses << scale;
}

void PixelImageTest::studiesMatchTheDesktopsPicture()
{
    QFETCH(QString, item);
    QFETCH(QStringList, presses);
    QFETCH(int, scale);
    Session session(studyCatalogue());
    const std::string window = session.open(item.toStdString());
    QVERIFY(!window.empty());
    for (const QString &button : presses)
        QVERIFY(session.study(window)->press(button.toStdString()));
    // The lines and pixels of the drawing (texts need a font: left out of both).
    std::vector<DrawOp> ops;
    for (const DrawOp &op : session.face(window)->recording().operations())
        if (op.kind != DrawOp::Kind::Text)
            ops.push_back(op);
    QVERIFY(ops.size() > 20);

    QWidget owner;
    owner.resize(640, 400);
    DrawingSurface surface(&owner);
    for (const DrawOp &op : ops) {
        if (op.kind == DrawOp::Kind::Pixel)
            surface.pset(op.x1, op.y1, op.colour);
        else
            surface.line(op.x1, op.y1, op.x2, op.y2, op.colour);
    }
    // A background no drawing uses: where it shows, nothing was drawn.
    const QColor Background(1, 2, 3);
    QImage desktop(owner.size() * scale, QImage::Format_RGB32);
    desktop.setDevicePixelRatio(scale);
    {
        QPainter painter(&desktop);
        surface.paint(painter, Background);
    }
    const PixelImage image = imageOf(ops, desktop.width(), desktop.height(), scale);
    int drawn = 0;
    for (int y = 0; y < desktop.height(); ++y)
        for (int x = 0; x < desktop.width(); ++x) {
            const QRgb there = desktop.pixel(x, y);
            const std::uint32_t here = image.pixel(x, y);
            const std::uint32_t expected =
                there == Background.rgb() ? 0u : opaque(Rgb{std::uint8_t(qRed(there)), std::uint8_t(qGreen(there)),
                                                               std::uint8_t(qBlue(there))});
            if (here != expected)
                QFAIL(qPrintable(QString("device pixel (%1, %2): %3 here, %4 on the desktop")
                                     .arg(x)
                                     .arg(y)
                                     .arg(here, 8, 16, QChar('0'))
                                     .arg(there, 8, 16, QChar('0'))));
            drawn += here != 0;
        }
    QVERIFY(drawn > 100 * scale * scale);
}

QTEST_MAIN(PixelImageTest)
#include "pixelimage_test.moc"
