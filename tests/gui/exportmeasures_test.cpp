// kestrava-export's measurement outputs, run as a process: --measures (JSON
// or CSV by the file's extension) and --samples describe the study of the
// last --menu or --window at its setting, as the same steps give it here;
// a window without a model and a wrong extension are errors that write
// nothing.
#include "exporttool.h"

#include "app/kestrava.h"
#include "core/sharedstate.h"
#include "measures/measureswriter.h"
#include "measures/studymeasures.h"
#include "ui/studyface.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Concatenates `times` copies of the arguments. For example, repeated({"--press", "BPMoins"}, 3)
// gives six strings, which is three presses. A count of zero or less gives an empty list.
QStringList repeated(const QStringList &arguments, int times)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << arguments;
    return out;
}

// Returns the first entry of the "traces" array whose "name" matches, or an empty object. From an
// empty object "mean" reads as 0, so a missing trace fails the ratio checks below instead of
// crashing.
QJsonObject traceOf(const QJsonObject &measures, const QString &name)
{
    for (const QJsonValue &trace : measures["traces"].toArray())
        if (trace.toObject()["name"].toString() == name)
            return trace.toObject();
    return {};
}

} // namespace

class ExportMeasuresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void measuresOfTheWindowAtItsSetting_data();
    void measuresOfTheWindowAtItsSetting();
    void closedFormsThroughTheTool();
    void measuresFollowTheBrakingTicks();
    void errorsWriteNothing_data();
    void errorsWriteNothing();
    void helpDocumentsTheMeasurements();

private:
    std::unique_ptr<Kestrava> m_app;
};

// The tool must be built before anything runs. The in-process program is started once here and
// shared by every test function, which replay their steps on it through driveHere, so this must
// come first.
void ExportMeasuresTest::initTestCase()
{
    QVERIFY2(QFileInfo(toolPath()).isExecutable(),
             qPrintable("build the kestrava-export target first: " + toolPath()));
    m_app = std::make_unique<Kestrava>();
    m_app->start();
    m_app->loadWindows();
}

// Each row pairs the steps given to the tool with the menu item whose study must end up measured.
// That item is the last one chosen, even when several studies share a window.
void ExportMeasuresTest::measuresOfTheWindowAtItsSetting_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("item"); // the study described
    QTest::newRow("thyristor bridge at 60") << QStringList{"--menu", "MonoToutThyristors"} +
                                                   repeated({"--press", "BPMoins"}, 3)
                                            << "MonoToutThyristors";
    // Two studies of one window: the last menu item is the one measured.
    QTest::newRow("diode bridge, then thyristors")
        << QStringList{"--menu", "MonoDoubleNonCommande", "--menu", "MonoToutThyristors", "--press", "BPPlus"}
        << "MonoToutThyristors";
    QTest::newRow("six-thyristor bridge") << QStringList{"--menu", "TriToutThyristors", "--press", "BPMoins"}
                                          << "TriToutThyristors";
    QTest::newRow("three-phase controller") << QStringList{"--menu", "Triphase", "--press", "BPPlus"} << "Triphase";
    QTest::newRow("series chopper, no frequency") << QStringList{"--menu", "Serie", "--press", "BPMoins"} << "Serie";
    QTest::newRow("voltage inverter, direction 2")
        << QStringList{"--menu", "Tension", "--press", "Sens", "--press", "BPMoins"} << "Tension";
}

// The tool writes four files in one run. The same steps are then replayed on the in-process
// windows, and the expected bytes are rebuilt from that window's state with the same writers. Any
// difference in setting or formatting shows up as a byte mismatch.
void ExportMeasuresTest::measuresOfTheWindowAtItsSetting()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, item);
    QTemporaryDir dir;
    const ToolRun run = runTool(steps + QStringList{"--measures", "@m.json", "--measures", "@m.csv", "--samples",
                                                    "@samples.csv", "--state", "@state.json"},
                                dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    // The same steps here, on the program's own windows.
    auto *face = qobject_cast<StudyFace *>(driveHere(*m_app, steps));
    QVERIFY(face);
    QCOMPARE(QString::fromStdString(face->study().menuItem()), item);
    // An empty optional means the item has no measures, and the test stops here.
    const std::optional<StudyMeasures> measures = measureStudy(item.toStdString(), face->state());
    QVERIFY(measures);
    QCOMPARE(readFile(dir.filePath("m.json")), QByteArray::fromStdString(MeasuresFile::json(*measures)));
    QCOMPARE(readFile(dir.filePath("m.csv")), QByteArray::fromStdString(MeasuresFile::csv(*measures)));
    const std::optional<StudyModel> model = studyModel(item.toStdString(), face->state());
    QCOMPARE(readFile(dir.filePath("samples.csv")), QByteArray::fromStdString(MeasuresFile::samplesCsv(*model)));

    // The setting measured is the window's, as its own state says.
    const QJsonObject document = QJsonDocument::fromJson(readFile(dir.filePath("m.json"))).object();
    QCOMPARE(document["study"].toString(), item);
    // The Reglage in the tool's state file must equal the in-process window's. This shows both
    // sides reached the same setting, not just the same study.
    QCOMPARE(readState(dir.filePath("state.json"))["settings"].toObject()["Reglage"].toDouble(), face->state().Reglage);
    const QByteArray samples = readFile(dir.filePath("samples.csv"));
    // 3602 newlines are one header line plus 3601 sample rows, the count that --help documents.
    QCOMPARE(samples.count('\n'), 3602);
    // The series chopper's time column is in periods; every other study's is in milliseconds.
    QVERIFY(samples.startsWith(item == "Serie" ? "t (periods)," : "t (ms),"));
}

void ExportMeasuresTest::closedFormsThroughTheTool()
{
    // The single-phase thyristor bridge at 60°: mean (2√2/π)·V·cos x; and
    // behind it, opened before, the three-phase bridge at 30°, brought back
    // with --window: mean (3√2/π)·U·cos x with U = √3·V, power factor (3/π)·cos x.
    QTemporaryDir dir;
    // The three-phase bridge is opened first and pressed six times, then the single-phase bridge
    // three times. A plain run therefore measures the single-phase study, and adding --window Tri
    // brings the earlier study back at its own setting.
    const QStringList steps = QStringList{"--menu", "TriToutThyristors"} + repeated({"--press", "BPMoins"}, 6) +
                              QStringList{"--menu", "MonoToutThyristors"} + repeated({"--press", "BPMoins"}, 3);
    const ToolRun mono = runTool(steps + QStringList{"--measures", "@mono.json"}, dir.path());
    QCOMPARE(mono.err, QString());
    QCOMPARE(mono.exitCode, 0);
    const ToolRun tri = runTool(steps + QStringList{"--window", "Tri", "--measures", "@tri.json"}, dir.path());
    QCOMPARE(tri.err, QString());
    QCOMPARE(tri.exitCode, 0);

    const QJsonObject single = QJsonDocument::fromJson(readFile(dir.filePath("mono.json"))).object();
    QCOMPARE(single["study"].toString(), "MonoToutThyristors");
    const double pi = std::numbers::pi;
    // The mean is compared per unit of V. For example, 2√2/π ≈ 0.9003 times cos 60° = 0.5 gives ≈
    // 0.4502, checked as a ratio within 0.1%.
    const double monoMean = 2 * std::sqrt(2.0) / pi * std::cos(pi / 3);
    QVERIFY(std::abs(traceOf(single, "Uc")["mean"].toDouble() / monoMean - 1) < 1e-3);

    const QJsonObject three = QJsonDocument::fromJson(readFile(dir.filePath("tri.json"))).object();
    QCOMPARE(three["study"].toString(), "TriToutThyristors");
    // For the three-phase mean, 3√2/π ≈ 1.3505 times √3 ≈ 1.7321 times cos 30° ≈ 0.8660 gives ≈
    // 2.0257.
    const double triMean = 3 * std::sqrt(2.0) / pi * std::sqrt(3.0) * std::cos(pi / 6);
    QVERIFY(std::abs(traceOf(three, "Uc")["mean"].toDouble() / triMean - 1) < 1e-3);
    // The power factor is 3/π ≈ 0.9549 times cos 30° ≈ 0.8660, which is about 0.827.
    const double powerFactor = 3 / pi * std::cos(pi / 6);
    QVERIFY(std::abs(three["supply"].toObject()["power_factor"].toDouble() / powerFactor - 1) < 1e-3);
    // The line-current THD is checked against a fixed value with an absolute tolerance, not as a
    // ratio.
    QVERIFY(std::abs(three["supply"].toObject()["line_current_thd"].toDouble() - 0.3108) < 1e-3);
    QCOMPARE(traceOf(three, "Uc")["harmonics"].toArray().size(), 50);
}

void ExportMeasuresTest::measuresFollowTheBrakingTicks()
{
    // The parallel chopper after 40 braking ticks: measured at the duty cycle
    // the braking has reached, not at its start.
    QTemporaryDir dir;
    const ToolRun run = runTool({"--menu", "Parallele", "--press", "Freinage", "--ticks", "40", "--state",
                                 "@state.json", "--measures", "@m.json"},
                                dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject settings = readState(dir.filePath("state.json"))["settings"].toObject();
    // The state is rebuilt from Pi and the Reglage read from the tool's state file. The byte
    // comparison below can only pass if the Parallele measures depend on no other field the tool's
    // run changed.
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = settings["Reglage"].toDouble();
    SharedState atStart = state;
    const ToolRun start = runTool({"--menu", "Parallele", "--press", "Freinage", "--state", "@start.json"}, dir.path());
    QCOMPARE(start.exitCode, 0);
    atStart.Reglage = readState(dir.filePath("start.json"))["settings"].toObject()["Reglage"].toDouble();
    // The setting must have moved during the 40 ticks. Otherwise the final inequality could not
    // tell ticked from unticked measures.
    QVERIFY(atStart.Reglage != state.Reglage);
    QCOMPARE(readFile(dir.filePath("m.json")),
             QByteArray::fromStdString(MeasuresFile::json(*measureStudy("Parallele", state))));
    // The measures at the two settings must differ. Only then does the matching m.json prove the
    // tool measured after the ticks.
    QVERIFY(MeasuresFile::json(*measureStudy("Parallele", state)) !=
            MeasuresFile::json(*measureStudy("Parallele", atStart)));
}

// Exit code 2 is for an extension the output does not accept, including none at all. Exit code 1
// is for an information text, which has no study to measure or sample.
void ExportMeasuresTest::errorsWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("named");
    QTest::newRow("measures to a text file") << QStringList{"--menu", "Serie", "--measures", "@m.txt"} << 2
                                             << "m.txt";
    QTest::newRow("measures without extension") << QStringList{"--menu", "Serie", "--measures", "@m"} << 2 << "m";
    QTest::newRow("samples to JSON") << QStringList{"--menu", "Serie", "--samples", "@s.json"} << 2 << "s.json";
    QTest::newRow("information text") << QStringList{"--menu", "InformationRedresseur", "--measures", "@m.json"}
                                      << 1 << "m.json";
    QTest::newRow("information text, samples")
        << QStringList{"--menu", "InformationHacheur", "--samples", "@s.csv", "--state", "@state.json"} << 1
        << "s.csv";
}

void ExportMeasuresTest::errorsWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const ToolRun run = runTool(arguments, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("kestrava-export: "), qPrintable(run.err));
    QVERIFY2(run.err.count('\n') == 1, qPrintable(run.err));
    // The message quotes the full path of the refused file, closing quote included.
    QVERIFY2(run.err.contains(dir.path() + "/" + named + "'"), qPrintable(run.err));
    if (exitCode == 1)
        QVERIFY2(run.err.contains("no study"), qPrintable(run.err));
    // The directory must stay empty. In the last row this means the --state file is not written
    // either, so an error leaves no output at all.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The help must name both options, their accepted extensions, the sample count, the time unit and
// the per-unit convention.
void ExportMeasuresTest::helpDocumentsTheMeasurements()
{
    QTemporaryDir dir;
    const ToolRun run = runTool({"--help"}, dir.path());
    QCOMPARE(run.exitCode, 0);
    for (const char *text : {"--measures FILE", "--samples FILE", ".json", ".csv", "3601", "t (ms)", "per-unit"})
        QVERIFY2(run.out.contains(QString::fromLatin1(text)), text);
}

QTEST_MAIN(ExportMeasuresTest)
#include "exportmeasures_test.moc"
