// Each study window keeps its own settings: what one window's set-ups,
// buttons and drawings do never moves another window, and a window brought
// back to the front carries on from where it was left.
#include "studyfixture.h"
#include "facereading.h"

#include "app/studies.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "inverters/desktop/ondul.h"
#include "ui/studyface.h"
#include "ui/controls.h"
#include "ui/studyregistry.h"
#include "ui/studywindow.h"

#include <QtTest>

namespace {

// What a window shows and holds: its settings, its drawing and the texts of
// its display boxes.
struct WindowSnapshot {
    SharedState settings;
    std::vector<DrawOp> drawing;
    QStringList texts;

    explicit WindowSnapshot(const StudyWindow &window)
        : settings(window.state())
        , drawing(window.surface().operations())
    {
        for (const DisplayBox *box : window.findChildren<DisplayBox *>())
            texts << box->objectName() + "=" + box->text();
    }
    bool operator==(const WindowSnapshot &) const = default;
};

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void returningToAWindowCarriesOnFromItsOwnDelay();
    void studiesOfOtherWindowsLeaveAWindowAsItWas_data();
    void studiesOfOtherWindowsLeaveAWindowAsItWas();
    void aWindowsOwnSetUpStartsAfresh();
    void inverterKeepsSpeedTorqueAndDirection_data();
    void inverterKeepsSpeedTorqueAndDirection();
};

void SettingsTest::returningToAWindowCarriesOnFromItsOwnDelay()
{
    // The single-phase bridge at 90°, the three-phase bridge moved to 70°,
    // then back to the single-phase bridge and one step up: 100°, not 80°.
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    StudyFace &tri = fixture.open<StudyFace>("TriToutThyristors");
    QVERIFY(StudyFixture::click(tri, "BPMoins", 2));
    QCOMPARE(tri.state().Reglage, 70.0);

    StudyFixture::returnTo(mono);
    QVERIFY(StudyFixture::click(mono, "BPPlus"));
    QCOMPARE(mono.state().Reglage, 100.0);
    QCOMPARE(mono.state().AnglePixel, 43.0);
    QCOMPARE(boxText(mono, "TextAngle"), QStringLiteral("x = 100°"));
    QCOMPARE(tri.state().Reglage, 70.0);
    QCOMPARE(boxText(tri, "TextAngle"), QStringLiteral("x = 70°"));

    // The same picture, commentary and settings as a fresh study pressed once.
    StudyFixture alone;
    StudyFace &fresh = alone.open<StudyFace>("MonoToutThyristors");
    QVERIFY(StudyFixture::click(fresh, "BPPlus"));
    QVERIFY(WindowSnapshot(mono) == WindowSnapshot(fresh));
}

void SettingsTest::studiesOfOtherWindowsLeaveAWindowAsItWas_data()
{
    QTest::addColumn<QString>("item");
    // Every study the program offers, whichever family it belongs to.
    for (const StudyEntry &entry : studyRegistry().entries())
        QTest::newRow(qPrintable(entry.menuItem)) << entry.menuItem;
}

void SettingsTest::studiesOfOtherWindowsLeaveAWindowAsItWas()
{
    QFETCH(QString, item);
    StudyFixture fixture;
    const QString otherWindow = fixture.app().windowOfItem(item);

    // A watched window, moved away from its set-up values: Mono, or Tri when
    // the study is one of Mono's.
    const bool watchTri = otherWindow == "Mono";
    StudyWindow &watched = watchTri ? static_cast<StudyWindow &>(fixture.open<StudyFace>("TriToutThyristors"))
                                    : static_cast<StudyWindow &>(fixture.open<StudyFace>("MonoToutThyristors"));
    QVERIFY(StudyFixture::click(watched, "BPPlusBond", 5));
    QVERIFY(StudyFixture::click(watched, "BPPlus", 2));
    const WindowSnapshot before(watched);
    QCOMPARE(before.settings.Reglage, 120.0);

    // The other study is set up and its own buttons pressed.
    StudyWindow *other = fixture.app().studyWindow(otherWindow);
    QVERIFY(other);
    fixture.app().menu()->item(item)->trigger();
    for (const char *button : {"BPPlus", "BPMoins", "BPPlusBond", "BPPlus", "BPMoinsBond"})
        StudyFixture::click(*other, button);

    QVERIFY(WindowSnapshot(watched) == before);

    // Back in the watched window, its own buttons carry on from 120°.
    StudyFixture::returnTo(watched);
    QVERIFY(StudyFixture::click(watched, "BPMoins"));
    QCOMPARE(watched.state().Reglage, 105.0);
}

void SettingsTest::aWindowsOwnSetUpStartsAfresh()
{
    // A study chosen again from the menu starts from its set-up values,
    // whatever its window or another one did before.
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(StudyFixture::click(mono, "BPMoinsBond", 3));
    QVERIFY(StudyFixture::click(mono, "BPMoins", 4));
    StudyFace &tri = fixture.open<StudyFace>("TriSimpleCommande");
    QVERIFY(StudyFixture::click(tri, "BPPlus"));
    const WindowSnapshot triBefore(tri);

    fixture.open<StudyFace>("Symetrique");
    QCOMPARE(mono.state().Reglage, 90.0);
    QCOMPARE(mono.state().Bond, 10);
    QCOMPARE(mono.state().AnglePixel, 39.0);
    QVERIFY(WindowSnapshot(tri) == triBefore);
}

void SettingsTest::inverterKeepsSpeedTorqueAndDirection_data()
{
    QTest::addColumn<QString>("item");
    for (const StudyEntry &entry : studyRegistry().entries())
        if (entry.window != "Ondul")
            QTest::newRow(qPrintable(entry.menuItem)) << entry.menuItem;
}

void SettingsTest::inverterKeepsSpeedTorqueAndDirection()
{
    // The current inverter turned round, sped up and loaded, then a study of
    // another window worked with its buttons: the inverter is left as it
    // was and its buttons carry on from its own settings.
    QFETCH(QString, item);
    StudyFixture fixture;
    Ondul &ondul = fixture.open<Ondul>("Courant");
    QVERIFY(StudyFixture::click(ondul, "Sens"));
    QVERIFY(StudyFixture::click(ondul, "BPPlus", 2));
    QVERIFY(StudyFixture::click(ondul, "BPPlusCouple"));
    const WindowSnapshot before(ondul);

    fixture.app().menu()->item(item)->trigger();
    StudyWindow *other = fixture.app().studyWindow(fixture.app().windowOfItem(item));
    QVERIFY(other);
    for (const char *button : {"BPPlus", "BPMoins", "BPPlusBond", "BPPlus", "BPMoinsBond"})
        StudyFixture::click(*other, button);
    QVERIFY(WindowSnapshot(ondul) == before);

    StudyFixture::returnTo(ondul);
    QVERIFY(StudyFixture::click(ondul, "BPPlus"));
    QVERIFY(StudyFixture::click(ondul, "Sens"));
    QCOMPARE(ondul.state().Reglage, 80.0);
    QCOMPARE(ondul.state().AmplitudeCourant, 30);
    QCOMPARE(ondul.state().SensRotation, false);

    // As the same window driven alone.
    StudyFixture alone;
    Ondul &fresh = alone.open<Ondul>("Courant");
    QVERIFY(StudyFixture::click(fresh, "Sens"));
    QVERIFY(StudyFixture::click(fresh, "BPPlus", 2));
    QVERIFY(StudyFixture::click(fresh, "BPPlusCouple"));
    QVERIFY(StudyFixture::click(fresh, "BPPlus"));
    QVERIFY(StudyFixture::click(fresh, "Sens"));
    QVERIFY(WindowSnapshot(ondul) == WindowSnapshot(fresh));
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
