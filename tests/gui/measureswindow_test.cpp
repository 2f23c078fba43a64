// The Mesures window of the real study windows: opened from the oscillogram
// area's context menu (right click, menu key) and by Ctrl+M; its table shows
// measureStudy's values in volts and amperes for the reference values set,
// follows every press and braking tick, and each study window keeps its own.
#include "studyfixture.h"

#include "core/sharedstate.h"
#include "measures/studymeasures.h"
#include "ui/measureswindow.h"
#include "ui/oscillogrammenu.h"
#include "ui/harmonicbarsview.h"
#include "ui/studyface.h"

#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

namespace {


// Finds the Mesures entry by its caption among the actions of the oscillogram menu, returning null
// when it is absent.
QAction *measuresEntry(StudyFace &face)
{
    for (QAction *action : OscillogramMenu::of(&face).menu()->actions())
        if (action->text() == MeasuresWindow::entryCaption())
            return action;
    return nullptr;
}

// Rows are found by the text of their vertical header, so the order of traces does not matter; −1
// means no such trace.
int rowOf(const QTableWidget *table, const QString &trace)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->verticalHeaderItem(row) && table->verticalHeaderItem(row)->text() == trace)
            return row;
    return -1;
}

// Returns NaN when the trace or the cell is missing, and near() is false for NaN, so such a check
// fails.
double cell(const MeasuresWindow &window, const QString &trace, MeasuresWindow::Column column, int role)
{
    const int row = rowOf(window.table(), trace);
    if (row < 0 || !window.table()->item(row, column))
        return std::nan("");
    // Each cell stores its numbers under separate roles, the physical value and the per-unit
    // value, apart from the text it shows.
    return window.table()->item(row, column)->data(role).toDouble();
}

// Returns null when no trace has that name.
const TraceMeasures *traceOf(const StudyMeasures &measures, const std::string &name)
{
    for (const TraceMeasures &trace : measures.traces)
        if (trace.name == name)
            return &trace;
    return nullptr;
}

// Relative tolerance of 1e-9 of |b| when |b| is above 1, and absolute 1e-9 below: for b = 360 the
// allowed gap is 3.6e-7, for b = 0.5 it is 1e-9.
bool near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); }

// Looks through the draw operations recorded for the bar chart for a text operation that contains
// the wanted words.
bool surfaceHasText(const HarmonicBarsView *view, const QString &wanted)
{
    for (const DrawOp &op : view->surface().operations())
        if (op.kind == DrawOp::Kind::Text && QString::fromStdString(op.text).contains(wanted))
            return true;
    return false;
}

// Used before keys are sent, so they reach this window and not one that opened later.
void makeActive(QWidget &window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// init and cleanup run around every test function and every data row, so each one starts with its
// own fixture and its own windows.
class MeasuresWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_fixture = std::make_unique<StudyFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void rightClickOnTheOscillogramsOpensIt();
    void menuKeyAndShortcutOpenIt();
    void tableFollowsEveryPress();
    void referenceValueScalesTheVolts();
    void referenceValuesTheStudyNeeds_data();
    void referenceValuesTheStudyNeeds();
    void brakingTickUpdatesIt();
    void studyWindowsKeepSeparateWindows();
    void chosenTraceIsCharted();
    void supplySideOfTheRectifiers();
    void studyWithoutModelAtItsSetting();
    void screenReadersReadTheTable();

private:
    // Owning the fixture through a pointer lets cleanup destroy all windows before the next test
    // builds new ones.
    std::unique_ptr<StudyFixture> m_fixture;
};

void MeasuresWindowTest::rightClickOnTheOscillogramsOpensIt()
{
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowExposed(&mono));
    QMenu *menu = OscillogramMenu::of(&mono).menu();
    QVERIFY(!menu->isVisible());

    // Clicks through the window system, as the desktop sends them: a right
    // click on a button is not on the oscillograms.
    QWidget *button = mono.control("BPPlus");
    // The click is sent to the native window at window coordinates, mapped from the button's
    // centre, so Qt routes it as it would a real click.
    QTest::mouseClick(mono.windowHandle(), Qt::RightButton, {}, button->mapTo(&mono, button->rect().center()));
    // Nothing is expected to open, so the test waits a moment and then checks that the menu stayed
    // hidden.
    QTest::qWait(50);
    QVERIFY(!menu->isVisible());

    auto *area = mono.control("Label1");
    QVERIFY(area);
    QTest::mouseClick(mono.windowHandle(), Qt::RightButton, {}, area->mapTo(&mono, area->rect().center()));
    // The popup opens as events are processed, so the check polls until it is visible.
    QTRY_VERIFY(menu->isVisible());
    QAction *entry = measuresEntry(mono);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    entry->trigger();
    // Triggering an action does not close the popup, so it is closed here before the Mesures
    // window is used.
    menu->close();

    MeasuresWindow &measures = MeasuresWindow::of(mono);
    QTRY_VERIFY(measures.isVisible());
    QVERIFY(measures.windowTitle().contains(mono.caption()));
    // The single-phase thyristor bridge has five traces, one row each.
    QCOMPARE(measures.table()->rowCount(), 5);
    // The study window's own captions are untouched.
    QCOMPARE(mono.caption(), QStringLiteral("Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)"));

    // Escape closes it, and the study window stays.
    makeActive(measures);
    // Escape goes to the table, which has the focus in the now active Mesures window.
    QTest::keyClick(measures.table(), Qt::Key_Escape);
    QTRY_VERIFY(!measures.isVisible());
    QVERIFY(mono.isVisible());
}

void MeasuresWindowTest::menuKeyAndShortcutOpenIt()
{
    auto &tri = m_fixture->open<StudyFace>("TriToutThyristors");
    makeActive(tri);
    QMenu *menu = OscillogramMenu::of(&tri).menu();
    QWidget *focus = tri.focusWidget() ? tri.focusWidget() : &tri;
    // Key_Menu is the keyboard's context menu key; it opens the same oscillogram menu as the right
    // click.
    QTest::keyClick(focus, Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    // Closing the popup may leave another window active, so the study window is activated again
    // before Ctrl+M.
    makeActive(tri);
    MeasuresWindow &measures = MeasuresWindow::of(tri);
    QVERIFY(!measures.isVisible());
    QTest::keyClick(tri.focusWidget() ? tri.focusWidget() : &tri, Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(measures.isVisible());
    // The three-phase bridge has ten traces.
    QCOMPARE(measures.table()->rowCount(), 10);
}

void MeasuresWindowTest::tableFollowsEveryPress()
{
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    MeasuresWindow &window = MeasuresWindow::of(mono);
    window.open();
    // The reference voltage is read once; the presses below do not change it.
    const double volts = window.values().volts;

    for (int press = 0; press < 3; ++press) {
        // The expected values are computed again from the study's current state on each pass, so
        // they follow each press.
        const StudyMeasures expected = *measureStudy("MonoToutThyristors", mono.state());
        const TraceMeasures &uc = *traceOf(expected, "Uc");
        // Physical value = per-unit value × reference volts, and the per-unit role holds the
        // per-unit value unchanged.
        QVERIFY(near(cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole), uc.quantities.mean * volts));
        QVERIFY(near(cell(window, "Uc", MeasuresWindow::Rms, MeasuresWindow::PhysicalRole), uc.quantities.rms * volts));
        QVERIFY(near(cell(window, "Uc", MeasuresWindow::Rms, MeasuresWindow::PerUnitRole), uc.quantities.rms));
        const double before = cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole);
        QVERIFY(StudyFixture::click(mono, "BPPlus"));
        // Each BPPlus raises the delay by 10 (90 to 100 to 110 to 120), and each time the mean of
        // Uc must drop.
        QVERIFY(cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole) < before);
    }
    // The text shows the value in volts, and the per-unit value beside.
    const int row = rowOf(window.table(), "Uc");
    const QString text = window.table()->item(row, MeasuresWindow::Mean)->text();
    const double mean = cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole);
    // The text shows the mean in the locale's number format with one decimal, followed by " V".
    QVERIFY2(text.contains(QLocale().toString(mean, 'f', 1) + " V"), qPrintable(text));
    QVERIFY2(text.contains("·V)"), qPrintable(text));
}

void MeasuresWindowTest::referenceValueScalesTheVolts()
{
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    MeasuresWindow &window = MeasuresWindow::of(mono);
    window.open();
    QVERIFY(window.voltsBox()->isVisible());
    QVERIFY(window.amperesBox()->isVisible()); // the load current Id
    const double mean = cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole);
    const double perUnit = cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PerUnitRole);
    const double current = cell(window, "i", MeasuresWindow::Rms, MeasuresWindow::PhysicalRole);
    // Halving the reference voltage halves the physical mean and leaves the per-unit value as it
    // was.
    window.voltsBox()->setValue(window.voltsBox()->value() / 2);
    QVERIFY(near(cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole), mean / 2));
    QCOMPARE(cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PerUnitRole), perUnit);
    // The smooth current is in units of Id, not of the voltage.
    QCOMPARE(cell(window, "i", MeasuresWindow::Rms, MeasuresWindow::PhysicalRole), current);
    // Only the current reference scales the load current: three times Id gives three times the
    // reading.
    window.amperesBox()->setValue(window.amperesBox()->value() * 3);
    QVERIFY(near(cell(window, "i", MeasuresWindow::Rms, MeasuresWindow::PhysicalRole), current * 3));

    // The AC controller's currents are V/R: the resistance and the voltage both scale them.
    auto &grad = m_fixture->open<StudyFace>("Monophase");
    MeasuresWindow &controller = MeasuresWindow::of(grad);
    controller.open();
    QVERIFY(controller.ohmsBox()->isVisible());
    QVERIFY(!controller.amperesBox()->isVisible());
    const double i = cell(controller, "i", MeasuresWindow::Rms, MeasuresWindow::PhysicalRole);
    const double iPerUnit = cell(controller, "i", MeasuresWindow::Rms, MeasuresWindow::PerUnitRole);
    // Current = per-unit × V / R; for example, if V is 230 and R is 10, a per-unit 0.5 reads 11.5.
    QVERIFY(near(i, iPerUnit * controller.values().volts / controller.values().ohms));
    controller.ohmsBox()->setValue(controller.ohmsBox()->value() * 2);
    // Doubling the resistance halves the current.
    QVERIFY(near(cell(controller, "i", MeasuresWindow::Rms, MeasuresWindow::PhysicalRole), i / 2));
}

// An empty caption stands for a hidden box; ohms is only whether the resistance box is shown.
void MeasuresWindowTest::referenceValuesTheStudyNeeds_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("volts");   // the caption of the voltage asked for, empty: none
    QTest::addColumn<QString>("amperes"); // the same for the current
    QTest::addColumn<bool>("ohms");
    QTest::newRow("rectifier") << "TriSimpleCommande" << "Tension efficace du réseau V :"
                               << "Courant moyen de charge Id :" << false;
    QTest::newRow("AC controller") << "Triphase" << "Tension efficace du réseau V :" << "" << true;
    QTest::newRow("burst firing") << "TrainOnde" << "Tension efficace du réseau V :" << "" << true;
    QTest::newRow("series chopper") << "Serie" << "Tension continue E :" << "Courant moyen du moteur Im :" << false;
    QTest::newRow("parallel chopper") << "Parallele" << "Tension continue E :" << "Courant moyen du moteur Im :"
                                      << false;
    QTest::newRow("reversible chopper") << "Reversible" << "Tension continue E :" << "Courant du moteur I0 :" << false;
    QTest::newRow("voltage inverter") << "Tension" << "Tension continue E :" << "" << false;
    QTest::newRow("current inverter") << "Courant" << "" << "Courant de ligne I :" << false;
}

void MeasuresWindowTest::referenceValuesTheStudyNeeds()
{
    QFETCH(QString, item);
    QFETCH(QString, volts);
    QFETCH(QString, amperes);
    QFETCH(bool, ohms);
    auto &face = m_fixture->open<StudyFace>(item);
    MeasuresWindow &window = MeasuresWindow::of(face);
    window.open();
    // Finds the label attached to the box as its buddy; a hidden label and a missing label both
    // give an empty string, matching the empty caption of the row.
    const auto captionOf = [&](QWidget *box) {
        for (QLabel *label : window.findChildren<QLabel *>())
            if (label->buddy() == box)
                return label->isVisible() ? label->text() : QString();
        return QString();
    };
    QCOMPARE(window.voltsBox()->isVisible(), !volts.isEmpty());
    QCOMPARE(captionOf(window.voltsBox()), volts);
    QCOMPARE(window.amperesBox()->isVisible(), !amperes.isEmpty());
    QCOMPARE(captionOf(window.amperesBox()), amperes);
    QCOMPARE(window.ohmsBox()->isVisible(), ohms);
    // Every value the study has is in volts or amperes.
    for (int row = 0; row < window.table()->rowCount(); ++row)
        QVERIFY(std::isfinite(window.table()->item(row, MeasuresWindow::Rms)->data(MeasuresWindow::PhysicalRole).toDouble()));
}

void MeasuresWindowTest::brakingTickUpdatesIt()
{
    auto &hach = m_fixture->open<StudyFace>("Parallele");
    MeasuresWindow &window = MeasuresWindow::of(hach);
    window.open();
    QVERIFY(window.voltsBox()->isVisible()); // E
    // Freinage starts the braking ticks, each of which changes the setting on its own.
    QVERIFY(StudyFixture::click(hach, "Freinage"));
    const double start = hach.state().Reglage;
    // Read before the first tick, to show later that the table moved.
    const double meanAtStart = cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PerUnitRole);
    // Polls until at least one tick has changed the setting.
    QTRY_VERIFY(hach.state().Reglage != start);
    // Each tick measures again, within the tick: the table is the study's now.
    const StudyMeasures expected = *measureStudy("Parallele", hach.state());
    QVERIFY(near(cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PerUnitRole),
                 traceOf(expected, "Uc")->quantities.mean));
    QVERIFY(cell(window, "Uc", MeasuresWindow::Mean, MeasuresWindow::PerUnitRole) != meanAtStart);
}

void MeasuresWindowTest::studyWindowsKeepSeparateWindows()
{
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    auto &tri = m_fixture->open<StudyFace>("TriToutThyristors");
    MeasuresWindow &monoWindow = MeasuresWindow::of(mono);
    MeasuresWindow &triWindow = MeasuresWindow::of(tri);
    QVERIFY(&monoWindow != &triWindow);
    // A second call for the same study window returns the same Mesures window.
    QCOMPARE(&MeasuresWindow::of(mono), &monoWindow);
    monoWindow.open();
    triWindow.open();
    // Changing the single-phase reference to 400 leaves the three-phase window at its own 230.
    monoWindow.voltsBox()->setValue(400);
    QCOMPARE(triWindow.values().volts, 230.0);
    const double triMean = cell(triWindow, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole);
    QVERIFY(StudyFixture::click(mono, "BPPlus"));
    // A press in one study window leaves the other window's table unchanged.
    QCOMPARE(cell(triWindow, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole), triMean);
    QVERIFY(near(cell(monoWindow, "Uc", MeasuresWindow::Mean, MeasuresWindow::PhysicalRole),
                 traceOf(*measureStudy("MonoToutThyristors", mono.state()), "Uc")->quantities.mean * 400));
    // Another study of the same window: the window measures the new one.
    m_fixture->open<StudyFace>("MonoDoubleNonCommande");
    // The diode bridge's per-unit mean is 2√2/π ≈ 0.9003 of the RMS line voltage.
    QVERIFY(near(cell(monoWindow, "Uc", MeasuresWindow::Mean, MeasuresWindow::PerUnitRole), 2 * std::sqrt(2.0) / M_PI));
}

void MeasuresWindowTest::chosenTraceIsCharted()
{
    auto &mono = m_fixture->open<StudyFace>("MonoDoubleNonCommande");
    MeasuresWindow &window = MeasuresWindow::of(mono);
    window.open();
    // The chart starts on Uc, and the trace chooser and the chart title change together.
    QCOMPARE(window.traceChooser()->currentText(), "Uc");
    QVERIFY(surfaceHasText(window.bars(), "Harmoniques de Uc "));
    window.traceChooser()->setCurrentText("i");
    QVERIFY(surfaceHasText(window.bars(), "Harmoniques de i "));
    // Choosing a trace in the chooser also selects its row in the table.
    QCOMPARE(window.table()->currentRow(), rowOf(window.table(), "i"));
    // A screen reader reads the bars in words: the diode bridge's smooth line
    // current has the odd harmonics 1/n, the third at 33.3 %, the fifth at 20 %.
    const QString words = window.bars()->accessibleDescription();
    const QChar point = QLocale().decimalPoint().at(0);
    QVERIFY2(words.contains(QStringLiteral("rang 3 : 33") + point + "3 %"), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("rang 5 : 20") + point + "0 %"), qPrintable(words));
    // The even harmonics are zero, so no "rang 2" appears in the description.
    QVERIFY2(!words.contains("rang 2 :"), qPrintable(words));
    // 48.3 % is √(π²/8 − 1), the total harmonic distortion of the square line current; the decimal
    // point follows the locale.
    QVERIFY(surfaceHasText(window.bars(), "48" + QLocale().decimalPoint() + "3 %"));
    // Choosing a row of the table charts its trace too.
    window.table()->setCurrentCell(rowOf(window.table(), "V"), MeasuresWindow::Rms);
    QCOMPARE(window.traceChooser()->currentText(), "V");
    QVERIFY(surfaceHasText(window.bars(), "Harmoniques de V "));
    // The choice stays when the study is set up again.
    m_fixture->open<StudyFace>("MonoDoubleNonCommande");
    QCOMPARE(window.traceChooser()->currentText(), "V");
    QVERIFY(surfaceHasText(window.bars(), "Harmoniques de V "));
}

void MeasuresWindowTest::supplySideOfTheRectifiers()
{
    auto &mono = m_fixture->open<StudyFace>("MonoDoubleNonCommande");
    MeasuresWindow &window = MeasuresWindow::of(mono);
    window.open();
    auto *thd = window.findChild<QLabel *>("ThdLigne");
    auto *powerFactor = window.findChild<QLabel *>("FacteurPuissance");
    QVERIFY(thd && powerFactor);
    QVERIFY(thd->isVisible());
    QCOMPARE(thd->text(), "48" + QLocale().decimalPoint() + "3 %");
    // 0.900 is 2√2/π ≈ 0.9003 to three decimals.
    QCOMPARE(powerFactor->text(), "0" + QLocale().decimalPoint() + "900");

    // The choppers have no supply side.
    auto &hach = m_fixture->open<StudyFace>("Serie");
    MeasuresWindow &chopper = MeasuresWindow::of(hach);
    chopper.open();
    // The label still exists for choppers but is hidden.
    QVERIFY(!chopper.findChild<QLabel *>("ThdLigne")->isVisible());
}

void MeasuresWindowTest::studyWithoutModelAtItsSetting()
{
    // The PWM inverter stopped (0 %) has no reference period.
    auto &ondul = m_fixture->open<StudyFace>("MLI");
    MeasuresWindow &window = MeasuresWindow::of(ondul);
    window.open();
    QVERIFY(window.table()->rowCount() > 0);
    // At most 20 presses, stopping as soon as the setting reaches 0.
    for (int press = 0; press < 20 && ondul.state().Reglage > 0; ++press)
        QVERIFY(StudyFixture::click(ondul, "BPMoins"));
    QCOMPARE(ondul.state().Reglage, 0.0);
    // At 0 % the table is emptied, the PasDeMesure label is shown and the chart draws nothing.
    QCOMPARE(window.table()->rowCount(), 0);
    QVERIFY(window.findChild<QLabel *>("PasDeMesure")->isVisible());
    QVERIFY(window.bars()->surface().operations().empty());
    // A single press up brings back the rows and hides the label.
    QVERIFY(StudyFixture::click(ondul, "BPPlus"));
    QVERIFY(window.table()->rowCount() > 0);
    QVERIFY(!window.findChild<QLabel *>("PasDeMesure")->isVisible());
}

void MeasuresWindowTest::screenReadersReadTheTable()
{
    auto &mono = m_fixture->open<StudyFace>("MonoToutThyristors");
    MeasuresWindow &window = MeasuresWindow::of(mono);
    window.open();
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window.table());
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), "Mesures des courbes");
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    // The accessible table has the same five rows as the widget.
    QCOMPARE(cells->rowCount(), 5);
    const int row = rowOf(window.table(), "Uc");
    QAccessibleInterface *rms = cells->cellAt(row, MeasuresWindow::Rms);
    QVERIFY(rms);
    // A screen reader reads the same text as the cell, unit included.
    QCOMPARE(rms->text(QAccessible::Name), window.table()->item(row, MeasuresWindow::Rms)->text());
    QVERIFY(rms->text(QAccessible::Name).contains(" V"));
    // The cell's headers name the trace and the quantity.
    QAccessibleTableCellInterface *rmsCell = rms->tableCellInterface();
    QVERIFY(rmsCell);
    // value(0) gives null when a list is empty, which the next check catches.
    QAccessibleInterface *rowHeader = rmsCell->rowHeaderCells().value(0);
    QAccessibleInterface *columnHeader = rmsCell->columnHeaderCells().value(0);
    QVERIFY(rowHeader && columnHeader);
    // Qt makes the header cells anew at each call and hands them over, as a
    // screen reader's bridge does: the accessibility cache takes them, so
    // that they go with the table.
    QAccessible::registerAccessibleInterface(rowHeader);
    QAccessible::registerAccessibleInterface(columnHeader);
    QCOMPARE(rowHeader->text(QAccessible::Name), "Uc");
    QCOMPARE(columnHeader->text(QAccessible::Name), "Efficace");
    // The spin box's accessible name is its label's caption without the " :".
    QCOMPARE(QAccessible::queryAccessibleInterface(window.voltsBox())->text(QAccessible::Name),
             "Tension efficace du réseau V");
}

// Creates the QApplication and runs every slot of MeasuresWindowTest.
QTEST_MAIN(MeasuresWindowTest)
#include "measureswindow_test.moc"
