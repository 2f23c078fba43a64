// kestrava-export's names, run as a process: a name it does not know is a
// one-line error that names the valid ones, and --list names every menu item
// that opens a window with the window and the title of its study, as the
// test's own program shows them.
#include "exporttool.h"

#include "app/kestrava.h"
#include "app/studies.h"
#include "ui/studyregistry.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The information texts are not among the registry's entries. They are added by hand wherever the
// tool is expected to name every item.
const QStringList InformationItems = {"InformationRedresseur", "InformationGradateur", "InformationHacheur",
                                      "InformationOnduleur"};

// Gives the study items in registry order.
QStringList studyItems()
{
    QStringList items;
    for (const StudyEntry &entry : studyRegistry().entries())
        items.append(entry.menuItem);
    return items;
}

// Several studies share a window, so each window is kept once, at its first occurrence.
QStringList studyWindows()
{
    QStringList windows;
    for (const StudyEntry &entry : studyRegistry().entries())
        if (!windows.contains(entry.window))
            windows.append(entry.window);
    return windows;
}

// A name stands in a message as a whole word.
bool names(const QString &message, const QString &name)
{
    // The name is escaped so its characters match literally. The \b on both sides keeps, for
    // example, "BPPlus" from being found inside "BPPlusx" or "BPPlusCouple".
    return message.contains(QRegularExpression("\\b" + QRegularExpression::escape(name) + "\\b"));
}

} // namespace

class ExportNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void unknownNameNamesTheValidOnes_data();
    void unknownNameNamesTheValidOnes();
    void listNamesEveryItemWithItsTitle();
    void listTakesNothingElse();

private:
    // The named buttons of the window a menu item opens, in the test's program.
    QStringList buttonsOf(const QString &item) const;

    std::unique_ptr<Kestrava> m_app;
};

void ExportNamesTest::initTestCase()
{
    QVERIFY2(QFileInfo(toolPath()).isExecutable(),
             qPrintable("build the kestrava-export target first: " + toolPath()));
    m_app = std::make_unique<Kestrava>();
    m_app->start();
    m_app->loadWindows();
}

// Unnamed buttons are skipped, and an unknown window gives an empty list. The test function's
// check on `valid` would then fail the row instead of passing it vacuously.
QStringList ExportNamesTest::buttonsOf(const QString &item) const
{
    QStringList buttons;
    if (QWidget *window = m_app->window(m_app->windowOfItem(item)))
        for (const QPushButton *button : window->findChildren<QPushButton *>())
            if (!button->objectName().isEmpty())
                buttons.append(button->objectName());
    return buttons;
}

void ExportNamesTest::unknownNameNamesTheValidOnes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QStringList>("valid");   // each named in the message
    QTest::addColumn<QStringList>("invalid"); // none named

    // Unknown items, submenus and commands must all be answered with the full list of studies and
    // information texts. The submenus, the commands and the other non-study entries in the
    // `invalid` column must never appear in it.
    const QStringList items = studyItems() + InformationItems;
    const QStringList png = {"--png", "@out.png"};
    QTest::newRow("unknown menu item") << QStringList{"--menu", "PontMixteX"} + png << "PontMixteX" << items
                                       << QStringList{"RedMonophase", "Quitte", "Apropos"};
    QTest::newRow("submenu") << QStringList{"--menu", "TriDoubleCommande"} + png << "TriDoubleCommande" << items
                             << QStringList{"Redresseur", "Gradateur"};
    QTest::newRow("command") << QStringList{"--menu", "Apropos"} + png << "Apropos" << items
                             << QStringList{"Quitte"};

    // A wrong button is answered with the buttons of the window the steps are on. Buttons that
    // exist only in other windows, listed as invalid, must not appear.
    const QStringList monoButtons = buttonsOf("MonoToutThyristors");
    QTest::newRow("button of the rectifier window")
        << QStringList{"--menu", "MonoToutThyristors", "--press", "BPPlusx"} + png << "BPPlusx" << monoButtons
        << QStringList{"Sens", "Freinage", "BPPlusCouple"};
    QTest::newRow("button of the chopper window")
        << QStringList{"--menu", "Serie", "--press", "Sens"} + png << "Sens" << buttonsOf("Serie")
        << QStringList{"BPPlusCouple"};
    // After --window Ondul, the valid buttons are those of the Tension study's window, the one
    // brought back.
    QTest::newRow("button of the window brought back")
        << QStringList{"--menu", "Tension", "--menu", "Monophase", "--window", "Ondul", "--press", "Freinage"} + png
        << "Freinage" << buttonsOf("Tension") << QStringList{"BPPlusBond"};
    // --calc on a window that has no calculator is reported as an unknown "Calcul".
    QTest::newRow("calculator of a window without one")
        << QStringList{"--menu", "TrainOnde", "--calc", "230"} + png << "Calcul" << buttonsOf("TrainOnde")
        << QStringList{"BPPlusBond"};
    // An unknown window is answered with the study windows only, never with the program's other
    // windows.
    QTest::newRow("unknown window") << QStringList{"--menu", "Serie", "--window", "Hacheur"} + png << "Hacheur"
                                    << studyWindows() << QStringList{"Message", "Menu", "Debut"};
}

void ExportNamesTest::unknownNameNamesTheValidOnes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, wrong);
    QFETCH(QStringList, valid);
    QFETCH(QStringList, invalid);
    QVERIFY(!valid.isEmpty());

    QTemporaryDir dir;
    const ToolRun run = runTool(arguments, dir.path());
    // Every unknown name is a usage error: exit code 2, and exactly one line on stderr.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith("kestrava-export: ") && run.err.count('\n') == 1, qPrintable(run.err));
    QVERIFY2(run.err.contains("'" + wrong + "'"), qPrintable(run.err));
    for (const QString &name : valid)
        QVERIFY2(names(run.err, name), qPrintable(name + " missing from: " + run.err));
    for (const QString &name : invalid)
        QVERIFY2(!names(run.err, name), qPrintable(name + " named in: " + run.err));
}

void ExportNamesTest::listNamesEveryItemWithItsTitle()
{
    QTemporaryDir dir;
    const ToolRun run = runTool({"--list"}, dir.path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    QStringList listed;
    // Each line has three columns: item, window, then the title. The title takes the rest of the
    // line and may contain spaces.
    static const QRegularExpression columns(QStringLiteral("^(\\S+) +(\\S+) +(\\S.*)$"));
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = columns.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const QString item = match.captured(1);
        listed.append(item);
        // The window and the title the item shows in the program.
        m_app->choose(item);
        // Information texts are listed with the Message window, not the window of a study.
        const QString window = item.startsWith("Information") ? QStringLiteral("Message") : m_app->windowOfItem(item);
        QCOMPARE(match.captured(2), window);
        QCOMPARE(match.captured(3), m_app->window(window)->windowTitle());
    }
    // Every study and information text once, in the menu's order: the
    // rectifiers' items first, the inverters' last.
    QStringList expected = studyItems() + InformationItems;
    // The sorted comparison checks that each item appears exactly once. The order is checked
    // separately: the first item, the last item, and the information texts before Monophase.
    QStringList sortedListed = listed;
    sortedListed.sort();
    expected.sort();
    QCOMPARE(sortedListed, expected);
    QCOMPARE(listed.first(), QStringLiteral("MonoDoubleNonCommande"));
    QCOMPARE(listed.last(), QStringLiteral("InformationOnduleur"));
    QVERIFY(listed.indexOf("InformationRedresseur") < listed.indexOf("Monophase"));
}

// --list combined with other options is a usage error, and nothing is written to stdout.
void ExportNamesTest::listTakesNothingElse()
{
    QTemporaryDir dir;
    const ToolRun run = runTool({"--list", "--menu", "Serie", "--png", "@out.png"}, dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--list"), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

QTEST_MAIN(ExportNamesTest)
#include "exportnames_test.moc"
