// The shell's data without any widget: the layouts of the splash, main,
// information and value windows, the main menu's tree and the information
// texts.
#include "layoutfaults.h"

#include "shell/credits.h"
#include "shell/debutlayout.h"
#include "shell/informationtexts.h"
#include "shell/mainmenu.h"
#include "shell/menulayout.h"
#include "shell/messagelayout.h"
#include "shell/valeurlayout.h"

#include <QtTest>

#include <set>

// Lets QFETCH carry a pointer to a layout in a data column.
Q_DECLARE_METATYPE(const WindowLayout *)

namespace {

// Joins the lines with '\n'. No lines give an empty QString, which is what a sound layout must
// produce.
QString joined(const std::vector<std::string> &lines)
{
    QStringList out;
    for (const std::string &line : lines)
        out << QString::fromStdString(line);
    return out.join('\n');
}

// Whether the bytes are well-formed UTF-8 (no Windows-1252 « or é left).
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence. Below 0x80 it is one byte, 110xxxxx is
        // two, 1110xxxx is three and 11110xxx is four. Anything else, such as a stray 10xxxxxx
        // byte, gives 0. For example, é in UTF-8 is C3 A9: C3 >> 5 is 6, so two bytes, and A9 >> 6
        // is 2, a continuation. In Windows-1252, é is the single byte E9. E9 >> 4 is 0xE, so three
        // bytes are expected, and the plain byte that follows fails the continuation check.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                   : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is rejected.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

// The line breaks of a text, run by run: how many "\r\n" in a row, and the
// lines before and after the run.
struct BreakRun {
    // The number of "\r\n" between two non-empty lines; empty lines in between add to it.
    int count = 0;
    std::string before;
    std::string after;
};

// Splits the text on "\r\n" and sets loneBreak if a lone "\r" or "\n" is left in any piece. It
// then makes one run for each non-empty line that has at least one break before it. For example,
// "\r\n\tA:\r\n\r\n\r\n\tB" splits into "", "\tA:", "", "", "\tB". That gives the runs {1, "",
// "\tA:"} and {3, "\tA:", "\tB"}. Breaks at the end of the text make no run.
std::vector<BreakRun> breakRuns(const std::string &text, bool &loneBreak)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Searching again from just past each "\r\n" makes "\r\n\r\n" produce an empty piece between
    // the two breaks.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    // Reset here, so the caller's starting value does not matter.
    loneBreak = false;
    for (const std::string &line : lines)
        if (line.find_first_of("\r\n") != std::string::npos)
            loneBreak = true;

    std::vector<BreakRun> runs;
    std::string before;
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            ++count; // a line break comes before every line but the first
        if (lines[i].empty())
            continue;
        // Text before the first break has count 0 and starts no run. It still becomes "before" for
        // the next run.
        if (count > 0)
            runs.push_back({count, before, lines[i]});
        before = lines[i];
        count = 0;
    }
    return runs;
}

} // namespace

class ShellTablesTest : public QObject {
    Q_OBJECT
private slots:
    void faultyTablesAreCaught_data();
    void faultyTablesAreCaught();
    void shellLayoutsAreSound_data();
    void shellLayoutsAreSound();
    void controlsTheWindowsUseAreThere_data();
    void controlsTheWindowsUseAreThere();
    void valueDialogTabsFromEntryToOkToAnnuler();
    void menuItemsComeAfterTheirMenu();
    void separatorsAreFoundByTheirNames();
    void converterMenusEndWithTheirInformations();
    void informationTextsKeepTheirLayout_data();
    void informationTextsKeepTheirLayout();
    void creditsAreTheProductAndFiveTitles();
};

// Each row holds a list of controls and the exact fault text expected. The "Essai." prefix is the
// name of the window that faultyTablesAreCaught builds around the list.
void ShellTablesTest::faultyTablesAreCaught_data()
{
    QTest::addColumn<std::vector<ControlRow>>("controls");
    QTest::addColumn<QString>("fault");
    const ControlRow frame{.name = "Frame1", .kind = ControlKind::Frame, .geometry = {0, 0, 100, 50}};
    const ControlRow button{.name = "OK", .kind = ControlKind::Button, .parent = "Frame1",
                             .geometry = {8, 8, 40, 20}, .text = "OK"};
    QTest::newRow("child before its frame") << std::vector{button, frame}
                                            << "Essai.OK: its parent Frame1 does not come before it";
    // A parent that does not exist at all gives the same message as one that comes too late.
    QTest::newRow("parent missing") << std::vector{button} << "Essai.OK: its parent Frame1 does not come before it";
    // A copy of the button, renamed and placed inside the button OK.
    ControlRow inButton = button;
    inButton.name = "Inner";
    inButton.parent = "OK";
    QTest::newRow("inside a button") << std::vector{frame, button, inButton}
                                     << "Essai.Inner: its parent OK holds no controls";
    QTest::newRow("named twice") << std::vector{frame, button, button} << "Essai.OK: named twice";
    ControlRow timer{.name = "Timer1", .kind = ControlKind::Timer};
    QTest::newRow("timer without interval") << std::vector{timer} << "Essai.Timer1: a timer without an interval";
    ControlRow tabbed = button;
    tabbed.tabStop = 48;
    QTest::newRow("tab stops on a button") << std::vector{frame, tabbed}
                                           << "Essai.OK: tab stops on a control that is not a text box";
    ControlRow defaultButton = button;
    defaultButton.defaultButton = true;
    // This fault names the window only, with no control.
    QTest::newRow("default button outside a dialog") << std::vector{frame, defaultButton}
                                                     << "Essai: a default button outside a dialog";
    ControlRow picture{.name = "Picture1", .kind = ControlKind::Picture, .geometry = {0, 0, 10, 10}};
    QTest::newRow("picture without its key") << std::vector{picture}
                                             << "Essai.Picture1: a picture control without a picture";
}

void ShellTablesTest::faultyTablesAreCaught()
{
    QFETCH(std::vector<ControlRow>, controls);
    QFETCH(QString, fault);
    // The whole joined list is compared, so the row's fault must be the only one the layout
    // yields.
    const WindowLayout layout{.name = "Essai", .width = 200, .height = 100, .controls = controls};
    QCOMPARE(joined(layoutFaults(layout)), fault);
}

void ShellTablesTest::shellLayoutsAreSound_data()
{
    QTest::addColumn<const WindowLayout *>("layout");
    QTest::newRow("Debut") << &DebutLayout;
    QTest::newRow("Menu") << &MenuLayout;
    QTest::newRow("Message") << &MessageLayout;
    QTest::newRow("Valeur") << &ValeurLayout;
}

void ShellTablesTest::shellLayoutsAreSound()
{
    QFETCH(const WindowLayout *, layout);
    // Each shipped shell layout yields no fault at all and has a caption.
    QCOMPARE(joined(layoutFaults(*layout)), QString());
    QVERIFY(!layout->caption.empty());
}

void ShellTablesTest::controlsTheWindowsUseAreThere_data()
{
    QTest::addColumn<const WindowLayout *>("layout");
    QTest::addColumn<QString>("control");
    // The kind travels as an int and is compared as an int.
    QTest::addColumn<int>("kind");
    QTest::newRow("splash text") << &DebutLayout << "TexteDebut" << int(ControlKind::DisplayBox);
    QTest::newRow("splash timer") << &DebutLayout << "Timer1" << int(ControlKind::Timer);
    QTest::newRow("credits' OK") << &DebutLayout << "OK" << int(ControlKind::Button);
    QTest::newRow("information text") << &MessageLayout << "Texte" << int(ControlKind::TextEdit);
    QTest::newRow("dialog prompt") << &ValeurLayout << "Texte" << int(ControlKind::Label);
    QTest::newRow("dialog entry") << &ValeurLayout << "TexteValeur" << int(ControlKind::LineEdit);
    QTest::newRow("dialog OK") << &ValeurLayout << "OK" << int(ControlKind::Button);
    QTest::newRow("dialog Annuler") << &ValeurLayout << "Annuler" << int(ControlKind::Button);
}

void ShellTablesTest::controlsTheWindowsUseAreThere()
{
    QFETCH(const WindowLayout *, layout);
    QFETCH(QString, control);
    QFETCH(int, kind);
    const ControlRow *row = layout->control(control.toStdString());
    // control() gives null for an unknown name, so the name is checked before the pointer is
    // dereferenced.
    QVERIFY2(row, qPrintable(control));
    QCOMPARE(int(row->kind), kind);
}

void ShellTablesTest::valueDialogTabsFromEntryToOkToAnnuler()
{
    // The builder makes the controls in table order, which is the tab order;
    // the frame and its prompt take no focus.
    std::vector<std::string_view> focusable;
    for (const ControlRow &row : ValeurLayout.controls)
        if (row.kind == ControlKind::LineEdit || row.kind == ControlKind::Button)
            focusable.push_back(row.name);
    QCOMPARE(focusable, (std::vector<std::string_view>{"TexteValeur", "OK", "Annuler"}));
    // ValeurLayout passes layoutFaults, so the default button on OK is allowed there.
    QVERIFY(ValeurLayout.control("OK")->defaultButton);
    QVERIFY(!ValeurLayout.control("Annuler")->defaultButton);
}

void ShellTablesTest::menuItemsComeAfterTheirMenu()
{
    // Walks the items in table order. A parent must already be in seen, which is what makes a menu
    // come before its items.
    const MenuTree &tree = mainMenu();
    std::set<std::string_view> seen;
    for (const MenuItem &item : tree.items()) {
        // string_view is not null-terminated, so the failure message is built as a QByteArray.
        const QByteArray name(item.name.data(), qsizetype(item.name.size()));
        QVERIFY2(!item.name.empty() && !item.caption.empty(), name);
        QVERIFY2(isUtf8(item.caption), name);
        // insert reports false for a name already seen, which is how a duplicate is caught.
        QVERIFY2(seen.insert(item.name).second, name + " twice");
        if (!item.parent.empty()) {
            QVERIFY2(seen.contains(item.parent), name + " before its menu");
            QVERIFY2(!tree.item(item.parent)->isSeparator(), name + " in a separator");
        }
        // The lookup must return the very element in the table, not a copy.
        QCOMPARE(tree.item(item.name), &item);
    }
    QCOMPARE(tree.item("Nothing"), nullptr);
    // One item that opens a submenu and one that does not.
    QVERIFY(tree.opensMenu("MonoDoubleCommande"));
    QVERIFY(!tree.opensMenu("Symetrique"));
}

void ShellTablesTest::separatorsAreFoundByTheirNames()
{
    // The main window finds separators by their "separ" names; no other item
    // may carry such a name, and a separator opens no menu.
    for (const MenuItem &item : mainMenu().items()) {
        const QByteArray name(item.name.data(), qsizetype(item.name.size()));
        // The comparison holds both ways: every separator has the "separ" prefix and only
        // separators have it.
        QCOMPARE(item.isSeparator(), item.name.starts_with("separ"));
        if (item.isSeparator()) {
            QVERIFY2(!item.parent.empty(), name);
            QVERIFY2(!mainMenu().opensMenu(item.name), name);
        }
    }
}

void ShellTablesTest::converterMenusEndWithTheirInformations()
{
    // Each title that opens a menu ends it with a separator and "Informations",
    // and the menu bar ends with the two titles that act at once.
    const MenuTree &tree = mainMenu();
    std::vector<std::string_view> titles;
    for (const MenuItem &item : tree.items())
        if (item.parent.empty())
            titles.push_back(item.name);
    // The top-level titles in menu-bar order.
    QCOMPARE(titles, (std::vector<std::string_view>{"Redresseur", "Gradateur", "Hacheur", "Onduleur", "Apropos",
                                                    "Quitte"}));
    for (std::string_view title : titles) {
        std::vector<const MenuItem *> items;
        for (const MenuItem &item : tree.items())
            if (item.parent == title)
                items.push_back(&item);
        if (title == "Apropos" || title == "Quitte") {
            QVERIFY(items.empty());
            continue;
        }
        // At least one entry, then the separator, then Informations.
        QVERIFY(items.size() >= 3);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QCOMPARE(items.back()->caption, std::string_view("Informations"));
        // For example, the title "Hacheur" must end with the item "InformationHacheur".
        QCOMPARE(items.back()->name, "Information" + std::string(title));
    }
}

void ShellTablesTest::informationTextsKeepTheirLayout_data()
{
    // The topic travels as an int and is turned back into its Kind in the test.
    QTest::addColumn<int>("topic");
    QTest::newRow("rectifiers") << int(InformationTopic::Rectifiers);
    QTest::newRow("AC controllers") << int(InformationTopic::AcControllers);
    QTest::newRow("choppers") << int(InformationTopic::Choppers);
    QTest::newRow("inverters") << int(InformationTopic::Inverters);
}

void ShellTablesTest::informationTextsKeepTheirLayout()
{
    // The text opens with a line break and a tab and its heading; a heading
    // is followed by three line breaks and a tab, paragraphs are separated by
    // two, and a later heading comes after four.
    QFETCH(int, topic);
    const InformationTopic information{InformationTopic::Kind(topic)};
    const std::string text = information.text();
    QVERIFY(isUtf8(text));
    QVERIFY(text.starts_with("\r\n\t"));
    // Each assignment holds at least one entry.
    for (const std::vector<std::string> &assignment : information.assignments())
        QVERIFY(!assignment.empty());

    bool loneBreak = false;
    const std::vector<BreakRun> runs = breakRuns(text, loneBreak);
    QVERIFY2(!loneBreak, "a line break that is not \\r\\n");
    QVERIFY(!runs.empty());
    // The opening "\r\n" makes the first run: count 1 with nothing before it.
    QCOMPARE(runs.front().count, 1);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const BreakRun &run = runs[i];
        const QByteArray where = QByteArray::fromStdString(run.after.substr(0, 40));
        QVERIFY2(run.after.starts_with("\t"), where);
        // Every line after a break starts with exactly one tab and has no other tab.
        QVERIFY2(run.after.find('\t', 1) == std::string::npos, where);
        const bool headingAfter = run.after.ends_with(":");
        const bool headingBefore = run.before.ends_with(":");
        if (i == 0) {
            QVERIFY2(headingAfter, where);
            continue;
        }
        // A heading is a line ending in ':'. A heading before the break is checked first, so a
        // heading followed by another heading needs 3 breaks; a break followed by a heading needs
        // 4, and otherwise 2.
        QCOMPARE(run.count, headingBefore ? 3 : headingAfter ? 4 : 2);
    }
}

void ShellTablesTest::creditsAreTheProductAndFiveTitles()
{
    // The credits line, the line announcing the other titles, one line per
    // title; every line written, with "\r\n" between them.
    const std::string credits(CreditsText);
    QVERIFY(isUtf8(credits));
    bool loneBreak = false;
    const std::vector<BreakRun> runs = breakRuns(credits, loneBreak);
    QVERIFY(!loneBreak);
    // Six runs of one break each join seven lines: the credits, the announcing line and five
    // titles.
    QCOMPARE(runs.size(), std::size_t(6));
    for (const BreakRun &run : runs)
        QCOMPARE(run.count, 1);
    // Checked separately, because a trailing break makes no run that breakRuns would report.
    QVERIFY(!credits.ends_with("\r\n"));
}

QTEST_MAIN(ShellTablesTest)
#include "shelltables_test.moc"
