// The inverter window's behaviour without any widget: its set-ups, the
// speed, torque and direction buttons through their ranges, and printing,
// on a recording face.
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/numberformat.h"
#include "engine/recordingface.h"
#include "inverters/onduldrawing.h"
#include "inverters/ondulstudy.h"

#include <QtTest>

namespace {

// What Commentaire draws for the study and the given settings.
std::vector<DrawOp> drawingFor(const std::string &caption, SharedState state)
{
    RecordingCanvas canvas;
    if (caption == OndulStudy::VoltageInverter) {
        OndulDrawing::VoltageLabels(canvas);
        OndulDrawing::GrapheTension(canvas, state);
    } else if (caption == OndulStudy::CurrentInverter) {
        OndulDrawing::CurrentLabels(canvas);
        OndulDrawing::GrapheCourant(canvas, state);
    } else {
        OndulDrawing::GrapheMLI(canvas, state);
    }
    return canvas.operations();
}

// An inverter window opened from its menu entry, on a recording face.
struct OpenedOndul {
    explicit OpenedOndul(const std::string &item)
        : face(study)
    {
        open(item);
    }
    void open(const std::string &item) { studyCatalogue().entry(item)->open(study); }
    bool shown(const std::string &control) const { return study.window().shownInWindow(control); }
    const std::string &text(const std::string &control) const { return study.window().text(control); }
    bool drawsItsSettings()
    {
        // Compares the face's whole recording with a fresh drawing of the current caption and
        // state, so any stale or extra operation on the face makes this false.
        return face.recording().operations() == drawingFor(study.window().caption(), study.state());
    }
    // A failed QVERIFY returns from this helper only; QTest still marks the test failed, and the
    // remaining presses are skipped.
    void press(const std::string &button, int times)
    {
        for (int i = 0; i < times; ++i)
            QVERIFY(study.press(button));
    }

    // Declared before face, so it is built first: face's initialiser is given this study.
    OndulStudy study;
    RecordingFace face;
};

// The order of this list fixes the order shownOf returns, so every expected list in the data
// tables follows it.
const std::vector<std::string> Switchable = {"ImageOndTension", "ImageOndCourant", "ImageOndMLI", "FrameCouple",
                                             "BPMoinsCouple", "BPPlusCouple", "Sens", "Imprimer", "BPMoins",
                                             "BPPlus"};

QStringList shownOf(const OpenedOndul &ondul)
{
    QStringList out;
    for (const std::string &control : Switchable)
        if (ondul.shown(control))
            out << QString::fromStdString(control);
    return out;
}

} // namespace

class OndulStudyTest : public QObject {
    Q_OBJECT
private slots:
    // Each test formats numbers with a comma as decimal separator, which is what userNumber uses
    // for TextVitesse; cleanup clears the source again.
    void init() { setDecimalSeparatorSource([] { return std::string(","); }); }
    void cleanup() { setDecimalSeparatorSource({}); }

    void catalogueOpensTheThreeStudies();
    void setUps_data();
    void setUps();
    void speedButtons_data();
    void speedButtons();
    void torqueButtonsLeaveTheFocus();
    void sensSwapsAndTwiceGivesThePictureBack();
    void printing_data();
    void printing();
};

void OndulStudyTest::catalogueOpensTheThreeStudies()
{
    const Catalogue &catalogue = studyCatalogue();
    QVERIFY(catalogue.window("Ondul"));
    std::vector<std::string> items;
    for (const StudyOpening &opening : catalogue.entries())
        if (opening.window == "Ondul")
            items.push_back(opening.menuItem);
    const std::vector<std::string> expected = {"Tension", "Courant", "MLI"};
    // The comparison is of a vector, so both the three entries and their catalogue order are
    // checked.
    QCOMPARE(items, expected);
}

void OndulStudyTest::setUps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("current");  // AmplitudeCourant is the study's amplitude
    const QStringList speed = {"Imprimer", "BPMoins", "BPPlus"};
    QTest::newRow("voltage") << "Tension" << "Onduleur de tension" << QStringList{"ImageOndTension", "Sens"} + speed
                             << false;
    QTest::newRow("current") << "Courant" << "Onduleur de courant"
                             << QStringList{"ImageOndCourant", "FrameCouple", "BPMoinsCouple", "BPPlusCouple", "Sens"}
                                    + speed
                             << true;
    QTest::newRow("PWM") << "MLI" << QStringLiteral("Onduleur à modulation de largeur d'impulsion")
                         << QStringList{"ImageOndMLI"} + speed << false;
}

void OndulStudyTest::setUps()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QStringList, shown);
    QFETCH(bool, current);

    // Another study first, turned round and moved: the set-up starts afresh
    // and leaves the other amplitude as it was.
    OpenedOndul ondul("Courant");
    ondul.press("Sens", 1);
    ondul.press("BPPlusCouple", 1);
    ondul.press("BPPlus", 3);
    // Clearing here leaves only the second opening's entries, so the last one checked below comes
    // from the set-up.
    ondul.face.clearLog();
    ondul.open(item.toStdString());

    QCOMPARE(QString::fromStdString(ondul.study.window().caption()), caption);
    QCOMPARE(shownOf(ondul), shown);
    const SharedState &ep = ondul.study.state();
    // Reglage is back at 50 even though the first study raised it by three presses.
    QCOMPARE(ep.Reglage, 50.0);
    QCOMPARE(ep.AmplitudeTension, current ? 15 : 25);  // 0 + 3 x 5 from the first study
    // For voltage and PWM, AmplitudeCourant keeps 25 + 5 = 30 from the one BPPlusCouple press, and
    // TextCouple shows twice that, 60%; the current set-up resets it to 25, shown as 50%.
    QCOMPARE(ep.AmplitudeCourant, current ? 25 : 30);
    QCOMPARE(ondul.text("TextVitesse"), std::string("50%"));
    QCOMPARE(ondul.text("TextCouple"), std::string(current ? "50%" : "60%"));
    QCOMPARE(ep.SensRotation, false);
    QCOMPARE(ep.Ordonnee1, 190);
    QCOMPARE(ep.Ordonnee2, 310);
    QVERIFY(ep.Couleur1 == Palette::Navy && ep.Couleur2 == Palette::Green && ep.Couleur3 == Palette::Maroon);
    QVERIFY(ondul.drawsItsSettings());
    QCOMPARE(ondul.face.log().back(), std::string("focus Imprimer"));
}

void OndulStudyTest::speedButtons_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("amplitude");  // AmplitudeTension
    // Speed moves by 10 from 50 and AmplitudeTension by 5 from 25: three presses give 80 and 25 +
    // 15 = 40.
    QTest::newRow("voltage 80") << "Tension" << "BPPlus" << 3 << 80.0 << 40;
    // Seven presses would reach 120, but both values stop at their top, 100 and 50, after the
    // fifth.
    QTest::newRow("voltage stops at 100") << "Tension" << "BPPlus" << 7 << 100.0 << 50;
    // Eight presses would go below zero; both stop at 0 after five.
    QTest::newRow("voltage stops at 0") << "Tension" << "BPMoins" << 8 << 0.0 << 0;
    // The current study never sets the voltage amplitude: from 0 it stays 0.
    QTest::newRow("current 20") << "Courant" << "BPMoins" << 3 << 20.0 << 0;
    QTest::newRow("PWM 100") << "MLI" << "BPPlus" << 5 << 100.0 << 50;
    QTest::newRow("PWM 0") << "MLI" << "BPMoins" << 6 << 0.0 << 0;
}

void OndulStudyTest::speedButtons()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(double, speed);
    QFETCH(int, amplitude);

    OpenedOndul ondul(item.toStdString());
    ondul.face.clearLog();
    ondul.press(button.toStdString(), presses);
    QCOMPARE(ondul.study.state().Reglage, speed);
    QCOMPARE(ondul.study.state().AmplitudeTension, amplitude);
    // The percent text is built the same way the test's numbers are, so it follows the comma
    // separator set in init.
    QCOMPARE(ondul.text("TextVitesse"), userNumber(speed) + "%");
    QVERIFY(ondul.drawsItsSettings());
    // The first log line after the presses shows each speed press sends the focus back to
    // Imprimer.
    QCOMPARE(ondul.face.log().front(), std::string("focus Imprimer"));
}

void OndulStudyTest::torqueButtonsLeaveTheFocus()
{
    OpenedOndul ondul("Courant");
    ondul.face.clearLog();
    const struct {
        const char *button;
        int presses;
        int amplitude;
        const char *text;
    } steps[] = {{"BPPlusCouple", 6, 50, "100%"}, {"BPMoinsCouple", 12, 5, "10%"}, {"BPPlusCouple", 1, 10, "20%"}};
    for (const auto &step : steps) {
        ondul.press(step.button, step.presses);
        QCOMPARE(ondul.study.state().AmplitudeCourant, step.amplitude);
        QCOMPARE(ondul.text("TextCouple"), std::string(step.text));
        QVERIFY(ondul.drawsItsSettings());
    }
    // Torque presses leave the speed setting alone.
    QCOMPARE(ondul.study.state().Reglage, 50.0);
    QCOMPARE(ondul.face.focus(), std::string("Imprimer"));  // from the set-up, not moved since
    for (const std::string &line : ondul.face.log())
        QVERIFY2(line.rfind("focus", 0) != 0, line.c_str());
    // Not in the other studies, where the frame is hidden.
    ondul.open("Tension");
    // press returns false for a control the window hides, and the study is not changed.
    QVERIFY(!ondul.study.press("BPPlusCouple"));
}

void OndulStudyTest::sensSwapsAndTwiceGivesThePictureBack()
{
    for (const char *item : {"Tension", "Courant"}) {
        OpenedOndul ondul(item);
        // The picture drawn by the set-up, kept to check that two Sens presses give it back
        // exactly.
        const std::vector<DrawOp> direction1 = ondul.face.recording().operations();
        ondul.press("Sens", 1);
        const SharedState &ep = ondul.study.state();
        QCOMPARE(ep.SensRotation, true);
        // Sens swaps the two ordinates and the second and third colours.
        QCOMPARE(ep.Ordonnee1, 310);
        QCOMPARE(ep.Ordonnee2, 190);
        QVERIFY(ep.Couleur1 == Palette::Navy && ep.Couleur2 == Palette::Maroon && ep.Couleur3 == Palette::Green);
        QVERIFY(ondul.drawsItsSettings());
        QVERIFY(ondul.face.recording().operations() != direction1);
        ondul.press("Sens", 1);
        // ep is a reference into the study, so it shows the state after the second press.
        QCOMPARE(ep.SensRotation, false);
        QVERIFY(ondul.face.recording().operations() == direction1);
    }
    OpenedOndul pwm("MLI");
    // The PWM study hides Sens, so pressing it is refused.
    QVERIFY(!pwm.study.press("Sens"));
}

void OndulStudyTest::printing_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("onPaper");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("voltage") << "Tension" << QStringList{"ImageOndTension"}
                             << QStringList{"ImageOndTension", "Sens", "Imprimer", "BPMoins", "BPPlus"};
    QTest::newRow("current") << "Courant" << QStringList{"ImageOndCourant", "FrameCouple"}
                             << QStringList{"ImageOndCourant", "FrameCouple", "BPMoinsCouple", "BPPlusCouple", "Sens",
                                            "Imprimer", "BPMoins", "BPPlus"};
    QTest::newRow("PWM") << "MLI" << QStringList{"ImageOndMLI"}
                         << QStringList{"ImageOndMLI", "Imprimer", "BPMoins", "BPPlus"};
}

void OndulStudyTest::printing()
{
    QFETCH(QString, item);
    QFETCH(QStringList, onPaper);
    QFETCH(QStringList, after);

    OpenedOndul ondul(item.toStdString());
    ondul.face.clearLog();
    QVERIFY(ondul.study.press("Imprimer"));
    // One press of Imprimer prints exactly once.
    QCOMPARE(ondul.face.printCount(), 1);
    QStringList printed;
    // Only the first print's controls are looked at, reduced to the switchable ones in Switchable
    // order.
    for (const std::string &control : ondul.face.shownAtPrint().front())
        if (std::find(Switchable.begin(), Switchable.end(), control) != Switchable.end())
            printed << QString::fromStdString(control);
    QCOMPARE(printed, onPaper);
    // After printing, the window shows the same controls its set-up showed.
    QCOMPARE(shownOf(ondul), after);
    QCOMPARE(ondul.face.log().back(), std::string("focus Imprimer"));
    // Sens never comes back in the PWM study: it was hidden before.
    if (item == "MLI")
        QVERIFY(std::find(ondul.face.log().begin(), ondul.face.log().end(), "show Sens") == ondul.face.log().end());
}

// The tests run without a GUI application, since the study is driven through a recording face and
// no widget.
QTEST_GUILESS_MAIN(OndulStudyTest)
#include "ondulstudy_test.moc"
