// `kestrava --help` and `kestrava --version` answer on the terminal and
// open no window; without them the program starts as it always did.
#include "app/commandline.h"
#include "core/licence.h"
#include "core/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QtTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutOpeningAWindow_data();
    void answersWithoutOpeningAWindow();
    void otherCommandLinesStartTheProgram();
    void helpListsOptionsAndKeys();
    void versionGivesCopyrightAndLicence();
};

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

void CommandLineTest::answersWithoutOpeningAWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // A platform that does not exist: had the program created its
    // application object, it would have failed before printing anything.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(qgetenv("KESTRAVA_BINARY_DIR")) + "/kestrava", {option});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
}

void CommandLineTest::otherCommandLinesStartTheProgram()
{
    QVERIFY(!answerCommandLine({}));
    QVERIFY(!answerCommandLine({"-platform", "offscreen"}));
    QVERIFY(!answerCommandLine({"--helpful"}));
}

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
    QCOMPARE(lines.value(0), QString("kestrava %1").arg(KestravaVersion));
    QVERIFY(lines.value(1).contains(QRegularExpression("^Copyright \\(C\\) 20\\d\\d \\S")));
    QVERIFY(lines.value(2).startsWith(
        "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>."));
    QVERIFY(kestravaVersionText().contains("NO WARRANTY"));
    QVERIFY(kestravaVersionText().endsWith('\n'));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
