// Smooth lines, for enlarged figures: a slanting line is antialiased, while
// level and upright lines and single pixels cover exactly the window pixels
// the aliased drawing sets (nothing blurred, nothing moved); turned off
// again, the window paints as before.
#include "ui/toolwindow.h"
#include "windowreading.h"

#include <QImage>
#include <QtTest>

namespace {

const QColor Background(255, 255, 255);
const QColor Ink(0, 0, 128);

// The colours of the image, each once.
QSet<QRgb> coloursOf(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xff000000u);
    return colours;
}

} // namespace

class SmoothLinesTest : public QObject {
    Q_OBJECT
private slots:
    void levelAndUprightLinesStaySharp_data();
    void levelAndUprightLinesStaySharp();
    void slantingLineIsSmoothed_data();
    void slantingLineIsSmoothed();
    void turnedOffTheWindowLooksAsBefore();
};

void SmoothLinesTest::levelAndUprightLinesStaySharp_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
    QTest::newRow("4") << 4.0;
}

void SmoothLinesTest::levelAndUprightLinesStaySharp()
{
    QFETCH(qreal, ratio);
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Background);
    window.setPalette(palette);
    window.surface().line(10, 20, 90, 20, {0, 0, 128});
    window.surface().line(50, 5, 50, 55, {0, 0, 128});
    window.surface().pset(70, 40, {0, 0, 128});
    const QImage aliased = renderAt(window, ratio);
    window.surface().setSmoothLines(true);
    const QImage smooth = renderAt(window, ratio);
    window.surface().setSmoothLines(false);
    QCOMPARE(coloursOf(aliased), (QSet<QRgb>{Background.rgb(), Ink.rgb()}));
    QVERIFY(smooth == aliased);
}

void SmoothLinesTest::slantingLineIsSmoothed_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("4") << 4.0;
}

void SmoothLinesTest::slantingLineIsSmoothed()
{
    QFETCH(qreal, ratio);
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Background);
    window.setPalette(palette);
    window.surface().line(10, 10, 90, 37, {0, 0, 128});
    window.surface().setSmoothLines(true);
    const QImage smooth = renderAt(window, ratio);
    window.surface().setSmoothLines(false);
    const QSet<QRgb> colours = coloursOf(smooth);
    // Shades between the ink and the background along the line.
    QVERIFY2(colours.size() > 4, qPrintable(QString::number(colours.size())));
    // Still drawn where the line runs, and nowhere far from it.
    const QPointF middle = QPointF(50.5, 23.83) * ratio;
    QVERIFY(smooth.pixelColor(middle.toPoint()) != Background);
    QCOMPARE(smooth.pixelColor((QPointF(50.5, 45) * ratio).toPoint()), Background);
}

void SmoothLinesTest::turnedOffTheWindowLooksAsBefore()
{
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    window.surface().line(10, 10, 90, 37, {0, 0, 128});
    window.surface().line(5, 50, 95, 3, {128, 0, 0});
    const QImage before = renderAt(window, 2);
    window.surface().setSmoothLines(true);
    QVERIFY(renderAt(window, 2) != before);
    window.surface().setSmoothLines(false);
    QVERIFY(renderAt(window, 2) == before);
    QCOMPARE(coloursOf(before).size(), 3); // background and two inks: aliased
}

QTEST_MAIN(SmoothLinesTest)
#include "smoothlines_test.moc"
