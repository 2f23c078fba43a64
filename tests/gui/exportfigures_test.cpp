// kestrava-export's figures, run as a process: a figure is the page that
// printing the window puts on paper (the window's own print routine decides
// what is left off), the window is given back unchanged afterwards, and the
// whole window stays available behind --whole-window. The page is taken here
// from the test's own program, by pressing Imprimer with the printer replaced.
#include "exporttool.h"
#include "windowreading.h"

#include "app/kestrava.h"
#include "app/studies.h"
#include "app/menu.h"
#include "ui/picture.h"
#include "ui/printing.h"
#include "ui/studyregistry.h"
#include "ui/studywindow.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What printing the window puts on the page: its image at that scale at the
// moment of printing (lines smoothed if asked), and the names of the controls
// on it.
struct Page {
    QImage image;
    QStringList controls;
    QList<QRect> pictures; // in window pixels
};

Page printedPage(StudyWindow *window, qreal scale, bool smoothLines)
{
    Page page;
    StudyWindow::setPrintHook([&](QWidget *printed) {
        window->surface().setSmoothLines(smoothLines);
        page.image = windowImage(printed, scale).convertToFormat(QImage::Format_RGB32);
        window->surface().setSmoothLines(false);
        page.controls = namedControlsOnScreen(*printed);
        for (Picture *picture : printed->findChildren<Picture *>())
            if (picture->isVisibleTo(printed))
                page.pictures.append(QRect(picture->mapTo(printed, QPoint(0, 0)), picture->size()));
    });
    window->imprimer()->click();
    StudyWindow::setPrintHook(nullptr);
    page.image.setDevicePixelRatio(1);
    return page;
}

// The texts inside the schematics are drawn by Qt's SVG renderer, whose
// anti-aliasing depends on what the process drew before: both images get the
// schematics' areas blacked out; everything else must be the same pixel for
// pixel.
void blackOut(QImage &image, const QList<QRect> &areas, qreal scale)
{
    QPainter painter(&image);
    for (const QRect &area : areas)
        painter.fillRect(QRectF(QPointF(area.topLeft()) * scale, QSizeF(area.size()) * scale), Qt::black);
}

bool samePicture(QImage exported, QImage expected, const QList<QRect> &pictures, qreal scale)
{
    exported = exported.convertToFormat(QImage::Format_RGB32);
    exported.setDevicePixelRatio(1);
    if (exported.size() != expected.size())
        return false;
    blackOut(exported, pictures, scale);
    blackOut(expected, pictures, scale);
    return exported == expected;
}

} // namespace

class ExportFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void figureIsThePrintedPage_data();
    void figureIsThePrintedPage();
    void figureLeavesTheWindowAsItWas_data();
    void figureLeavesTheWindowAsItWas();
    void vectorFiguresLeaveTheButtonsOff();
    void enlargedFigureHasSmoothLines_data();
    void enlargedFigureHasSmoothLines();
    void noFigureWhereThereIsNoPrinting();
    void informationTextIsShownWhole();

private:
    // Steps that make a study printable and move its setting where it has one.
    QStringList stepsFor(const QString &item) const;

    std::unique_ptr<Kestrava> m_app;
};

QStringList ExportFiguresTest::stepsFor(const QString &item) const
{
    // Printing is possible during braking. Until the first tick the duty
    // cycle shows what the series study left there.
    if (item == "Parallele")
        return {"--menu", "Serie", "--menu", item, "--press", "Freinage"};
    if (item == "Courant")
        return {"--menu", item, "--press", "Sens", "--press", "BPPlusCouple"};
    m_app->choose(item);
    QWidget *window = m_app->window(m_app->windowOfItem(item));
    const auto *plus = window ? window->findChild<QPushButton *>("BPPlus") : nullptr;
    if (plus && plus->isVisibleTo(window))
        return {"--menu", item, "--press", "BPPlus"};
    return {"--menu", item};
}

void ExportFiguresTest::initTestCase()
{
    QVERIFY2(QFileInfo(toolPath()).isExecutable(),
             qPrintable("build the kestrava-export target first: " + toolPath()));
    m_app = std::make_unique<Kestrava>();
    m_app->start();
    m_app->loadWindows();
}

void ExportFiguresTest::figureIsThePrintedPage_data()
{
    QTest::addColumn<QStringList>("steps");
    // Every study of the menu, each after a click that moves its setting.
    for (const StudyEntry &entry : studyRegistry().entries())
        QTest::newRow(qPrintable(entry.menuItem)) << stepsFor(entry.menuItem);
    // Studies where printing leaves off more, or less, than the buttons.
    QTest::newRow("diode bridge, no step frame") << QStringList{"--menu", "MonoDoubleNonCommande"};
    QTest::newRow("three-phase diode bridge") << QStringList{"--menu", "TriDoubleNonCommande"};
    QTest::newRow("PWM inverter, no Sens") << QStringList{"--menu", "MLI"};
    QTest::newRow("voltage inverter, direction 2") << QStringList{"--menu", "Tension", "--press", "Sens"};
    QTest::newRow("parallel chopper braking, later studies opened")
        << QStringList{"--menu", "Parallele", "--press", "Freinage", "--menu", "Serie", "--window", "Hach"};
}

void ExportFiguresTest::figureIsThePrintedPage()
{
    QFETCH(QStringList, steps);
    QTemporaryDir dir;
    const ToolRun run = runTool(steps + QStringList{"--png", "@figure.png"}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    StudyWindow *window = driveHere(*m_app, steps);
    QVERIFY(window);
    const QStringList onScreen = namedControlsOnScreen(*window);
    const Page page = printedPage(window, 1, false);
    QVERIFY2(!page.image.isNull(), "Imprimer printed nothing");
    // Printing leaves its own button off the page, at least.
    QVERIFY(onScreen.contains("Imprimer"));
    QVERIFY(!page.controls.contains("Imprimer"));
    QVERIFY2(samePicture(QImage(dir.filePath("figure.png")), page.image, page.pictures, 1),
             qPrintable("on the page: " + page.controls.join(' ')));
}

void ExportFiguresTest::figureLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("thyristor bridge") << stepsFor("MonoToutThyristors");
    QTest::newRow("diode bridge, step frame hidden") << QStringList{"--menu", "MonoDoubleNonCommande"};
    QTest::newRow("three-phase controller") << stepsFor("Triphase");
    QTest::newRow("cycloconverter") << stepsFor("Cycloconvertisseur");
    QTest::newRow("series chopper") << stepsFor("Serie");
    QTest::newRow("parallel chopper braking") << stepsFor("Parallele") + QStringList{"--ticks", "5"};
    QTest::newRow("current inverter") << stepsFor("Courant");
    QTest::newRow("PWM inverter") << QStringList{"--menu", "MLI"};
}

void ExportFiguresTest::figureLeavesTheWindowAsItWas()
{
    // The state and the drawing described after the figures are those of the
    // window that was never printed, whatever its print routine shows again.
    QFETCH(QStringList, steps);
    const QStringList descriptions = {"--state", "@state.json", "--ops", "@drawing.jsonl"};
    QTemporaryDir printed;
    QTemporaryDir alone;
    const ToolRun a = runTool(steps + QStringList{"--png", "@f.png", "--svg", "@f.svg", "--pdf", "@f.pdf"}
                                  + descriptions,
                              printed.path());
    const ToolRun b = runTool(steps + descriptions, alone.path());
    QCOMPARE(a.err, QString());
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(b.exitCode, 0);
    for (const char *file : {"state.json", "drawing.jsonl"}) {
        const QByteArray described = readFile(printed.filePath(file));
        QVERIFY2(!described.isEmpty(), file);
        QVERIFY2(described == readFile(alone.filePath(file)), file);
    }
}

void ExportFiguresTest::vectorFiguresLeaveTheButtonsOff()
{
    const QStringList steps = stepsFor("MonoToutThyristors");
    QTemporaryDir dir;
    const ToolRun figure = runTool(steps + QStringList{"--svg", "@page.svg", "--pdf", "@page.pdf"}, dir.path());
    const ToolRun whole =
        runTool(steps + QStringList{"--whole-window", "--svg", "@window.svg", "--pdf", "@window.pdf"}, dir.path());
    QCOMPARE(figure.err, QString());
    QCOMPARE(figure.exitCode, 0);
    QCOMPARE(whole.exitCode, 0);
    const QByteArray page = readFile(dir.filePath("page.svg"));
    const QByteArray window = readFile(dir.filePath("window.svg"));
    // The caption of a frame is on both; the caption of the button "Calcul"
    // on the whole window only.
    for (const QByteArray *svg : {&page, &window})
        QVERIFY(svg->contains("Valeur moyenne de la tension"));
    QVERIFY(window.contains(">Calcul<"));
    QVERIFY(!page.contains(">Calcul<"));
    QVERIFY(readFile(dir.filePath("page.pdf")).startsWith("%PDF-"));
    QVERIFY(readFile(dir.filePath("page.pdf")) != readFile(dir.filePath("window.pdf")));
}

void ExportFiguresTest::enlargedFigureHasSmoothLines_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("thyristor bridge, 2") << "MonoToutThyristors" << 2.0;
    QTest::newRow("three-phase controller, 3") << "Triphase" << 3.0;
    QTest::newRow("series chopper, 1.5") << "Serie" << 1.5;
}

void ExportFiguresTest::enlargedFigureHasSmoothLines()
{
    QFETCH(QString, item);
    QFETCH(qreal, scale);
    const QStringList steps = stepsFor(item);
    QTemporaryDir dir;
    const ToolRun run = runTool(steps + QStringList{"--png", "@figure.png", "--scale", QString::number(scale)},
                                dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QImage exported(dir.filePath("figure.png"));

    StudyWindow *window = driveHere(*m_app, steps);
    QVERIFY(window);
    const Page smooth = printedPage(window, scale, true);
    const Page aliased = printedPage(window, scale, false);
    QVERIFY(!window->surface().smoothLines());
    QVERIFY(samePicture(exported, smooth.image, smooth.pictures, scale));
    QVERIFY(!samePicture(exported, aliased.image, aliased.pictures, scale));
}

void ExportFiguresTest::noFigureWhereThereIsNoPrinting()
{
    // The parallel chopper before braking hides Imprimer: the user cannot
    // print it, so there is no page to show; the whole window still is.
    const QStringList steps = {"--menu", "Parallele"};
    QTemporaryDir dir;
    const ToolRun refused = runTool(steps + QStringList{"--png", "@figure.png"}, dir.path());
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.count('\n') == 1, qPrintable(refused.err));
    QVERIFY2(refused.err.contains("Imprimer") && refused.err.contains("--whole-window"), qPrintable(refused.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());

    const ToolRun whole = runTool(steps + QStringList{"--whole-window", "--png", "@window.png"}, dir.path());
    QCOMPARE(whole.err, QString());
    QCOMPARE(whole.exitCode, 0);
    StudyWindow *window = driveHere(*m_app, steps);
    QVERIFY(window);
    QImage expected = windowImage(window, 1).convertToFormat(QImage::Format_RGB32);
    QList<QRect> pictures;
    for (Picture *picture : window->findChildren<Picture *>())
        if (picture->isVisibleTo(window))
            pictures.append(QRect(picture->mapTo(window, QPoint(0, 0)), picture->size()));
    QVERIFY(samePicture(QImage(dir.filePath("window.png")), expected, pictures, 1));
}

void ExportFiguresTest::informationTextIsShownWhole()
{
    // An information text has no printing: its figure is the whole window.
    QTemporaryDir dir;
    const QStringList steps = {"--menu", "InformationHacheur"};
    QCOMPARE(runTool(steps + QStringList{"--png", "@figure.png", "--scale", "2"}, dir.path()).exitCode, 0);
    QCOMPARE(runTool(steps + QStringList{"--whole-window", "--png", "@window.png", "--scale", "2"}, dir.path()).exitCode,
             0);
    const QImage figure(dir.filePath("figure.png"));
    QVERIFY(!figure.isNull());
    QCOMPARE(figure, QImage(dir.filePath("window.png")));
}

QTEST_MAIN(ExportFiguresTest)
#include "exportfigures_test.moc"
