// kestrava-export, run as a process: its pictures, drawing dumps, state
// files, calculator transcripts and errors, checked against the same windows
// driven here in the test.
#include "exporttool.h"
#include "traces.h"

#include "app/kestrava.h"
#include "app/menu.h"
#include "choppers/hachdrawing.h"
#include "core/licence.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "core/version.h"
#include "ui/picture.h"
#include "ui/printing.h"
#include "ui/studywindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The captions are compared with the state files and looked for inside the SVG picture. They must
// match the windows' titles exactly, accents included.
const QString ThyristorBridgeCaption =
    QStringLiteral("Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)");
const QString ThreePhaseBridgeCaption =
    QStringLiteral("Redresseur Commandé Triphasé Double Alternance (Pont Tout Thyristors)");
const QString CalculCaption = QStringLiteral("Calcul de la valeur moyenne de la tension Uc");

std::optional<Rgb> parseColour(const QString &text)
{
    // Only '#' followed by exactly six hexadecimal digits is accepted. Short forms, colour names
    // and a missing member, which reads as an empty string, all give nullopt.
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const uint value = text.mid(1).toUInt(nullptr, 16);
    // The top byte is red, the middle byte green and the low byte blue; for example "#800000"
    // gives 128, 0, 0.
    return Rgb{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
}

// One line of the dump as the operation it describes; the numbers must read
// back to the very single-precision values drawn.
std::optional<DrawOp> parseOperation(const QByteArray &line, QString *why)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A line that is not valid JSON, or that holds an array or a bare value, is refused here, and
    // the parser's message is kept in why.
    if (!document.isObject()) {
        *why = "not a JSON object: " + error.errorString();
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const std::optional<Rgb> colour = parseColour(object.value("color").toString());
    if (!colour) {
        *why = "bad colour";
        return std::nullopt;
    }
    // A missing or non-numeric coordinate reads as NaN, not 0, so an absent member cannot pass as
    // a coordinate of zero.
    auto number = [&](const char *key) { return float(object.value(key).toDouble(qQNaN())); };
    const QString kind = object.value("op").toString();
    DrawOp op;
    op.colour = *colour;
    // keys collects every member that the op's kind must have. It is later compared with the
    // object's exact set of members, so a missing member and an extra one are both refused; for
    // example, a line carrying a "text" member fails.
    QStringList keys = {"op", "color"};
    if (kind == "line") {
        // The aggregate fills, in order, the kind, the two ends, the colour and an empty text.
        op = {DrawOp::Kind::Line, number("x1"), number("y1"), number("x2"), number("y2"), *colour, {}};
        keys << "x1" << "y1" << "x2" << "y2";
    } else if (kind == "pset" || kind == "text") {
        const float x = number("x");
        const float y = number("y");
        op = {kind == "pset" ? DrawOp::Kind::Pixel : DrawOp::Kind::Text, x, y, x, y, *colour, {}};
        keys << "x" << "y";
        if (kind == "text") {
            op.text = object.value("text").toString().toStdString();
            keys << "text";
        }
    } else {
        *why = "unknown op " + kind;
        return std::nullopt;
    }
    QStringList found = object.keys();
    // Both lists are sorted, so the order of members inside the JSON line does not matter.
    found.sort();
    keys.sort();
    if (found != keys) {
        *why = "members " + found.join(',') + " instead of " + keys.join(',');
        return std::nullopt;
    }
    return op;
}

// Appends the whole list the given number of times. For example, repeated({"--press", "BPMoins"},
// 6) gives twelve arguments.
QStringList repeated(const QStringList &arguments, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << arguments;
    return out;
}

// The operations of a dump, each read back; empty with `why` set when a line
// does not read.
std::vector<DrawOp> readOperations(const QString &path, QString *why)
{
    std::vector<DrawOp> ops;
    const QByteArray dump = readFile(path);
    // An empty file gives an empty vector and leaves why untouched, so the caller also compares
    // the result with the expected drawing.
    if (dump.isEmpty())
        return ops;
    // The dump must end with a newline. chopped(1) removes it, so that split gives one entry per
    // operation and no empty last entry.
    for (const QByteArray &line : dump.chopped(1).split('\n')) {
        const std::optional<DrawOp> op = parseOperation(line, why);
        // The first line that does not read ends the whole read with an empty vector, and why
        // names the reason.
        if (!op)
            return {};
        ops.push_back(*op);
    }
    return ops;
}

// The chopper braking at that duty cycle (in hundredths), or the stopped
// motor once braking is over.
std::vector<DrawOp> brakingDrawing(double drawn)
{
    // The expected drawing is made directly with HachDrawing on a fresh canvas, in a SharedState
    // whose only set value is Reglage. A duty cycle of 90 or more gives the stopped motor. For
    // example, a drawn value of 88 calls GrapheParallele and 90 calls StoppedMotor.
    RecordingCanvas canvas;
    SharedState ep;
    ep.Reglage = drawn;
    if (drawn >= 90)
        HachDrawing::StoppedMotor(canvas);
    else
        HachDrawing::GrapheParallele(canvas, ep);
    return canvas.operations();
}

// A duty cycle as the tool shows it, with the decimal separator of the
// locale it runs in (the same as the test's).
QString dutyCycleText(double reglage)
{
    // Reglage is in hundredths, so 18 becomes "0.18". QString::number always writes '.', which is
    // then replaced by the locale's separator; under a comma locale this gives "a = 0,18".
    return "a = " + QString::number(reglage / 100).replace('.', QLocale::system().decimalPoint());
}

} // namespace

// All test functions share one in-process application that mirrors the tool. Each function runs
// kestrava-export as a child process in a temporary directory, and most then drive the same steps
// here, comparing pixels, drawing operations, state members or transcript lines.
class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void wholeWindowPngIsTheWindowImageAtTheScale_data();
    void wholeWindowPngIsTheWindowImageAtTheScale();
    void opsDumpIsTheWindowsDrawing_data();
    void opsDumpIsTheWindowsDrawing();
    void opsDumpOfTheThyristorBridge();
    void stateDescribesWindowAndItsSettings();
    void laterMenuChoiceIsTheOneDescribed();
    void inverterStudiesWithSensAndTorque();
    void returnedWindowCarriesOnAsIfAlone_data();
    void returnedWindowCarriesOnAsIfAlone();
    void vectorPicturesHaveTheWindowsSize();
    void calculatorTranscript_data();
    void calculatorTranscript();
    void brakingTicks_data();
    void brakingTicks();
    void brakingGoesOnBehindAnotherWindow();
    void errorsStopWithOneLineAndNoFile_data();
    void errorsStopWithOneLineAndNoFile();
    void failedRunKeepsAnOldFile();
    void helpDocumentsEveryOption();
    void versionIsTheProgramVersion();

private:
    // The application is started once, with its windows loaded, and reused by every row through
    // driveHere.
    std::unique_ptr<Kestrava> m_app;
};

void ExportTest::initTestCase()
{
    QVERIFY2(QFileInfo(toolPath()).isExecutable(),
             qPrintable("build the kestrava-export target first: " + toolPath()));
    m_app = std::make_unique<Kestrava>();
    m_app->start();
    m_app->loadWindows();
}

void ExportTest::wholeWindowPngIsTheWindowImageAtTheScale_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("scale");
    // The expected size is the window's 629 by 381 times the scale, rounded. For example, 0.1
    // gives 62.9 by 38.1, which becomes 63 by 38, and 10 gives 6290 by 3810.
    QTest::addColumn<QSize>("size");

    const QStringList thyristors = {"--menu", "MonoToutThyristors", "--press", "BPPlus"};
    QTest::newRow("default scale") << thyristors << QString() << QSize(629, 381);
    QTest::newRow("scale 1") << thyristors << "1" << QSize(629, 381);
    QTest::newRow("scale 2") << thyristors << "2" << QSize(1258, 762);
    QTest::newRow("smallest scale") << thyristors << "0.1" << QSize(63, 38);
    QTest::newRow("largest scale") << thyristors << "10" << QSize(6290, 3810);
    QTest::newRow("diode bridge") << QStringList{"--menu", "MonoDoubleNonCommande"} << "1" << QSize(629, 381);
    QTest::newRow("three-phase, scale 2") << QStringList{"--menu", "TriSimpleCommande", "--press", "BPMoins"}
                                          << "2" << QSize(1258, 762);
    QTest::newRow("series chopper") << QStringList{"--menu", "Serie", "--press", "BPMoins"} << "1" << QSize(629, 381);
    QTest::newRow("reversible chopper") << QStringList{"--menu", "Reversible", "--press", "BPPlus"} << "1"
                                        << QSize(629, 381);
    QTest::newRow("current inverter, direction 2, scale 2")
        << QStringList{"--menu", "Courant", "--press", "Sens", "--press", "BPMoinsCouple"} << "2" << QSize(1258, 762);
    QTest::newRow("PWM inverter at 100%") << QStringList{"--menu", "MLI"} + repeated({"--press", "BPPlus"}, 5) << "1"
                                          << QSize(629, 381);
}

void ExportTest::wholeWindowPngIsTheWindowImageAtTheScale()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, scale);
    QFETCH(QSize, size);

    QTemporaryDir dir;
    // The whole window, buttons included, as on screen: today's picture.
    QStringList arguments = steps;
    // "@window.png" names a file in the run's directory, which is where the file is read back from
    // below.
    arguments << "--whole-window" << "--png" << "@window.png";
    if (!scale.isEmpty())
        arguments << "--scale" << scale;
    const ToolRun run = runTool(arguments, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const QImage exported(dir.filePath("window.png"));
    QCOMPARE(exported.size(), size);

    StudyWindow *window = driveHere(*m_app, steps);
    QVERIFY(window);
    // An empty scale means that no --scale was passed, and the tool is expected to draw at 1.
    const qreal factor = scale.isEmpty() ? 1.0 : scale.toDouble();
    QImage expected = windowImage(window, factor).convertToFormat(QImage::Format_RGB32);
    // Both images are brought to RGB32 with a ratio of 1, so that only their pixels and size are
    // left to differ.
    expected.setDevicePixelRatio(1);
    QImage actual = exported.convertToFormat(QImage::Format_RGB32);
    // The texts inside the schematics are drawn by Qt's SVG renderer, whose
    // anti-aliasing depends on what the process drew before; everything else
    // must be the same pixel for pixel.
    QPainter hideExpected(&expected);
    QPainter hideActual(&actual);
    for (Picture *picture : window->findChildren<Picture *>()) {
        // A picture hidden in the window appears in neither image, so there is nothing to mask.
        if (!picture->isVisibleTo(window))
            continue;
        // The picture's place in the window is scaled by the factor. For example, a picture at
        // (10, 20) sized 100 by 50, at scale 2, is masked over (20, 40) sized 200 by 100 in both
        // images.
        const QRect area(picture->mapTo(window, QPoint(0, 0)) * factor, picture->size() * factor);
        hideExpected.fillRect(area, Qt::black);
        hideActual.fillRect(area, Qt::black);
    }
    // The painters are ended here, so all filling is finished on both images before they are
    // compared.
    hideExpected.end();
    hideActual.end();
    QVERIFY(actual == expected);
}

void ExportTest::opsDumpIsTheWindowsDrawing_data()
{
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("thyristor bridge, x = 100") << QStringList{"--menu", "MonoToutThyristors", "--press", "BPPlus"};
    QTest::newRow("diode bridge") << QStringList{"--menu", "MonoDoubleNonCommande"};
    // Two presses of BPPlusBond take the step from 10 to 12, and one press down gives 90 − 12 =
    // 78.
    QTest::newRow("asymmetrical bridge, step 12, x = 78")
        << QStringList{"--menu", "Asymetrique", "--press", "BPPlusBond", "--press", "BPPlusBond",
                       "--press", "BPMoins"};
    // Six steps of 10 down from 90 give 90 − 60 = 30.
    QTest::newRow("three-phase bridge, x = 30")
        << QStringList{"--menu", "TriToutThyristors"} + repeated({"--press", "BPMoins"}, 6);
    QTest::newRow("voltage inverter at 80%, direction 2")
        << QStringList{"--menu", "Tension", "--press", "Sens"} + repeated({"--press", "BPPlus"}, 3);
    QTest::newRow("current inverter, torque 80%, direction 2 and back")
        << QStringList{"--menu", "Courant", "--press", "Sens", "--press", "BPPlusCouple", "--press", "BPPlusCouple",
                       "--press", "BPPlusCouple", "--press", "BPMoins", "--press", "Sens", "--press", "Sens"};
    QTest::newRow("PWM inverter at rest") << QStringList{"--menu", "MLI"} + repeated({"--press", "BPMoins"}, 5);
    // The second study is driven after the first has moved, so the row checks that the half-wave
    // drawing is unaffected by the earlier window.
    QTest::newRow("half-wave after the single-phase bridge")
        << QStringList{"--menu", "MonoToutThyristors", "--press", "BPPlus", "--menu", "TriSimpleCommande",
                       "--press", "BPPlus"};
    QTest::newRow("series chopper, a = 0.4")
        << QStringList{"--menu", "Serie", "--press", "BPMoins", "--press", "BPMoins"};
    // The step is raised twice to 0.07, then one press down lands the duty cycle on 0.43.
    QTest::newRow("reversible chopper, step 0.07, a = 0.43")
        << QStringList{"--menu", "Reversible", "--press", "BPPlusBond", "--press", "BPPlusBond", "--press",
                       "BPMoins"};
}

void ExportTest::opsDumpIsTheWindowsDrawing()
{
    QFETCH(QStringList, steps);

    QTemporaryDir dir;
    const ToolRun run = runTool(steps + QStringList{"--ops", "@drawing.jsonl"}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const QByteArray dump = readFile(dir.filePath("drawing.jsonl"));
    // The dump must end with a newline. chopped(1) then leaves exactly one line per operation to
    // compare with the recorded drawing.
    QVERIFY(dump.endsWith('\n'));
    const QList<QByteArray> lines = dump.chopped(1).split('\n');

    StudyWindow *window = driveHere(*m_app, steps);
    QVERIFY(window);
    const std::vector<DrawOp> &expected = window->surface().operations();
    // An empty drawing here would make the line-by-line comparison pass without checking anything.
    QVERIFY(!expected.empty());
    QCOMPARE(size_t(lines.size()), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString why;
        const std::optional<DrawOp> op = parseOperation(lines.at(i), &why);
        QVERIFY2(op, qPrintable(QString("line %1: %2").arg(i + 1).arg(why)));
        // describe prints both operations, so a failing line shows what was written and what the
        // window drew.
        QVERIFY2(*op == expected[size_t(i)],
                 qPrintable(QString("line %1: %2 instead of %3")
                                .arg(i + 1)
                                .arg(describe(*op), describe(expected[size_t(i)]))));
    }
}

void ExportTest::opsDumpOfTheThyristorBridge()
{
    // What the window draws first: the grey supply axis, then the labels of
    // the three traces at the left end of their axes.
    QTemporaryDir dir;
    const ToolRun run =
        runTool({"--menu", "MonoToutThyristors", "--press", "BPPlus", "--ops", "@drawing.jsonl"}, dir.path());
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = readFile(dir.filePath("drawing.jsonl")).trimmed().split('\n');
    // The rest of the test reads the first line and searches all lines, so a dump with only a few
    // lines is already wrong.
    QVERIFY(lines.size() > 3);

    const QJsonObject first = QJsonDocument::fromJson(lines.first()).object();
    QCOMPARE(first.value("op").toString(), QStringLiteral("line"));
    QCOMPARE(first.value("x1").toDouble(), 300.0);
    QCOMPARE(first.value("y1").toDouble(), 80.0);
    QCOMPARE(first.value("x2").toDouble(), 620.0);
    QCOMPARE(first.value("y2").toDouble(), 80.0);
    QCOMPARE(first.value("color").toString(), QStringLiteral("#808080"));

    struct Label {
        const char *text;
        double y;
        const char *colour;
    };
    // Every text operation with a label's string must have that label's point and colour, and at
    // least one such operation must exist; the three labels share x = 300 and differ in y and
    // colour.
    for (const Label &label : {Label{"V", 40, "#000080"}, Label{"Ud", 150, "#008000"}, Label{"Uc", 260, "#800000"}}) {
        bool found = false;
        for (const QByteArray &line : lines) {
            const QJsonObject op = QJsonDocument::fromJson(line).object();
            if (op.value("op").toString() == "text" && op.value("text").toString() == label.text) {
                QCOMPARE(op.value("x").toDouble(), 300.0);
                QCOMPARE(op.value("y").toDouble(), label.y);
                QCOMPARE(op.value("color").toString(), QString::fromLatin1(label.colour));
                found = true;
            }
        }
        QVERIFY2(found, label.text);
    }
}

void ExportTest::stateDescribesWindowAndItsSettings()
{
    QTemporaryDir dir;
    const ToolRun run =
        runTool({"--menu", "MonoToutThyristors", "--press", "BPPlus", "--state", "@state.json"}, dir.path());
    QCOMPARE(run.exitCode, 0);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(readFile(dir.filePath("state.json")), &error);
    QVERIFY2(document.isObject(), qPrintable(error.errorString()));
    const QJsonObject state = document.object();
    QCOMPARE(state.value("window").toString(), QStringLiteral("Mono"));
    QCOMPARE(state.value("caption").toString(), ThyristorBridgeCaption);

    // 90 at set-up, one step of 10 up; Int(100 * 78 / 180) = 43 pixels.
    const QJsonObject settings = state.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), 100.0);
    QCOMPARE(settings.value("AnglePixel").toDouble(), 43.0);
    QCOMPARE(settings.value("Bond").toDouble(), 10.0);
    // The stored value of Pi must be written out to all ten digits, exactly as it is held.
    QCOMPARE(settings.value("Pi").toDouble(), 3.141592654);
    QCOMPARE(settings.value("Couleur1").toString(), QStringLiteral("#000000"));
    // toBool(true) makes a missing member read as true, so it fails the comparison with false.
    QCOMPARE(settings.value("SensRotation").toBool(true), false);
    // These members need only be present; their values are set by other studies and are not
    // compared here.
    for (const char *slot : {"Saisie", "DecalageTrain", "OrigineX", "MotifTrain", "Ordonnee1", "Ordonnee2",
                             "Couleur2", "Couleur3", "AmplitudeTension", "AmplitudeCourant"})
        QVERIFY2(settings.contains(slot), slot);

    struct Expected {
        const char *name;
        const char *kind;
        bool visible;
        QString text;
    };
    const Expected controls[] = {
        {"TextAngle", "displayBox", true, QStringLiteral("x = 100°")},
        {"TextBond", "displayBox", true, QStringLiteral("10°")},
        {"TextCommentaire", "displayBox", true, QStringLiteral("Fonctionnement\r\nen onduleur\r\nUc(moy) < 0")},
        {"BPPlus", "button", true, QStringLiteral("+")},
        {"Calcul", "button", true, QStringLiteral("Calcul")},
        {"FrameRetard", "frame", true, QStringLiteral("Retard à l'amorçage")},
        // Beyond 90°, the bridge works as an inverter: the generator schematic.
        {"ImagePD2ThyristorO", "picture", true, {}},
        {"ImagePD2Thyristor", "picture", false, {}},
    };
    for (const Expected &expected : controls) {
        const QJsonObject control = controlOf(state, expected.name);
        QVERIFY2(!control.isEmpty(), expected.name);
        QCOMPARE(control.value("kind").toString(), QString::fromLatin1(expected.kind));
        QCOMPARE(control.value("visible").toBool(), expected.visible);
        // A null QString marks a control whose text is not compared, which is the case for the
        // pictures. An empty QStringLiteral would not be null, and its text would then be required
        // to be empty.
        if (!expected.text.isNull())
            QCOMPARE(control.value("text").toString(), expected.text);
    }
}

void ExportTest::laterMenuChoiceIsTheOneDescribed()
{
    QTemporaryDir dir;
    const ToolRun run = runTool({"--menu", "MonoToutThyristors", "--press", "BPPlus", "--press", "BPPlus",
                                 "--menu", "TriToutThyristors", "--press", "BPMoins", "--state", "@state.json"},
                                dir.path());
    QCOMPARE(run.exitCode, 0);
    // readState reads the JSON file of the last study opened. A later --menu replaces the
    // described window, so the earlier presses on Mono appear nowhere in this file.
    const QJsonObject state = readState(dir.filePath("state.json"));
    QCOMPARE(state.value("window").toString(), QStringLiteral("Tri"));
    QCOMPARE(state.value("caption").toString(), ThreePhaseBridgeCaption);
    // The set-up of Tri starts again from 90; one step of 10 down.
    QCOMPARE(state.value("settings").toObject().value("Reglage").toDouble(), 80.0);
    QCOMPARE(controlOf(state, "TextAngle").value("text").toString(), QStringLiteral("x = 80°"));
}

void ExportTest::inverterStudiesWithSensAndTorque()
{
    // The three inverter studies one after the other in one run: the voltage
    // study turned round, the current study with its torque, then the PWM
    // study, which opens in direction 1 with Sens hidden.
    QTemporaryDir dir;
    const QStringList voltageSteps = {"--menu", "Tension", "--press", "Sens", "--press", "BPPlus"};
    const QStringList currentSteps = {"--menu", "Courant", "--press", "Sens", "--press", "BPMoinsCouple",
                                      "--press", "BPMoinsCouple"};
    const QStringList pwmSteps = {"--menu", "MLI", "--press", "BPMoins"};
    // Each tool run starts from nothing, so the later files repeat the earlier steps in full. Each
    // file holds the state of the last study of its run, reached after the others have been used.
    for (const auto &[steps, file] :
         {std::pair{voltageSteps, "@voltage.json"}, std::pair{voltageSteps + currentSteps, "@current.json"},
          std::pair{voltageSteps + currentSteps + pwmSteps, "@pwm.json"}}) {
        const ToolRun run = runTool(steps + QStringList{"--state", file}, dir.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
    }

    const QJsonObject voltage = readState(dir.filePath("voltage.json"));
    QCOMPARE(voltage.value("window").toString(), QStringLiteral("Ondul"));
    QCOMPARE(voltage.value("caption").toString(), QStringLiteral("Onduleur de tension"));
    QJsonObject settings = voltage.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), 60.0);
    QCOMPARE(settings.value("AmplitudeTension").toDouble(), 30.0);
    QCOMPARE(settings.value("OrigineX").toDouble(), 33.0);
    QCOMPARE(settings.value("SensRotation").toBool(), true);
    QCOMPARE(settings.value("Ordonnee1").toDouble(), 310.0);
    QCOMPARE(settings.value("Couleur1").toString(), QStringLiteral("#000080"));
    QCOMPARE(settings.value("Couleur2").toString(), QStringLiteral("#800000"));
    QCOMPARE(controlOf(voltage, "TextVitesse").value("text").toString(), QStringLiteral("60%"));
    QCOMPARE(controlOf(voltage, "Sens").value("visible").toBool(), true);
    QCOMPARE(controlOf(voltage, "FrameCouple").value("visible").toBool(), false);

    const QJsonObject current = readState(dir.filePath("current.json"));
    QCOMPARE(current.value("caption").toString(), QStringLiteral("Onduleur de courant"));
    settings = current.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), 50.0);
    QCOMPARE(settings.value("AmplitudeCourant").toDouble(), 15.0);
    QCOMPARE(settings.value("AmplitudeTension").toDouble(), 30.0); // left by the voltage study
    QCOMPARE(settings.value("SensRotation").toBool(), true);
    QCOMPARE(controlOf(current, "TextCouple").value("text").toString(), QStringLiteral("30%"));
    QCOMPARE(controlOf(current, "FrameCouple").value("visible").toBool(), true);
    QCOMPARE(controlOf(current, "ImageOndCourant").value("visible").toBool(), true);
    QCOMPARE(controlOf(current, "ImageOndTension").value("visible").toBool(), false);

    const QJsonObject pwm = readState(dir.filePath("pwm.json"));
    QCOMPARE(pwm.value("caption").toString(), QStringLiteral("Onduleur à modulation de largeur d'impulsion"));
    settings = pwm.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), 40.0);
    QCOMPARE(settings.value("AmplitudeTension").toDouble(), 20.0);
    // toBool(true) makes a missing member read as true, so all three of these comparisons with
    // false also fail when the member is absent.
    QCOMPARE(settings.value("SensRotation").toBool(true), false);
    QCOMPARE(controlOf(pwm, "Sens").value("visible").toBool(true), false);
    QCOMPARE(controlOf(pwm, "FrameCouple").value("visible").toBool(true), false);

    // Sens is not a button of the PWM study.
    const ToolRun refused = runTool({"--menu", "MLI", "--press", "Sens", "--png", "@pwm.png"}, dir.path());
    // A button that exists but is not part of the current study fails at run time with status 1,
    // and the message quotes the name.
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("'Sens'"), qPrintable(refused.err));
}

void ExportTest::returnedWindowCarriesOnAsIfAlone_data()
{
    QTest::addColumn<QStringList>("interleaved");
    QTest::addColumn<QStringList>("alone");

    QTest::newRow("single-phase bridge after the three-phase bridge moved")
        << QStringList{"--menu", "MonoToutThyristors", "--menu", "TriToutThyristors", "--press", "BPMoins",
                       "--press", "BPMoins", "--window", "Mono", "--press", "BPPlus"}
        << QStringList{"--menu", "MonoToutThyristors", "--press", "BPPlus"};
    QTest::newRow("three-phase bridge between single-phase studies")
        << QStringList{"--menu", "TriSimpleCommande", "--press", "BPPlusBond", "--menu", "Asymetrique",
                       "--press", "BPMoins", "--window", "Tri", "--press", "BPPlus", "--menu", "Symetrique",
                       "--press", "BPPlus", "--window", "Tri", "--press", "BPPlus"}
        << QStringList{"--menu", "TriSimpleCommande", "--press", "BPPlusBond", "--press", "BPPlus", "--press",
                       "BPPlus"};
    QTest::newRow("back and forth, nothing pressed")
        << QStringList{"--menu", "Asymetrique", "--press", "BPMoinsBond", "--menu", "TriToutThyristors",
                       "--window", "Mono", "--window", "Tri", "--window", "Mono"}
        << QStringList{"--menu", "Asymetrique", "--press", "BPMoinsBond"};
}

void ExportTest::returnedWindowCarriesOnAsIfAlone()
{
    // A window brought back with --window goes on from its own settings:
    // its picture, drawing and state are those of the window driven alone.
    QFETCH(QStringList, interleaved);
    QFETCH(QStringList, alone);
    // Both runs request the same three outputs under the same names, so each file can be compared
    // byte for byte.
    const QStringList outputs = {"--ops", "@drawing.jsonl", "--state", "@state.json", "--png", "@picture.png"};

    QTemporaryDir first;
    // Separate directories let the two runs use the same file names without one overwriting the
    // other.
    QTemporaryDir second;
    const ToolRun a = runTool(interleaved + outputs, first.path());
    const ToolRun b = runTool(alone + outputs, second.path());
    QCOMPARE(a.err, QString());
    QCOMPARE(a.exitCode, 0);
    QCOMPARE(b.exitCode, 0);
    for (const char *file : {"drawing.jsonl", "state.json", "picture.png"}) {
        const QByteArray interleavedFile = readFile(first.filePath(file));
        // Two empty files would compare equal, so the interleaved file must have content before
        // the comparison means anything.
        QVERIFY2(!interleavedFile.isEmpty(), file);
        QVERIFY2(interleavedFile == readFile(second.filePath(file)), file);
    }
}

void ExportTest::vectorPicturesHaveTheWindowsSize()
{
    QTemporaryDir dir;
    const ToolRun run =
        runTool({"--menu", "TriToutThyristors", "--svg", "@window.svg", "--pdf", "@window.pdf"}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    QSvgRenderer svg(dir.filePath("window.svg"));
    QVERIFY(svg.isValid());
    // The view box is the window in its own units, from 0, 0 to 629 by 381.
    QCOMPARE(svg.viewBox(), QRect(0, 0, 629, 381));
    QVERIFY(readFile(dir.filePath("window.svg")).contains(ThreePhaseBridgeCaption.toUtf8()));

    // One page, in the proportions of the window.
    const QByteArray pdf = readFile(dir.filePath("window.pdf"));
    QVERIFY(pdf.startsWith("%PDF-"));
    // The negative lookahead keeps the "/Pages" tree node from being counted, so exactly one
    // "/Type /Page" object means one page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
    // Only a MediaBox that starts at 0 0 is matched; the two captured numbers are its width and
    // height.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
    QVERIFY(box.hasMatch());
    const double width = box.captured(1).toDouble();
    const double height = box.captured(2).toDouble();
    QVERIFY(height > 0);
    // The page may be measured in other units than pixels, so only the ratio is checked: 629 / 381
    // ≈ 1.651, within 0.002.
    QVERIFY(qAbs(width / height - 629.0 / 381.0) < 0.002);
}

void ExportTest::calculatorTranscript_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("answers");
    // The two question columns count how many times each prompt is shown, repeats included; a
    // cancelled run stops after the prompt that got no answer.
    QTest::addColumn<int>("voltageQuestions");
    QTest::addColumn<int>("delayQuestions");
    QTest::addColumn<QString>("result"); // empty: cancelled

    // Fully controlled bridge: Uc = V / 1.11 * cos x; 400 V at 120° gives
    // -180.18, cut to -180. Diode bridge: V / 1.11; 230 V gives 207.2, cut to 207.
    QTest::newRow("voltage and delay") << "MonoToutThyristors" << "400;120" << 1 << 1 << "-180  V";
    // 20 is below the 50 to 1000 V range, so the voltage is asked a second time; 400 and 120 then
    // give the same −180 V as the previous row.
    QTest::newRow("out of range, asked again") << "MonoToutThyristors" << "20;400;120" << 2 << 1 << "-180  V";
    QTest::newRow("diode bridge asks the voltage only") << "MonoDoubleNonCommande" << "230" << 1 << 0 << "207  V";
    // An empty answer cancels at the first voltage prompt, so the delay is never asked.
    QTest::newRow("empty answer cancels") << "MonoToutThyristors" << "" << 1 << 0 << "";
    // The answers run out after the voltage, so the delay prompt appears once and the calculation
    // is then cancelled.
    QTest::newRow("no answer left cancels") << "MonoToutThyristors" << "400" << 1 << 1 << "";
}

void ExportTest::calculatorTranscript()
{
    QFETCH(QString, item);
    QFETCH(QString, answers);
    QFETCH(int, voltageQuestions);
    QFETCH(int, delayQuestions);
    QFETCH(QString, result);

    QTemporaryDir dir;
    const ToolRun run = runTool({"--menu", item, "--calc", answers}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split('\n');

    // Counts the lines that contain the text, not its occurrences, so each line counts at most
    // once.
    auto lineCount = [&lines](const QString &text) {
        int count = 0;
        for (const QString &line : lines)
            count += line.contains(text);
        return count;
    };
    // Every question and the result carry the calculator's caption.
    QCOMPARE(lineCount(CalculCaption), voltageQuestions + delayQuestions + (result.isEmpty() ? 0 : 1));
    // The prompts, each of their lines on a line of its own, and the defaults.
    QCOMPARE(lineCount(QStringLiteral("Valeur efficace de la tension du réseau")), voltageQuestions);
    QCOMPARE(lineCount(QStringLiteral("V   (50 à 1000v):")), voltageQuestions);
    QCOMPARE(lineCount(QStringLiteral("Valeur du retard à l'amorçage")), delayQuestions);
    QCOMPARE(lineCount(QStringLiteral("x   (0 à 180°):")), delayQuestions);
    // Each voltage prompt shows ": 400" as its default, and one more line contains it when 400 is
    // among the answers. For example, "20;400;120" gives 2 + 1 = 3 lines.
    QCOMPARE(lineCount(QStringLiteral(": 400")), voltageQuestions + (answers.contains("400") ? 1 : 0));
    QCOMPARE(lineCount(QStringLiteral(": 90")), delayQuestions);
    if (result.isEmpty()) {
        QVERIFY(run.out.contains(QStringLiteral("cancelled"), Qt::CaseInsensitive));
        QCOMPARE(lineCount(QStringLiteral("Valeur moyenne de la tension Uc :")), 0);
    } else {
        QVERIFY(!run.out.contains(QStringLiteral("cancelled"), Qt::CaseInsensitive));
        // The heading, an empty line, then the number.
        QCOMPARE(lineCount(QStringLiteral("Valeur moyenne de la tension Uc :")), 1);
        QCOMPARE(lineCount(result), 1);
        // indexOf with a regular expression needs the whole line to match. The leading ".*"
        // therefore allows whatever the transcript prints before the heading on that line.
        const qsizetype heading = lines.indexOf(QRegularExpression(".*Valeur moyenne de la tension Uc :$"));
        QVERIFY(heading >= 0 && heading + 2 < lines.size());
        // The result, such as "-180  V", ends the line two below the heading, leaving one empty
        // line in between.
        QVERIFY(lines.at(heading + 2).endsWith(result));
    }
}

void ExportTest::brakingTicks_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("reglage"); // after the ticks
    QTest::addColumn<double>("drawn");   // duty cycle of the drawing; 90: the stopped motor
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("comment");

    const QStringList braking = {"--menu", "Parallele", "--press", "Freinage", "--ticks"};
    const QString slowing = QStringLiteral("Le moteur ralentit.\r\n\r\nOn suppose que la valeur moyenne du courant "
                                           "  im  est constante (cas du freinage à couple constant).");
    const QString stopped = QStringLiteral("Le moteur est arrêté.");
    // Braking starts from 10. Each tick adds 1 to Reglage, and the drawing shows the value one
    // tick behind: one tick shows 11 and draws 10, and 40 ticks show 50 and draw 49.
    QTest::newRow("first tick") << braking + QStringList{"1"} << 11.0 << 10.0 << true
                                << QStringLiteral("Le moteur tourne.");
    QTest::newRow("halfway") << braking + QStringList{"40"} << 50.0 << 49.0 << true << slowing;
    QTest::newRow("79 ticks, 0.88 drawn") << braking + QStringList{"79"} << 89.0 << 88.0 << true << slowing;
    // At 90 the braking ends. The drawing becomes the stopped motor, which brakingDrawing gives
    // for 90, and further ticks leave everything as it is.
    QTest::newRow("80 ticks, stopped") << braking + QStringList{"80"} << 90.0 << 90.0 << false << stopped;
    QTest::newRow("ticks after the end change nothing") << braking + QStringList{"85"} << 90.0 << 90.0 << false
                                                        << stopped;
    // Recommencer and Freinage start again from 10, so three ticks show 13 and draw 12.
    QTest::newRow("restarted") << braking + QStringList{"80", "--press", "Recommencer", "--press", "Freinage",
                                                       "--ticks", "3"}
                               << 13.0 << 12.0 << true << slowing;
}

void ExportTest::brakingTicks()
{
    QFETCH(QStringList, steps);
    QFETCH(double, reglage);
    QFETCH(double, drawn);
    QFETCH(bool, running);
    QFETCH(QString, comment);

    QTemporaryDir dir;
    const ToolRun run = runTool(steps + QStringList{"--state", "@state.json", "--ops", "@drawing.jsonl"}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const QJsonObject state = readState(dir.filePath("state.json"));
    QCOMPARE(state.value("window").toString(), QStringLiteral("Hach"));
    QCOMPARE(state.value("caption").toString(), QStringLiteral("Hacheur parallèle (survolteur)"));
    const QJsonObject settings = state.value("settings").toObject();
    QCOMPARE(settings.value("Reglage").toDouble(), reglage);
    QCOMPARE(settings.value("Bond").toDouble(), 1.0);
    QCOMPARE(controlOf(state, "Timer1").value("active").toBool(), running);
    // The timer keeps its 100 interval whether or not it runs; only "active" follows the braking.
    QCOMPARE(controlOf(state, "Timer1").value("interval").toDouble(), 100.0);
    QCOMPARE(controlOf(state, "TextAngle").value("text").toString(), dutyCycleText(reglage));
    QCOMPARE(controlOf(state, "TextCommentaire").value("text").toString(), comment);
    // Recommencer appears only once braking is over, while Imprimer and the frame are shown only
    // while it goes on.
    QCOMPARE(controlOf(state, "Recommencer").value("visible").toBool(), !running);
    QCOMPARE(controlOf(state, "Imprimer").value("visible").toBool(), running);
    QCOMPARE(controlOf(state, "FrameRetard").value("visible").toBool(), running);
    QCOMPARE(controlOf(state, "Freinage").value("visible").toBool(), false);
    QCOMPARE(controlOf(state, "Calcul").value("visible").toBool(), true);

    QString why;
    const std::vector<DrawOp> ops = readOperations(dir.filePath("drawing.jsonl"), &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The dump must equal the drawing made directly at the duty cycle the window drew, or the
    // stopped motor at 90.
    QVERIFY(ops == brakingDrawing(drawn));
}

void ExportTest::brakingGoesOnBehindAnotherWindow()
{
    // Five ticks of braking, then the single-phase bridge is used while three
    // more ticks go by: they move the chopper alone.
    const QStringList steps = {"--menu", "Parallele", "--press", "Freinage", "--ticks", "5",
                               "--menu", "MonoToutThyristors", "--press", "BPPlus", "--ticks", "3"};
    QTemporaryDir dir;
    const ToolRun mono = runTool(steps + QStringList{"--state", "@mono.json", "--ops", "@mono.jsonl"}, dir.path());
    QCOMPARE(mono.err, QString());
    QCOMPARE(mono.exitCode, 0);
    // Both runs follow the same steps. The second adds --window Hach, so its outputs describe the
    // chopper while the first describes the bridge.
    const ToolRun hach =
        runTool(steps + QStringList{"--window", "Hach", "--state", "@hach.json", "--ops", "@hach.jsonl"}, dir.path());
    QCOMPARE(hach.err, QString());
    QCOMPARE(hach.exitCode, 0);

    const QJsonObject monoState = readState(dir.filePath("mono.json"));
    QCOMPARE(monoState.value("window").toString(), QStringLiteral("Mono"));
    QCOMPARE(monoState.value("settings").toObject().value("Reglage").toDouble(), 100.0);
    QCOMPARE(monoState.value("settings").toObject().value("Bond").toDouble(), 10.0);
    QCOMPARE(monoState.value("settings").toObject().value("AnglePixel").toDouble(), 43.0);
    QCOMPARE(controlOf(monoState, "TextAngle").value("text").toString(), QStringLiteral("x = 100°"));
    QString why;
    const std::vector<DrawOp> monoOps = readOperations(dir.filePath("mono.jsonl"), &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The bridge driven alone in this process must give the same drawing, so the ticks that went
    // by while it was in use did not touch it.
    StudyWindow *here = driveHere(*m_app, {"--menu", "MonoToutThyristors", "--press", "BPPlus"});
    QVERIFY(here);
    QVERIFY(monoOps == here->surface().operations());

    // Hach braked eight ticks: a = 0.17 drawn, 0.18 shown, and goes on.
    const QJsonObject hachState = readState(dir.filePath("hach.json"));
    QCOMPARE(hachState.value("window").toString(), QStringLiteral("Hach"));
    QCOMPARE(hachState.value("settings").toObject().value("Reglage").toDouble(), 18.0);
    QCOMPARE(hachState.value("settings").toObject().value("Bond").toDouble(), 1.0);
    QCOMPARE(controlOf(hachState, "Timer1").value("active").toBool(), true);
    QCOMPARE(controlOf(hachState, "TextAngle").value("text").toString(), dutyCycleText(18));
    const std::vector<DrawOp> hachOps = readOperations(dir.filePath("hach.jsonl"), &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(hachOps == brakingDrawing(17));
}

void ExportTest::errorsStopWithOneLineAndNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Usage errors that the arguments and names reveal end with status 2. A failure found while
    // running, such as a hidden button or a path that cannot be written, ends with 1. An '@' on
    // its own means the directory itself, and "@x" means x inside it.
    QTest::addColumn<QString>("named"); // what the message must name ('@' = the directory)

    const QStringList thyristors = {"--menu", "MonoToutThyristors"};
    const QStringList png = {"--png", "@out.png"};

    QTest::newRow("unknown menu item") << QStringList{"--menu", "Foo"} + png << 2 << "'Foo'";
    QTest::newRow("submenu title") << QStringList{"--menu", "RedMonophase"} + png << 2 << "'RedMonophase'";
    QTest::newRow("command, not a study") << QStringList{"--menu", "Quitte"} + png << 2 << "'Quitte'";
    QTest::newRow("unknown button") << thyristors + QStringList{"--press", "BPFoo"} + png << 2 << "'BPFoo'";
    QTest::newRow("no calculator in the window")
        << QStringList{"--menu", "InformationRedresseur", "--calc", "400"} + png << 2 << "'Calcul'";
    // BPPlus exists but is hidden in the diode bridge, so the run fails with 1 and not with the 2
    // of an unknown button.
    QTest::newRow("hidden button of the diode bridge")
        << QStringList{"--menu", "MonoDoubleNonCommande", "--press", "BPPlus"} + png << 1 << "'BPPlus'";
    QTest::newRow("button hidden by the later study")
        << thyristors + QStringList{"--press", "BPPlus", "--menu", "MonoDoubleNonCommande", "--press", "BPMoins"}
               + png
        << 1 << "'BPMoins'";
    QTest::newRow("missing directory") << thyristors + QStringList{"--png", "@missing/out.png"} << 1
                                       << "@missing/out.png";
    QTest::newRow("directory as output") << thyristors + QStringList{"--ops", "@"} << 1 << "@";
    // A good PNG output is requested before the bad state path, and the directory must still be
    // empty afterwards.
    QTest::newRow("one bad output, no other written")
        << thyristors + png + QStringList{"--state", "@missing/state.json"} << 1 << "@missing/state.json";
    QTest::newRow("scale zero") << thyristors + png + QStringList{"--scale", "0"} << 2 << "--scale";
    QTest::newRow("scale negative") << thyristors + png + QStringList{"--scale", "-2"} << 2 << "--scale";
    QTest::newRow("scale not a number") << thyristors + png + QStringList{"--scale", "big"} << 2 << "'big'";
    QTest::newRow("scale missing") << thyristors + png + QStringList{"--scale"} << 2 << "--scale";
    QTest::newRow("ticks without number") << thyristors + png + QStringList{"--ticks"} << 2 << "--ticks";
    QTest::newRow("ticks followed by an option") << thyristors + QStringList{"--ticks"} + png << 2 << "--ticks";
    QTest::newRow("ticks negative") << thyristors + QStringList{"--ticks", "-3"} + png << 2 << "'-3'";
    QTest::newRow("ticks huge") << thyristors + QStringList{"--ticks", "99999999999"} + png << 2 << "'99999999999'";
    // The rows place the limit at 100000 ticks in all: one more given alone is refused, and so is
    // a total that sums past the limit.
    QTest::newRow("ticks one beyond the limit") << thyristors + QStringList{"--ticks", "100001"} + png << 2
                                                << "'100001'";
    QTest::newRow("ticks adding up beyond the limit")
        << thyristors + QStringList{"--ticks", "100000", "--ticks", "1"} + png << 2 << "--ticks";
    QTest::newRow("ticks with a fraction") << thyristors + QStringList{"--ticks", "1.5"} + png << 2 << "'1.5'";
    QTest::newRow("scale enormous") << thyristors + png + QStringList{"--scale", "1e308"} << 2 << "'1e308'";
    // 10 is accepted in the scale rows above, while 10.5 is refused; 0.1 is the smallest accepted
    // scale, and 1e-300 is refused.
    QTest::newRow("scale beyond the limit") << thyristors + png + QStringList{"--scale", "10.5"} << 2 << "'10.5'";
    QTest::newRow("scale NaN") << thyristors + png + QStringList{"--scale", "nan"} << 2 << "'nan'";
    QTest::newRow("scale infinite") << thyristors + png + QStringList{"--scale", "inf"} << 2 << "'inf'";
    QTest::newRow("scale too small to draw") << thyristors + png + QStringList{"--scale", "1e-300"} << 2
                                             << "'1e-300'";
    QTest::newRow("same file twice") << thyristors + png + QStringList{"--svg", "@out.png"} << 2 << "two outputs";
    // "./sub/../out.png" resolves to the same file as "out.png", so outputs are compared by their
    // resolved path, even though "sub" does not exist.
    QTest::newRow("same file twice, spelt differently")
        << thyristors + png + QStringList{"--ops", "@./sub/../out.png"} << 2 << "two outputs";
    // Places that refuse a new file even to root.
    QTest::newRow("folder that is a regular file")
        << thyristors + QStringList{"--png", "/proc/version/out.png"} << 1 << "/proc/version/out.png";
    QTest::newRow("folder that takes no new file")
        << thyristors + QStringList{"--state", "/proc/kestrava-state.json"} << 1 << "/proc/kestrava-state.json";
    QTest::newRow("unknown option") << thyristors + QStringList{"--jpeg", "@out.jpg"} << 2 << "'--jpeg'";
    QTest::newRow("press before any menu") << QStringList{"--press", "BPPlus"} + thyristors + png << 2
                                           << "--press";
    // Outputs need a window to come from, so the message points to --menu.
    QTest::newRow("outputs without a window") << png << 2 << "--menu";
    QTest::newRow("unknown window") << thyristors + QStringList{"--window", "Fenetre"} + png << 2 << "'Fenetre'";
    QTest::newRow("window not opened yet") << thyristors + QStringList{"--window", "Tri"} + png << 2 << "'Tri'";
    QTest::newRow("window opened only later")
        << thyristors + QStringList{"--window", "Tri", "--menu", "TriToutThyristors"} + png << 2 << "'Tri'";
    QTest::newRow("window before any menu") << QStringList{"--window", "Mono"} + thyristors + png << 2
                                            << "--window";
    QTest::newRow("information window is not a study")
        << QStringList{"--menu", "InformationRedresseur", "--window", "Message"} + png << 2 << "'Message'";
    // With no arguments at all, the message points to --help.
    QTest::newRow("nothing asked") << QStringList{} << 2 << "--help";
}

void ExportTest::errorsStopWithOneLineAndNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, named);

    QTemporaryDir dir;
    const ToolRun run = runTool(arguments, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("kestrava-export: "), qPrintable(run.err));
    // The message must be exactly one line: it ends with a newline and contains no other.
    QVERIFY2(run.err.endsWith('\n') && run.err.count('\n') == 1, qPrintable(run.err));
    // '@' alone stands for the directory, and "@missing/out.png" for the path inside it, since the
    // tool reports the real path.
    const QString name = named.startsWith('@') ? dir.path() + (named.size() > 1 ? "/" + named.mid(1) : "") : named;
    QVERIFY2(run.err.contains(name), qPrintable(run.err));
    // Nothing written, not even a temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void ExportTest::failedRunKeepsAnOldFile()
{
    QTemporaryDir dir;
    {
        QFile old(dir.filePath("state.json"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old file is written and closed at the end of the block, before the tool runs.
        old.write("old");
    }
    // --state comes before the press that fails, since BPMoins is hidden in the diode bridge; the
    // state file must still not be replaced.
    const ToolRun run = runTool({"--menu", "MonoDoubleNonCommande", "--state", "@state.json", "--press", "BPMoins"},
                                dir.path());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(readFile(dir.filePath("state.json")), QByteArray("old"));
    // Only the old file remains, with no temporary file left next to it, hidden ones included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"state.json"});
}

void ExportTest::helpDocumentsEveryOption()
{
    QTemporaryDir dir;
    const ToolRun run = runTool({"--help"}, dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const char *option : {"--menu", "--window", "--press", "--ticks", "--calc", "--png", "--svg", "--pdf", "--ops",
                               "--state", "--scale", "--whole-window", "--list", "--help"})
        QVERIFY2(run.out.contains(QString::fromLatin1(option)), option);
    // Besides naming every option, the help must show an example command line for the three-phase
    // bridge.
    QVERIFY(run.out.contains("kestrava-export --menu TriToutThyristors"));
}

void ExportTest::versionIsTheProgramVersion()
{
    QTemporaryDir dir;
    for (const QString &option : {QStringLiteral("--version"), QStringLiteral("-V")}) {
        const ToolRun run = runTool({option}, dir.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        // The tool prints its own name, "kestrava-export", followed by the same version and
        // licence notice as kestrava.
        QCOMPARE(run.out,
                 QString("kestrava-export %1\n").arg(KestravaVersion) + QString::fromUtf8(KestravaLicenceNotice));
        QVERIFY(run.out.contains("\nLicense GPL-3.0-or-later: GNU GPL version 3 or later"));
    }
    QVERIFY(QString(KestravaVersion).contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
