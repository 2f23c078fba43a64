// kestrava-export, run as a process, driving the AC controller studies: the
// drawing it dumps is the one the same clicks give here, its state describes
// the settings and displays of the window, the calculator's transcript gives
// the RMS voltage, and --window comes back to the cycloconverter with its own
// step after other windows have drawn.
#include "exporttool.h"

#include "app/kestrava.h"
#include "app/menu.h"
#include "core/recordingcanvas.h"
#include "ui/studywindow.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns "--press" followed by the button, repeated the given number of times. For example,
// presses("BPPlus", 3) gives six arguments; a count of zero or less gives an empty list.
QStringList presses(const char *button, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << "--press" << QString::fromLatin1(button);
    return out;
}

// One line of the dump as a drawing operation.
DrawOp operationOf(const QByteArray &line)
{
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    // The "#RRGGBB" colour loses its '#' and is read as hexadecimal. The three bytes then become
    // red, green and blue; for example "#008000" gives 0, 128, 0.
    const uint rgb = object.value("color").toString().mid(1).toUInt(nullptr, 16);
    DrawOp op;
    op.colour = {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    const QString kind = object.value("op").toString();
    if (kind == "line") {
        op.kind = DrawOp::Kind::Line;
        op.x1 = float(object.value("x1").toDouble());
        op.y1 = float(object.value("y1").toDouble());
        op.x2 = float(object.value("x2").toDouble());
        op.y2 = float(object.value("y2").toDouble());
    } else {
        // Any op other than "line" or "pset" is taken to be text. A pixel or a text stores its
        // point as both ends of the operation, and a pixel's text stays empty because its JSON
        // line has no "text" member.
        op.kind = kind == "pset" ? DrawOp::Kind::Pixel : DrawOp::Kind::Text;
        op.x1 = op.x2 = float(object.value("x").toDouble());
        op.y1 = op.y2 = float(object.value("y").toDouble());
        op.text = object.value("text").toString().toStdString();
    }
    return op;
}

} // namespace

// A single in-process application serves every row. Each row drives it through the same steps that
// the export tool is given, so the tool's files can be compared with what this process draws and
// shows.
class ControllersExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opsDumpIsTheWindowsDrawing_data();
    void opsDumpIsTheWindowsDrawing();
    void stateOfTheThreePhaseController();
    void cycloconverterComesBackWithItsOwnStep();
    void calculatorTranscript_data();
    void calculatorTranscript();

private:
    // The application is created and started once, in initTestCase, and reused by every test
    // function. driveHere moves it through each row's steps.
    std::unique_ptr<Kestrava> m_app;
};

void ControllersExportTest::initTestCase()
{
    // If the tool has not been built, the test stops here with a hint, before any row runs.
    QVERIFY2(QFileInfo(toolPath()).isExecutable(),
             qPrintable("build the kestrava-export target first: " + toolPath()));
    m_app = std::make_unique<Kestrava>();
    m_app->start();
    // The windows are loaded once, after start, so that driveHere can open any study named in the
    // rows.
    m_app->loadWindows();
}

void ControllersExportTest::opsDumpIsTheWindowsDrawing_data()
{
    QTest::addColumn<QStringList>("steps");
    // Every row expects the window's own size, 629 by 381, because no --scale is given here.
    QTest::addColumn<QSize>("size");
    QTest::newRow("single-phase, x = 120") << QStringList{"--menu", "Monophase"} + presses("BPPlus", 3)
                                           << QSize(629, 381);
    QTest::newRow("three-phase, x = 30") << QStringList{"--menu", "Triphase"} + presses("BPMoins", 6)
                                         << QSize(629, 381);
    QTest::newRow("three-phase, x = 120 (pixels)") << QStringList{"--menu", "Triphase"} + presses("BPPlus", 3)
                                                   << QSize(629, 381);
    QTest::newRow("burst firing, 20 %") << QStringList{"--menu", "TrainOnde"} + presses("BPMoins", 3)
                                        << QSize(629, 381);
    QTest::newRow("cycloconverter, 3") << QStringList{"--menu", "Cycloconvertisseur"} + presses("BPPlus", 2)
                                       << QSize(629, 381);
}

void ControllersExportTest::opsDumpIsTheWindowsDrawing()
{
    QFETCH(QStringList, steps);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    // The drawing dump and the picture are requested in the same run, so one tool run checks both
    // the file size and the drawing.
    const ToolRun run = runTool(steps + QStringList{"--ops", dir.filePath("drawing.jsonl"), "--png",
                                                    dir.filePath("window.png")},
                                dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(dir.filePath("window.png")).size(), size);

    // trimmed removes the final newline, so split gives no empty last entry.
    const QList<QByteArray> lines = readFile(dir.filePath("drawing.jsonl")).trimmed().split('\n');
    StudyWindow *window = driveHere(*m_app, steps);
    QVERIFY(window);
    const std::vector<DrawOp> &expected = window->surface().operations();
    // The counts are compared first; this keeps every index used below within the expected vector.
    QCOMPARE(std::size_t(lines.size()), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(operationOf(lines.at(i)) == expected[std::size_t(i)], qPrintable(QString("line %1").arg(i + 1)));
}

void ControllersExportTest::stateOfTheThreePhaseController()
{
    QTemporaryDir dir;
    const ToolRun run = runTool(QStringList{"--menu", "Triphase", "--press", "BPPlusBond"} + presses("BPPlus", 6)
                                    + QStringList{"--state", dir.filePath("state.json")},
                                dir.path());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject state = QJsonDocument::fromJson(readFile(dir.filePath("state.json"))).object();
    QCOMPARE(state.value("window").toString(), QStringLiteral("Grad"));
    QCOMPARE(state.value("caption").toString(), QStringLiteral("Gradateur Triphasé (Commande par angle de phase)"));
    // Step 11, six presses from 90: 156 degrees, Int(156 * 78 / 180) = 67 pixels.
    const QJsonObject settings = state.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), 156.0);
    QCOMPARE(settings.value("AnglePixel").toDouble(), 67.0);
    QCOMPARE(settings.value("Bond").toDouble(), 11.0);
    QCOMPARE(controlOf(state, "TextAngle").value("text").toString(), QStringLiteral("x = 156°"));
    QCOMPARE(controlOf(state, "TextBond").value("text").toString(), QStringLiteral("11°"));
    QVERIFY(controlOf(state, "TextCommentaire").value("text").toString().startsWith(QStringLiteral("Pour 150° < x < 180°")));
    QCOMPARE(controlOf(state, "Texte0").value("visible").toBool(), true);
    // toBool(true) makes a missing "visible" member read as true, so a formula absent from the
    // state fails the comparison with false instead of passing.
    for (const char *formula : {"ImageEquGradTri(0)", "ImageEquGradTri(1)", "ImageEquGradTri(2)"})
        QCOMPARE(controlOf(state, formula).value("visible").toBool(true), false);
    QCOMPARE(controlOf(state, "ImageGradTri").value("visible").toBool(), true);
}

// The tool visits the cycloconverter, then two thyristor studies with their own presses, and comes
// back with --window TrainImp for one press. A Reglage of 2.5 after that single press shows that
// the presses made in the other windows did not reach the cycloconverter.
void ControllersExportTest::cycloconverterComesBackWithItsOwnStep()
{
    QTemporaryDir dir;
    const ToolRun run = runTool({"--menu", "Cycloconvertisseur", "--menu", "MonoToutThyristors", "--press", "BPPlus",
                                 "--menu", "Monophase", "--press", "BPMoins", "--window", "TrainImp", "--press",
                                 "BPPlus", "--state", dir.filePath("state.json")},
                                dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject state = QJsonDocument::fromJson(readFile(dir.filePath("state.json"))).object();
    QCOMPARE(state.value("window").toString(), QStringLiteral("TrainImp"));
    const QJsonObject settings = state.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), 2.5);
    QCOMPARE(settings.value("OrigineX").toDouble(), 0.5);
    QCOMPARE(settings.value("MotifTrain").toString(), QStringLiteral("| | | |"));
    QCOMPARE(settings.value("AnglePixel").toDouble(), 12.9);
    QCOMPARE(controlOf(state, "TextAngle").value("text").toString(), QStringLiteral("| | | |"));
}

void ControllersExportTest::calculatorTranscript_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("answers");
    // The answers are given separated by ';' and fill the calculator's prompts in order. An empty
    // result means the run is expected to be cancelled.
    QTest::addColumn<QString>("result"); // empty: cancelled
    QTest::newRow("three-phase, 230 V at 90") << "Triphase" << "230;90" << "124  V";
    QTest::newRow("single-phase, 230 V at 90") << "Monophase" << "230;90" << "162  V";
    // 200 lies outside the 0 to 180° range, so the angle is asked again. The next answer, 0, gives
    // 230 V, the whole supply voltage.
    QTest::newRow("x asked again") << "Triphase" << "230;200;0" << "230  V";
    // The empty answer after the ';' cancels the calculation at the angle prompt.
    QTest::newRow("cancelled") << "Monophase" << "230;" << "";
}

void ControllersExportTest::calculatorTranscript()
{
    QFETCH(QString, item);
    QFETCH(QString, answers);
    QFETCH(QString, result);
    QTemporaryDir dir;
    const ToolRun run = runTool({"--menu", item, "--calc", answers}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(QStringLiteral("Calcul de la valeur efficace de la tension Uc")));
    QVERIFY(run.out.contains(QStringLiteral("Default: 230")));
    QVERIFY(run.out.contains(QStringLiteral("x   (0 à 180°):")));
    // A cancelled run must never print the result heading. Otherwise, the number is on the second
    // line below the heading, after the same "  | " prefix, with two spaces before the unit.
    if (result.isEmpty()) {
        QVERIFY(!run.out.contains(QStringLiteral("Valeur efficace de la tension Uc :")));
    } else {
        const QStringList lines = run.out.split('\n');
        const qsizetype heading = lines.indexOf(QStringLiteral("  | Valeur efficace de la tension Uc :"));
        // The bounds are checked before at(heading + 2), and the whole transcript is printed when
        // the check fails.
        QVERIFY2(heading >= 0 && heading + 2 < lines.size(), qPrintable(run.out));
        QCOMPARE(lines.at(heading + 2), QStringLiteral("  | ") + result);
    }
}

QTEST_MAIN(ControllersExportTest)
#include "controllers_export_test.moc"
