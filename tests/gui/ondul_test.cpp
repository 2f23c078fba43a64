// The inverter window driven through its menu entries and its real buttons:
// set-ups, speed, torque and direction, and printing.
#include "studyfixture.h"
#include "windowreading.h"

#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "inverters/desktop/ondul.h"
#include "inverters/onduldrawing.h"
#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/picture.h"

#include <QGroupBox>
#include <QMap>
#include <QtTest>

// Qt Test runs each private slot as a test, in declaration order; a slot ending in _data fills
// rows that the slot of the same name reads back with QFETCH, once per row.
class OndulTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test. CUPS clients read CUPS_SERVER to find their print server, so any
    // printer lookup made while the tests run is sent to this socket path instead of the system's
    // server.
    void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/kestrava-test.sock"); }

    void controlsAtTheirPlaces();
    void setUps_data();
    void setUps();
    void speedButtonsClampAndCarryTheVoltage_data();
    void speedButtonsClampAndCarryTheVoltage();
    void torqueButtonsClampAndLeaveTheFocus();
    void sensSwapsTheTracesAndTwiceGivesThePictureBack_data();
    void sensSwapsTheTracesAndTwiceGivesThePictureBack();
    void stoppedMotorAtZeroSpeed();
    void printingHidesTheButtonsAndRestoresThem_data();
    void printingHidesTheButtonsAndRestoresThem();
    void settingsStayInTheirWindow();
};

namespace {
// What Commentaire draws for the window's study and the given settings.
std::vector<DrawOp> drawingFor(const QString &caption, SharedState state)
{
    // Redraws on a recording canvas what the window should show, so a test can compare its
    // surface's operations with this list, order included. The voltage and current studies draw
    // their labels before the graph; the PWM study draws the graph alone.
    RecordingCanvas canvas;
    if (caption == Ondul::VoltageInverter) {
        OndulDrawing::VoltageLabels(canvas);
        OndulDrawing::GrapheTension(canvas, state);
    } else if (caption == Ondul::CurrentInverter) {
        OndulDrawing::CurrentLabels(canvas);
        OndulDrawing::GrapheCourant(canvas, state);
    } else {
        OndulDrawing::GrapheMLI(canvas, state);
    }
    return canvas.operations();
}

// findChild searches recursively, so buttons nested inside frames are found too; it gives null
// when no child has the name.
QPushButton *buttonOf(Ondul &ondul, const char *name) { return ondul.findChild<QPushButton *>(name); }

// Every named control and whether it is shown.
QMap<QString, bool> visibility(Ondul &ondul)
{
    // Widgets with no name are left out, as are names starting with "qt_", which Qt gives to its
    // own internal children. isVisibleTo(&ondul) asks for visibility relative to the window, so
    // the answer does not depend on whether the window itself is on screen.
    QMap<QString, bool> out;
    for (QWidget *w : ondul.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            out.insert(w->objectName(), w->isVisibleTo(&ondul));
    return out;
}
} // namespace

void OndulTest::controlsAtTheirPlaces()
{
    StudyFixture fixture;
    Ondul &ondul = fixture.open<Ondul>("Tension");
    // The window has a fixed size; the control geometries below are relative to each control's
    // parent.
    QCOMPARE(ondul.size(), QSize(629, 381));
    struct Place {
        const char *name;
        const char *parent;
        QRect geometry;
    };
    // The three schematics share one rectangle in Frame1, so the study decides which one shows.
    // FrameCouple sits inside Frame1 on top of that rectangle.
    const Place places[] = {
        {"Imprimer", "Ondul", {8, 8, 41, 33}},
        {"FrameVitesse", "Ondul", {56, 0, 121, 49}},
        {"BPMoins", "FrameVitesse", {8, 16, 25, 25}},
        {"BPPlus", "FrameVitesse", {88, 16, 25, 25}},
        {"Frame4", "FrameVitesse", {34, 16, 52, 25}},
        {"Frame1", "Ondul", {8, 56, 169, 321}},
        {"ImageOndTension", "Frame1", {8, 16, 150, 300}},
        {"ImageOndCourant", "Frame1", {8, 16, 150, 300}},
        {"ImageOndMLI", "Frame1", {8, 16, 150, 300}},
        {"FrameCouple", "Frame1", {40, 104, 105, 49}},
        {"BPMoinsCouple", "FrameCouple", {3, 16, 25, 25}},
        {"BPPlusCouple", "FrameCouple", {78, 16, 25, 25}},
        {"Frame5", "FrameCouple", {28, 16, 48, 25}},
        {"Sens", "Ondul", {128, 344, 41, 25}},
        {"Label1", "Ondul", {184, 8, 441, 369}},
    };
    for (const Place &place : places) {
        auto *control = ondul.findChild<QWidget *>(place.name);
        // QVERIFY2 ends the test here when a name is missing, so the dereferences below never see
        // null.
        QVERIFY2(control, place.name);
        QCOMPARE(control->parentWidget()->objectName(), QString::fromLatin1(place.parent));
        QCOMPARE(control->geometry(), place.geometry);
    }
    // The two display boxes are looked up by their own type, DisplayBox, rather than through the
    // table above.
    QCOMPARE(ondul.findChild<DisplayBox *>("TextVitesse")->parentWidget()->objectName(), QStringLiteral("Frame4"));
    QCOMPARE(ondul.findChild<DisplayBox *>("TextCouple")->parentWidget()->objectName(), QStringLiteral("Frame5"));
    QCOMPARE(ondul.frameVitesse()->title(), QStringLiteral("Réglage de la vitesse"));
    QCOMPARE(ondul.frameCouple()->title(), QStringLiteral("Réglage du couple"));
    QCOMPARE(ondul.sens()->text(), QStringLiteral("Sens"));
    QCOMPARE(ondul.sens()->toolTip(), QStringLiteral("Inversion du sens de rotation du moteur"));
    QCOMPARE(ondul.frameVitesse()->toolTip(), QStringLiteral("Réglage de la vitesse de rotation du moteur"));
    QCOMPARE(ondul.frameCouple()->toolTip(), QStringLiteral("Réglage du couple du moteur"));
    // The torque frame lies over the schematic; no control covers the buttons.
    auto *frame1 = ondul.findChild<QWidget *>("Frame1");
    // Qt keeps a widget's children in stacking order, last on top, so a higher index puts the
    // torque frame above the current schematic.
    QVERIFY(frame1->children().indexOf(ondul.frameCouple())
            > frame1->children().indexOf(ondul.schematic("ImageOndCourant")));
    for (QWidget *control : {static_cast<QWidget *>(ondul.imprimer()), static_cast<QWidget *>(ondul.sens()),
                             static_cast<QWidget *>(ondul.frameVitesse())})
        QCOMPARE(controlsCovering(ondul, control), QStringList());
}

// Each row gives the menu entry, the caption it must set, the single schematic left visible, and
// whether Sens and the torque frame are shown.
void OndulTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("schematic");
    QTest::addColumn<bool>("sens");
    QTest::addColumn<bool>("torque");
    QTest::newRow("voltage") << "Tension" << "Onduleur de tension" << "ImageOndTension" << true << false;
    QTest::newRow("current") << "Courant" << "Onduleur de courant" << "ImageOndCourant" << true << true;
    QTest::newRow("PWM") << "MLI" << QStringLiteral("Onduleur à modulation de largeur d'impulsion") << "ImageOndMLI"
                         << false << false;
}

void OndulTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, schematic);
    QFETCH(bool, sens);
    QFETCH(bool, torque);

    // The window is first left in a non-default state, so the checks below show that opening a
    // study resets it.
    StudyFixture fixture;
    // A current study left in direction 2, at another speed and torque.
    Ondul &ondul = fixture.open<Ondul>("Courant");
    QVERIFY(StudyFixture::click(ondul, "Sens"));
    QVERIFY(StudyFixture::click(ondul, "BPPlus", 3));
    QVERIFY(StudyFixture::click(ondul, "BPMoinsCouple", 2));
    QVERIFY(ondul.state().SensRotation);
    // Torque moves in steps of 5 from 25: two presses down give 25 - 10 = 15.
    QCOMPARE(ondul.state().AmplitudeCourant, 15);
    ondul.state().AmplitudeTension = 35;

    // The checks that follow go through the reference from the first open, so they pass only if
    // opening another entry reconfigures that same window.
    fixture.open<Ondul>(item);
    QVERIFY(ondul.isVisible());
    QCOMPARE(ondul.caption(), caption);
    QCOMPARE(visibleSchematics(ondul), QStringList{schematic});
    QCOMPARE(ondul.sens()->isVisibleTo(&ondul), sens);
    QCOMPARE(ondul.frameCouple()->isVisibleTo(&ondul), torque);
    QVERIFY(ondul.frameVitesse()->isVisibleTo(&ondul));

    const SharedState &ep = ondul.state();
    QCOMPARE(ep.Reglage, 50.0);
    QCOMPARE(ondul.textVitesse()->text(), QStringLiteral("50%"));
    QVERIFY(!ondul.textVitesse()->font().bold());
    // The study's amplitude back to 25, the other one left as it was.
    QCOMPARE(ep.AmplitudeTension, torque ? 35 : 25);
    QCOMPARE(ep.AmplitudeCourant, torque ? 25 : 15);
    // The torque display shows twice the current amplitude: 25 gives "50%", 15 gives "30%".
    QCOMPARE(ondul.textCouple()->text(), torque ? QStringLiteral("50%") : QStringLiteral("30%"));
    // Direction 1.
    QCOMPARE(ep.SensRotation, false);
    QCOMPARE(ep.Ordonnee1, 190);
    QCOMPARE(ep.Ordonnee2, 310);
    QVERIFY(ep.Couleur1 == Palette::Navy);
    QVERIFY(ep.Couleur2 == Palette::Green);
    QVERIFY(ep.Couleur3 == Palette::Maroon);
    // OrigineX is checked only for the voltage and current studies.
    if (item != "MLI")
        QCOMPARE(ep.OrigineX, 40.0);

    QVERIFY(ondul.surface().operations() == drawingFor(caption, ep));
    // After opening, the keyboard focus is on Imprimer.
    QCOMPARE(ondul.focusWidget(), ondul.imprimer());

    // The first press of Sens reverses the direction.
    if (sens) {
        QVERIFY(StudyFixture::click(ondul, "Sens"));
        QVERIFY(ondul.state().SensRotation);
        QCOMPARE(ondul.state().Ordonnee1, 310);
    } else {
        // Sens and the torque buttons are hidden in the PWM study, and the test expects click to
        // report false for them.
        QVERIFY(!StudyFixture::click(ondul, "Sens"));
        QVERIFY(!StudyFixture::click(ondul, "BPPlusCouple"));
    }
}

// Speed starts at 50 and moves 10 a press, held between 0 and 100. The voltage amplitude is half
// the speed: 3 up gives 80 and 40; 8 up would reach 130 and is held at 100, giving 50.
void OndulTest::speedButtonsClampAndCarryTheVoltage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("voltage");
    QTest::newRow("voltage, three up") << "Tension" << "BPPlus" << 3 << 80.0 << 40;
    QTest::newRow("voltage, up to 100 and beyond") << "Tension" << "BPPlus" << 8 << 100.0 << 50;
    QTest::newRow("voltage, down to 0 and beyond") << "Tension" << "BPMoins" << 7 << 0.0 << 0;
    QTest::newRow("voltage, one down") << "Tension" << "BPMoins" << 1 << 40.0 << 20;
    QTest::newRow("PWM, up to 100 and beyond") << "MLI" << "BPPlus" << 6 << 100.0 << 50;
    QTest::newRow("PWM, down to 0") << "MLI" << "BPMoins" << 5 << 0.0 << 0;
    // The current study leaves the voltage where the last study put it (25
    // from the voltage study opened first) and still moves it.
    QTest::newRow("current, one up") << "Courant" << "BPPlus" << 1 << 60.0 << 30;
    QTest::newRow("current, down to 0 and beyond") << "Courant" << "BPMoins" << 6 << 0.0 << 0;
}

void OndulTest::speedButtonsClampAndCarryTheVoltage()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(double, speed);
    QFETCH(int, voltage);

    StudyFixture fixture;
    // The voltage study is opened first so that the voltage amplitude is 25 before any other study
    // takes over the window.
    fixture.open<Ondul>("Tension");
    Ondul &ondul = fixture.open<Ondul>(item);
    // The current amplitude is recorded so the test can show the speed buttons leave it alone.
    const int torque = ondul.state().AmplitudeCourant;
    QVERIFY(StudyFixture::click(ondul, button, presses));
    QCOMPARE(ondul.state().Reglage, speed);
    QCOMPARE(ondul.state().AmplitudeTension, voltage);
    QCOMPARE(ondul.state().AmplitudeCourant, torque);
    // QString::number(80.0) gives "80", so the display reads "80%" with no decimals.
    QCOMPARE(ondul.textVitesse()->text(), QString::number(speed) + "%");
    QVERIFY(ondul.surface().operations() == drawingFor(ondul.caption(), ondul.state()));

    // The speed buttons put the focus on Imprimer.
    ondul.frameVitesse()->findChild<QPushButton *>("BPPlus")->setFocus();
    // qPrintable's buffer lasts only until the end of the full expression, which is long enough
    // for findChild.
    buttonOf(ondul, qPrintable(button))->click();
    QCOMPARE(ondul.focusWidget(), ondul.imprimer());
}

void OndulTest::torqueButtonsClampAndLeaveTheFocus()
{
    StudyFixture fixture;
    Ondul &ondul = fixture.open<Ondul>("Courant");
    // Torque steps by 5. Seven presses from 25 would reach 60 and are held at 50 ("100%"). Twelve
    // presses down would reach -10 and are held at 5, the lower bound ("10%"). One more press up
    // gives 10 ("20%").
    QCOMPARE(ondul.state().AmplitudeCourant, 25);
    QVERIFY(StudyFixture::click(ondul, "BPPlusCouple", 7));
    QCOMPARE(ondul.state().AmplitudeCourant, 50);
    QCOMPARE(ondul.textCouple()->text(), QStringLiteral("100%"));
    QVERIFY(ondul.surface().operations() == drawingFor(Ondul::CurrentInverter, ondul.state()));
    QVERIFY(StudyFixture::click(ondul, "BPMoinsCouple", 12));
    QCOMPARE(ondul.state().AmplitudeCourant, 5);
    QCOMPARE(ondul.textCouple()->text(), QStringLiteral("10%"));
    QVERIFY(StudyFixture::click(ondul, "BPPlusCouple"));
    QCOMPARE(ondul.textCouple()->text(), QStringLiteral("20%"));
    // The torque moves neither the speed nor the voltage.
    QCOMPARE(ondul.state().Reglage, 50.0);
    QCOMPARE(ondul.textVitesse()->text(), QStringLiteral("50%"));
    QVERIFY(ondul.surface().operations() == drawingFor(Ondul::CurrentInverter, ondul.state()));

    // The focus stays where it is.
    ondul.sens()->setFocus();
    buttonOf(ondul, "BPPlusCouple")->click();
    buttonOf(ondul, "BPMoinsCouple")->click();
    QCOMPARE(ondul.focusWidget(), ondul.sens());
    // ...while the speed and direction buttons take it to Imprimer.
    ondul.sens()->click();
    QCOMPARE(ondul.focusWidget(), ondul.imprimer());
}

void OndulTest::sensSwapsTheTracesAndTwiceGivesThePictureBack_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("voltage") << "Tension";
    QTest::newRow("current") << "Courant";
}

void OndulTest::sensSwapsTheTracesAndTwiceGivesThePictureBack()
{
    QFETCH(QString, item);
    StudyFixture fixture;
    Ondul &ondul = fixture.open<Ondul>(item);
    QVERIFY(StudyFixture::click(ondul, "BPPlus", 3)); // 80 %: half-pixel breakpoints
    // The direction 1 drawing at 80% is kept as the reference for the swap and for its reversal.
    const std::vector<DrawOp> direction1 = ondul.surface().operations();

    QVERIFY(StudyFixture::click(ondul, "Sens"));
    const SharedState &ep = ondul.state();
    QVERIFY(ep.SensRotation);
    // Sens swaps Ordonnee1 and Ordonnee2 (190 and 310) and swaps the second and third colours,
    // while Navy stays first.
    QCOMPARE(ep.Ordonnee1, 310);
    QCOMPARE(ep.Ordonnee2, 190);
    QVERIFY(ep.Couleur1 == Palette::Navy);
    QVERIFY(ep.Couleur2 == Palette::Maroon);
    QVERIFY(ep.Couleur3 == Palette::Green);
    const std::vector<DrawOp> direction2 = ondul.surface().operations();
    QVERIFY(direction2 == drawingFor(ondul.caption(), ep));
    QVERIFY(direction2 != direction1);
    // The labels do not move; the first trace does not change either.
    for (std::size_t k = 0; k < 9; ++k)
        QVERIFY(direction2[k] == direction1[k]);
    // Keeps only the Navy lines, the first trace, so the test can show that trace is drawn
    // identically in both directions.
    auto navy = [](const std::vector<DrawOp> &ops) {
        std::vector<DrawOp> out;
        for (const DrawOp &op : ops)
            if (op.colour == Palette::Navy && op.kind == DrawOp::Kind::Line)
                out.push_back(op);
        return out;
    };
    QVERIFY(navy(direction2) == navy(direction1));

    // A second press must give back state and drawing identical to direction 1.
    QVERIFY(StudyFixture::click(ondul, "Sens"));
    QVERIFY(!ondul.state().SensRotation);
    QCOMPARE(ondul.state().Ordonnee1, 190);
    QVERIFY(ondul.surface().operations() == direction1);
}

void OndulTest::stoppedMotorAtZeroSpeed()
{
    StudyFixture fixture;
    // One fixture serves both studies. Each open resets the speed to 50, so five presses down
    // reach 0 every time.
    for (const char *item : {"Tension", "Courant"}) {
        Ondul &ondul = fixture.open<Ondul>(item);
        QVERIFY(StudyFixture::click(ondul, "Sens"));
        QVERIFY(StudyFixture::click(ondul, "BPMoins", 5));
        QCOMPARE(ondul.textVitesse()->text(), QStringLiteral("0%"));
        // The last step drawn, T at 10 %, stays; three flat lines in fixed colours.
        QCOMPARE(ondul.state().OrigineX, 200.0);
        const std::vector<DrawOp> &ops = ondul.surface().operations();
        // At speed 0 the drawing is the 9 operations that lead it, then 6 more.
        QCOMPARE(ops.size(), std::size_t(9 + 6));
        // Sens was pressed, which swaps Green and Maroon in the state, yet these last two lines
        // stay Green at 190 and Maroon at 310, each running from x 205 to 615.
        QVERIFY(ops[13] == (DrawOp{DrawOp::Kind::Line, 205, 190, 615, 190, Palette::Green, {}}));
        QVERIFY(ops[14] == (DrawOp{DrawOp::Kind::Line, 205, 310, 615, 310, Palette::Maroon, {}}));
    }
}

void OndulTest::printingHidesTheButtonsAndRestoresThem_data()
{
    QTest::addColumn<QString>("item");
    // A name passes as hidden when it is missing from the captured map or mapped to false; a
    // printed name must be present and true.
    QTest::addColumn<QStringList>("hidden");  // hidden on the page
    QTest::addColumn<QStringList>("printed"); // on the page
    QTest::newRow("voltage") << "Tension" << QStringList{"Imprimer", "BPMoins", "BPPlus", "Sens", "FrameCouple"}
                             << QStringList{"FrameVitesse", "TextVitesse", "Frame1", "ImageOndTension", "Label1"};
    QTest::newRow("current") << "Courant"
                             << QStringList{"Imprimer", "BPMoins", "BPPlus", "Sens", "BPMoinsCouple", "BPPlusCouple"}
                             << QStringList{"FrameVitesse", "TextVitesse", "FrameCouple", "TextCouple",
                                            "ImageOndCourant", "Label1"};
    QTest::newRow("PWM") << "MLI" << QStringList{"Imprimer", "BPMoins", "BPPlus", "Sens", "FrameCouple"}
                         << QStringList{"FrameVitesse", "TextVitesse", "ImageOndMLI", "Label1"};
}

void OndulTest::printingHidesTheButtonsAndRestoresThem()
{
    QFETCH(QString, item);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, printed);
    StudyFixture fixture;
    Ondul &ondul = fixture.open<Ondul>(item);
    // The result is not checked because the press fails in the PWM study. In the other two studies
    // it leaves direction 2, so the restore check covers a non-default state.
    StudyFixture::click(ondul, "Sens");
    const QMap<QString, bool> before = visibility(ondul);
    const std::vector<DrawOp> drawing = ondul.surface().operations();
    int prints = 0;
    QMap<QString, bool> onThePage;
    // The hook receives the window being printed and records which controls were visible at that
    // moment. It captures locals by reference and is cleared before they go out of scope.
    StudyWindow::setPrintHook([&](QWidget *window) {
        ++prints;
        QCOMPARE(window, &ondul);
        onThePage = visibility(ondul);
    });
    // Focus is moved away from Imprimer, so the last check shows that printing puts it back.
    ondul.frameVitesse()->findChild<QPushButton *>("BPPlus")->setFocus();
    ondul.imprimer()->click();
    StudyWindow::setPrintHook(nullptr);

    QCOMPARE(prints, 1);
    // The default of true makes a name missing from the map count as shown, so the check fails for
    // it.
    for (const QString &name : hidden)
        QVERIFY2(!onThePage.value(name, true), qPrintable(name));
    for (const QString &name : printed)
        QVERIFY2(onThePage.value(name), qPrintable(name));
    // Everything as it was, Sens included (never shown in the PWM study).
    QCOMPARE(visibility(ondul), before);
    QCOMPARE(ondul.sens()->isVisibleTo(&ondul), item != "MLI");
    QVERIFY(ondul.surface().operations() == drawing);
    QCOMPARE(ondul.focusWidget(), ondul.imprimer());
}

void OndulTest::settingsStayInTheirWindow()
{
    StudyFixture fixture;
    // Another study window is opened first, with its state copied, to show that the inverter's
    // buttons never reach it.
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    const SharedState monoBefore = mono.state();
    Ondul &ondul = fixture.open<Ondul>("Courant");
    QVERIFY(StudyFixture::click(ondul, "BPPlus", 2));
    QVERIFY(StudyFixture::click(ondul, "Sens"));
    QVERIFY(StudyFixture::click(ondul, "BPPlusCouple"));
    QCOMPARE(mono.state().Reglage, monoBefore.Reglage);
    QCOMPARE(mono.state().OrigineX, monoBefore.OrigineX);
    QCOMPARE(mono.state().Ordonnee1, monoBefore.Ordonnee1);
    QCOMPARE(EP.Reglage, 0.0);
    QCOMPARE(EP.Ordonnee1, 0);

    // Working in another window leaves the inverter's settings alone.
    QVERIFY(StudyFixture::click(mono, "BPMoins", 3));
    // Speed 50 plus two presses of 10 gives 70; torque 25 plus one press of 5 gives 30. These
    // values survive three presses in the other window.
    QCOMPARE(ondul.state().Reglage, 70.0);
    QCOMPARE(ondul.state().OrigineX, 28.0);
    QCOMPARE(ondul.state().AmplitudeCourant, 30);
    QVERIFY(ondul.state().SensRotation);
}

// QTEST_MAIN builds the application object and runs the test slots. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OndulTest)
#include "ondul_test.moc"
