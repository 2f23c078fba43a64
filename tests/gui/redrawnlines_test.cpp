// A line drawn again later in the same drawing is painted where the drawing
// redraws it: what was drawn over it in between is covered again, and what
// comes after stays on top (the surface paints repeated lines only once).
#include "ui/toolwindow.h"
#include "windowreading.h"

#include <QImage>
#include <QtTest>

class RedrawnLinesTest : public QObject {
    Q_OBJECT
private slots:
    void repeatedLineEndsOnTop_data();
    void repeatedLineEndsOnTop();
};

void RedrawnLinesTest::repeatedLineEndsOnTop_data()
{
    QTest::addColumn<QString>("sequence"); // H: long horizontal line, V: long vertical line crossing it
    QTest::addColumn<QColor>("crossing");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0, 1.5}) { // 1.5: drawn as vector lines
        QTest::addRow("H V at %g", ratio) << "HV" << QColor(128, 0, 0) << ratio;
        QTest::addRow("H V H at %g", ratio) << "HVH" << QColor(0, 0, 128) << ratio;
        QTest::addRow("H V H V at %g", ratio) << "HVHV" << QColor(128, 0, 0) << ratio;
        QTest::addRow("H H H V at %g", ratio) << "HHHV" << QColor(128, 0, 0) << ratio;
        QTest::addRow("V H H H at %g", ratio) << "VHHH" << QColor(0, 0, 128) << ratio;
    }
}

void RedrawnLinesTest::repeatedLineEndsOnTop()
{
    QFETCH(QString, sequence);
    QFETCH(QColor, crossing);
    QFETCH(qreal, ratio);
    ToolWindow window("Test", QSize(200, 120), WindowStyle::Tool, Centring::Middle);
    for (QChar step : sequence) {
        if (step == 'H')
            window.surface().line(10, 40, 190, 40, {0, 0, 128});
        else
            window.surface().line(100, 5, 100, 110, {128, 0, 0});
    }
    const QImage image = renderAt(window, ratio);
    const QPoint at = (QPointF(100, 40) * ratio).toPoint();
    QCOMPARE(image.pixelColor(at), crossing);
    // Both lines are there away from the crossing.
    QCOMPARE(image.pixelColor((QPointF(50, 40) * ratio).toPoint()), QColor(0, 0, 128));
    QCOMPARE(image.pixelColor((QPointF(100, 80) * ratio).toPoint()), QColor(128, 0, 0));
}

QTEST_MAIN(RedrawnLinesTest)
#include "redrawnlines_test.moc"
