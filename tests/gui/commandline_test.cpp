// `kestrava --help` and `kestrava --version` answer on the terminal and
// open no window; without them the program starts as it always did.
#include "app/commandline.h"
#include "core/licence.h"
#include "core/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

// Each answer is checked twice: in process, through answerCommandLine, kestravaHelpText,
// kestravaVersionText, commandLineError and startOptions, and as a child process started from
// KESTRAVA_BINARY_DIR. The child's output must be exactly the text those same functions return, so
// the wording is kept in one place and the binary is held to it.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutOpeningAWindow_data();
    void answersWithoutOpeningAWindow();
    void otherCommandLinesStartTheProgram();
    void helpListsOptionsAndKeys();
    void versionGivesCopyrightAndLicence();
    void zoomOption_data();
    void zoomOption();
    void wrongZoomIsAUsageError();
    void helpNamesTheZoom();
};

// Each option has a long and a short spelling with the same expected text, so the two spellings
// cannot drift apart. The version text is "kestrava", a space, the version and a newline, followed
// by the licence notice exactly as stored.
void CommandLineTest::answersWithoutOpeningAWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    const QString version = QString("kestrava %1\n").arg(KestravaVersion) + QString::fromUtf8(KestravaLicenceNotice);
    QTest::newRow("--version") << "--version" << version;
    QTest::newRow("-V") << "-V" << version;
    QTest::newRow("--help") << "--help" << kestravaHelpText();
    QTest::newRow("-h") << "-h" << kestravaHelpText();
}

// The test passes only when the built binary exits normally with status 0, prints exactly the
// expected text on standard output and prints nothing at all on standard error.
void CommandLineTest::answersWithoutOpeningAWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // A platform that does not exist: had the program created its
    // application object, it would have failed before printing anything.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    // With both display variables gone, the child finds no display server named in its environment
    // either, so the unknown platform above is its only choice.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess process;
    process.setProcessEnvironment(environment);
    // If KESTRAVA_BINARY_DIR is unset, the path becomes "/kestrava" and the process cannot start;
    // waitForFinished then returns false, so the row fails on the next check instead of testing
    // some other program.
    process.start(QString::fromLocal8Bit(qgetenv("KESTRAVA_BINARY_DIR")) + "/kestrava", {option});
    // The wait is at most thirty seconds, so a child that hangs fails the row instead of blocking
    // the whole run.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
}

// answerCommandLine returns false whenever the program must go on to start. The cases are no
// arguments, Qt's own "-platform offscreen" pair, and "--helpful", which only begins with
// "--help". That last case shows that options are matched as whole words, not as prefixes.
void CommandLineTest::otherCommandLinesStartTheProgram()
{
    QVERIFY(!answerCommandLine({}));
    QVERIFY(!answerCommandLine({"-platform", "offscreen"}));
    QVERIFY(!answerCommandLine({"--helpful"}));
}

// The help must open with the usage line and must name both options, the keys and the manual page
// of the export tool. The version must be three dot-separated numbers, such as 1.2.3, with nothing
// before or after.
void CommandLineTest::helpListsOptionsAndKeys()
{
    const QString help = kestravaHelpText();
    QVERIFY(help.startsWith("Usage: kestrava [OPTION]\n"));
    for (const char *expected : {"--help", "--version", "F10", "Tab", "Space", "kestrava-export(1)"})
        QVERIFY2(help.contains(QLatin1String(expected)), expected);
    QVERIFY(QString(KestravaVersion).contains(QRegularExpression("^\\d+\\.\\d+\\.\\d+$")));
}

void CommandLineTest::versionGivesCopyrightAndLicence()
{
    // GNU's layout, which help2man turns into the manual page's COPYRIGHT
    // section: the version alone on the first line, then the notice.
    const QStringList lines = kestravaVersionText().split('\n');
    // lines.value returns an empty string past the end of the list, so a version text that is too
    // short fails these comparisons instead of reading out of range.
    QCOMPARE(lines.value(0), QString("kestrava %1").arg(KestravaVersion));
    // The pattern needs a four-digit year beginning with 20, then one space, then a non-space
    // character where the holder's name begins.
    QVERIFY(lines.value(1).contains(QRegularExpression("^Copyright \\(C\\) 20\\d\\d \\S")));
    QVERIFY(lines.value(2).startsWith(
        "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."));
    QVERIFY(kestravaVersionText().contains("NO WARRANTY"));
    QVERIFY(kestravaVersionText().endsWith('\n'));
}

// A zoom of 0 in this column means that no --zoom was given. Error rows also carry 0, because
// their zoom is never read. The accepted values in these rows are multiples of 25 from 100 to 300.
// The values 130, 75 and 325 are refused, and so are a percent sign, a word, a missing value and
// an empty value.
void CommandLineTest::zoomOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("zoom"); // 0: none given
    QTest::addColumn<bool>("error");
    QTest::newRow("none") << QStringList{} << 0 << false;
    QTest::newRow("100") << QStringList{"--zoom", "100"} << 100 << false;
    QTest::newRow("300") << QStringList{"--zoom", "300"} << 300 << false;
    QTest::newRow("175 with =") << QStringList{"--zoom=175"} << 175 << false;
    QTest::newRow("among Qt's") << QStringList{"-platform", "offscreen", "--zoom", "225"} << 225 << false;
    // When --zoom is given twice, the last value wins: 150 and then 200 give 200.
    QTest::newRow("the last one") << QStringList{"--zoom", "150", "--zoom", "200"} << 200 << false;
    QTest::newRow("not a step") << QStringList{"--zoom", "130"} << 0 << true;
    QTest::newRow("below") << QStringList{"--zoom", "75"} << 0 << true;
    QTest::newRow("above") << QStringList{"--zoom", "325"} << 0 << true;
    QTest::newRow("a percent sign") << QStringList{"--zoom", "200%"} << 0 << true;
    QTest::newRow("a word") << QStringList{"--zoom", "grand"} << 0 << true;
    QTest::newRow("no value") << QStringList{"--zoom"} << 0 << true;
    QTest::newRow("empty with =") << QStringList{"--zoom="} << 0 << true;
}

// A valid command line must also be one that is not answered on the terminal, and startOptions
// must read the expected percent from it. An absent zoomPercent reads as 0 through value_or, which
// matches the "none" row.
void CommandLineTest::zoomOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, zoom);
    QFETCH(bool, error);
    // commandLineError returns a message only when the command line is wrong, so an error row ends
    // here with its check done.
    QCOMPARE(commandLineError(arguments).has_value(), error);
    if (error)
        return;
    QVERIFY(!answerCommandLine(arguments));
    const std::optional<int> given = startOptions(arguments).zoomPercent;
    QCOMPARE(given.value_or(0), zoom);
}

void CommandLineTest::wrongZoomIsAUsageError()
{
    // Said on the error output with status 2, before any window.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess process;
    process.setProcessEnvironment(environment);
    // The child gets the same environment as in the help test, so any attempt to open a window
    // would fail before the error message could be compared.
    process.start(QString::fromLocal8Bit(qgetenv("KESTRAVA_BINARY_DIR")) + "/kestrava", {"--zoom", "130"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QString());
    const QString said = QString::fromUtf8(process.readAllStandardError());
    // The child's standard error must be exactly the in-process message. The checks that follow
    // therefore pin down the wording of commandLineError itself: program prefix, quoted value,
    // allowed range and the closing hint.
    QCOMPARE(said, *commandLineError({"--zoom", "130"}));
    QVERIFY(said.startsWith("kestrava: --zoom"));
    QVERIFY(said.contains("'130'"));
    QVERIFY(said.contains("100 to 300"));
    QVERIFY(said.endsWith("Try 'kestrava --help' for more information.\n"));
    // Without a value, the same without a value to quote.
    const QString noValue = *commandLineError({"--zoom"});
    QVERIFY(noValue.startsWith("kestrava: --zoom needs a value"));
    QVERIFY(noValue.contains("100 to 300"));
}

// The help must describe the zoom option, its three keyboard shortcuts and the settings file, and
// it must not contain the phrase "keeps no settings".
void CommandLineTest::helpNamesTheZoom()
{
    const QString help = kestravaHelpText();
    for (const char *expected : {"--zoom PERCENT", "Ctrl+Plus", "Ctrl+Minus", "Ctrl+0", "Kestrava.conf"})
        QVERIFY2(help.contains(QLatin1String(expected)), expected);
    QVERIFY(!help.contains("keeps no settings"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the in-process calls run without any GUI
// platform at all.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
