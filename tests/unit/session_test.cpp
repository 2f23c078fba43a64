// The session that the browser page drives the engine through: menu items
// open their windows (kept with their own settings), and the page reads a
// window's table, state and one-off requests as JSON. A small window of the
// test's own stands for the families' windows.
#include "core/sharedstate.h"
#include "engine/session.h"
#include "engine/windowstate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Seven rows in table order, each frame ahead of the controls it holds: BPPlus and TextAngle sit
// in Frame, Schema starts hidden, and Timer1 has an interval but no geometry. The tests count
// these rows and expect the layout and state JSON to list them in this same order.
const ControlRow TestControls[] = {
    {.name = "Frame", .kind = ControlKind::Frame, .geometry = {0, 0, 100, 60}, .text = "Réglage : ",
     .toolTip = "Le réglage"},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "Frame", .geometry = {8, 24, 25, 25}, .text = "+"},
    {.name = "TextAngle", .kind = ControlKind::DisplayBox, .parent = "Frame", .geometry = {32, 24, 49, 25},
     .text = "x = 0°", .font = {.face = FontFace::SansSerif, .points = 8.25, .bold = true},
     .foreground = Rgb{0, 0, 128}, .align = Align::Centre, .margin = 0},
    {.name = "Schema", .kind = ControlKind::Picture, .geometry = {0, 70, 40, 20}, .visible = false,
     .picture = "logo"},
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {0, 100, 40, 30}, .picture = "printer",
     .iconSize = 24},
    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {50, 100, 40, 30}, .text = "Calcul"},
    {.name = "Timer1", .kind = ControlKind::Timer, .interval = 100},
};

// The window's name "Essai" is the key that every session call in the tests uses. The 200 by 150
// size is read back by layoutHasEveryFieldOfTheTable.
const WindowLayout TestLayout{.name = "Essai", .caption = "Essai", .width = 200, .height = 150,
                              .controls = TestControls};

// A test study built on TestLayout. Its handlers are reached through press(), and its angle field
// lives as long as the study object does.
class SteppingStudy : public Study {
public:
    // Must match TestLayout.name, since the catalogue registers the window under this name.
    static constexpr const char *WindowName = "Essai";
    SteppingStudy()
        : Study(TestLayout)
    {
        // Each press adds 10, so one press shows "x = 10°" and two leave angle at 20. A press also
        // draws one line and asks for focus on Imprimer, which the page later reads as a single
        // "focus" event.
        on("BPPlus", [this] {
            angle += 10;
            setText("TextAngle", "x = " + std::to_string(angle) + "°");
            canvas().line(0, 0, static_cast<float>(angle), 10, Palette::Red);
            setFocus("Imprimer");
        });
        // Starts the calculator with one question: prompt "V :", default "400" and bounds 50 and
        // 1000. The tests treat 20 as out of range and 230 as accepted. The callback gets the
        // accepted answers in order, so v[0] is the voltage given, and the result text contains
        // it.
        on("Calcul", [this] {
            calculator().start("Calcul", {{"V :", "400", 50, 1000}},
                               [](const std::vector<double> &v) { return resultMessage("Uc :", v[0]); });
        });
        // Prints with Imprimer, Frame and Calcul hidden for the print. The test expects the print
        // event's "shown" list to be empty and Frame to be shown again afterwards.
        on("Imprimer", [this] { window().printHidingAsBefore({"Imprimer", "Frame", "Calcul"}); });
    }
    // The setup for the "EssaiSimple" item. RazImage clears the drawing first, so the recording
    // holds only what follows: the label "V", the printed "Ud" and any lines a press adds.
    void setUpPlain()
    {
        RazImage();
        setCaption("Essai simple");
        canvas().label("V", 5, 5, Palette::Green);
        canvas().print("Ud");
        // Queues the "show" event that the page takes first after an open.
        showStudy(false);
    }
    // The setup for the "EssaiMoteur" item: the plain setup plus a timer of interval 100. It
    // therefore queues "show" and then "timer", and its caption stays "Essai simple".
    void setUpRunning()
    {
        setUpPlain();
        startTimer(100);
    }
    // Public so windowsKeepTheirSettings can check that it survives a second open.
    int angle = 0;

protected:
    // Stops the timer on its first tick, so one tick() brings the state's "timer" from 100 down to
    // 0.
    void onTick() override { stopTimer(); }
};

// One window and two menu items that open it with different setups. The entries are listed in the
// order they are added, which puts "EssaiMoteur" at index 1.
Catalogue testCatalogue()
{
    Catalogue catalogue;
    // The window is registered with a factory. A study exists only after an item has opened it,
    // and later opens reuse that same study.
    catalogue.addWindow({SteppingStudy::WindowName, [] { return std::make_unique<SteppingStudy>(); }});
    addOpening<SteppingStudy>(catalogue, "EssaiSimple", &SteppingStudy::setUpPlain);
    addOpening<SteppingStudy>(catalogue, "EssaiMoteur", &SteppingStudy::setUpRunning);
    return catalogue;
}

// Wraps the text in brackets so that bare values such as "null" or "[]" still parse as the element
// of a top-level array. On a parse error it only warns and returns at(0) of an empty array, which
// is an undefined value, so the QCOMPARE that follows fails instead of crashing.
QJsonValue parse(const std::string &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString("[" + json + "]"), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON: %s", json.c_str());
    return document.array().at(0);
}

// Linear search on the "name" field that returns the first match. A missing control gives an empty
// object, whose values read as an empty string, 0 or false.
QJsonObject controlOf(const QJsonArray &controls, const QString &name)
{
    for (const QJsonValue &control : controls)
        if (control.toObject().value("name").toString() == name)
            return control.toObject();
    return {};
}

// The "event" field of each queued event, in queue order.
QStringList eventNames(const QJsonValue &events)
{
    QStringList names;
    for (const QJsonValue &event : events.toArray())
        names << event.toObject().value("event").toString();
    return names;
}

} // namespace

// Every test builds its own catalogue and session, so the only state shared between tests is the
// global EP.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void startingSetsTheProgramsPi();
    void catalogueListsWindowsAndEntries();
    void layoutHasEveryFieldOfTheTable();
    void onlyStudyItemsOpenWindows();
    void stateFollowsPressesAndEventsAreTakenOnce();
    void printKeepsWhatThePageShows();
    void calculatorIsReadFromTheState();
    void timerAndLineHeight();
    void windowsKeepTheirSettings();
    void studyKnowsTheItemThatSetItUp();
    void stateIsWrittenFromTheModel();
    void stateChangesTellOnlyWhatChanged();
};

void SessionTest::startingSetsTheProgramsPi()
{
    // Every drawing routine reads Pi: a page that never set it drew flat curves.
    EP.Pi = 0;
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    QCOMPARE(EP.Pi, ProgramPi);
    session.open("EssaiSimple");
    // The opened study's own state carries the same value.
    QCOMPARE(session.study("Essai")->state().Pi, ProgramPi);
}

void SessionTest::catalogueListsWindowsAndEntries()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    // "windows" lists the registered window names and "entries" lists the menu items with the
    // window each one opens.
    const QJsonObject json = parse(session.catalogueJson()).toObject();
    QCOMPARE(json.value("windows").toArray(), QJsonArray({"Essai"}));
    const QJsonArray entries = json.value("entries").toArray();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(1).toObject().value("item").toString(), QString("EssaiMoteur"));
    QCOMPARE(entries.at(1).toObject().value("window").toString(), QString("Essai"));
}

void SessionTest::layoutHasEveryFieldOfTheTable()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    // An unknown window gives the literal "null", not an empty object.
    QCOMPARE(session.layoutJson("Nothing"), std::string("null"));
    const QJsonObject layout = parse(session.layoutJson("Essai")).toObject();
    QCOMPARE(layout.value("width").toInt(), 200);
    QCOMPARE(layout.value("height").toInt(), 150);
    // The layout sets no background, so this is the default the JSON fills in.
    QCOMPARE(layout.value("background").toString(), QString("#C0C0C0"));
    const QJsonArray controls = layout.value("controls").toArray();
    QCOMPARE(controls.size(), qsizetype(std::size(TestControls)));
    QCOMPARE(controls.at(0).toObject().value("name").toString(), QString("Frame"));  // table order
    const QJsonObject box = controlOf(controls, "TextAngle");
    QCOMPARE(box.value("kind").toString(), QString("displayBox"));
    QCOMPARE(box.value("parent").toString(), QString("Frame"));
    QCOMPARE(box.value("geometry").toArray(), QJsonArray({32, 24, 49, 25}));
    QCOMPARE(box.value("text").toString(), QString("x = 0°"));
    QCOMPARE(box.value("font").toObject().value("face").toString(), QString("sansSerif"));
    QCOMPARE(box.value("font").toObject().value("points").toDouble(), 8.25);
    QVERIFY(box.value("font").toObject().value("bold").toBool());
    // Rgb{0, 0, 128} is written as hex: 128 is 0x80, which gives "#000080".
    QCOMPARE(box.value("foreground").toString(), QString("#000080"));
    // A colour that is not set is written as JSON null, while enum values are written in lower
    // camel case: DisplayBox becomes "displayBox" and Centre becomes "centre".
    QVERIFY(box.value("background").isNull());
    QCOMPARE(box.value("align").toString(), QString("centre"));
    QCOMPARE(box.value("margin").toInt(), 0);
    const QJsonObject picture = controlOf(controls, "Schema");
    QCOMPARE(picture.value("picture").toString(), QString("logo"));
    QVERIFY(!picture.value("visible").toBool());
    QCOMPARE(controlOf(controls, "Imprimer").value("iconSize").toInt(), 24);
    QCOMPARE(controlOf(controls, "Timer1").value("interval").toInt(), 100);
    QCOMPARE(controlOf(controls, "Frame").value("toolTip").toString(), QString("Le réglage"));
}

void SessionTest::onlyStudyItemsOpenWindows()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    // Opening an unknown item returns an empty string and leaves no window current.
    QCOMPARE(session.open("Nothing"), std::string());
    QCOMPARE(session.current(), std::string());
    QVERIFY(!session.select("Essai"));  // not opened yet
    // Before any open, the state is "null" and the event queue is an empty array, not null.
    QCOMPARE(session.stateJson("Essai"), std::string("null"));
    QCOMPARE(session.takeEventsJson("Essai"), std::string("[]"));
    // open returns the name of the window the item opened, and that window becomes current.
    QCOMPARE(session.open("EssaiSimple"), std::string("Essai"));
    QCOMPARE(session.current(), std::string("Essai"));
    QVERIFY(session.select("Essai"));
    QVERIFY(session.study("Essai"));
    QVERIFY(!session.study("Nothing"));
}

void SessionTest::stateFollowsPressesAndEventsAreTakenOnce()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    session.open("EssaiSimple");
    // Taking the events empties the queue; the only event after the setup is its "show".
    QCOMPARE(eventNames(parse(session.takeEventsJson("Essai"))), QStringList({"show"}));
    // press returns true here because the control has a handler.
    QVERIFY(session.study("Essai")->press("BPPlus"));
    const QJsonObject state = parse(session.stateJson("Essai")).toObject();
    QCOMPARE(state.value("caption").toString(), QString("Essai simple"));
    const QJsonObject box = controlOf(state.value("controls").toArray(), "TextAngle");
    QCOMPARE(box.value("text").toString(), QString("x = 10°"));
    QVERIFY(box.value("shown").toBool());
    // Schema was set not visible in the table, so it reports "shown" false.
    QVERIFY(!controlOf(state.value("controls").toArray(), "Schema").value("shown").toBool());
    const QJsonArray events = parse(session.takeEventsJson("Essai")).toArray();
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.at(0).toObject().value("event").toString(), QString("focus"));
    QCOMPARE(events.at(0).toObject().value("control").toString(), QString("Imprimer"));
    // A second take finds nothing, because each event is handed out once.
    QCOMPARE(session.takeEventsJson("Essai"), std::string("[]"));
    // The drawing since the last clear, as --ops writes it.
    QCOMPARE(session.face("Essai")->recording().operations().size(), std::size_t(3));
}

void SessionTest::printKeepsWhatThePageShows()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    session.open("EssaiSimple");
    // Drains the "show" event from the open so that only the print event is left to check.
    session.takeEventsJson("Essai");
    QVERIFY(session.study("Essai")->press("Imprimer"));
    const QJsonArray events = parse(session.takeEventsJson("Essai")).toArray();
    QCOMPARE(eventNames(events), QStringList({"print"}));
    // The frame and the buttons are off the page; afterwards they are back.
    QCOMPARE(events.at(0).toObject().value("shown").toArray(), QJsonArray());
    const QJsonObject state = parse(session.stateJson("Essai")).toObject();
    // Frame is shown again once the print is done.
    QVERIFY(controlOf(state.value("controls").toArray(), "Frame").value("shown").toBool());
}

void SessionTest::calculatorIsReadFromTheState()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    session.open("EssaiSimple");
    // Drains "show" so the press's "calculator" event is the only one left.
    session.takeEventsJson("Essai");
    Study &study = *session.study("Essai");
    QVERIFY(study.press("Calcul"));
    QCOMPARE(eventNames(parse(session.takeEventsJson("Essai"))), QStringList({"calculator"}));
    QJsonObject calculator = parse(session.stateJson("Essai")).toObject().value("calculator").toObject();
    // The calculator is read from the state: "step" moves from asking to result to idle, and
    // "prompt" and "default" come from the question passed to start.
    QCOMPARE(calculator.value("step").toString(), QString("asking"));
    QCOMPARE(calculator.value("prompt").toString(), QString("V :"));
    QCOMPARE(calculator.value("default").toString(), QString("400"));
    study.calculator().answer("20");  // out of range: asked again
    calculator = parse(session.stateJson("Essai")).toObject().value("calculator").toObject();
    QCOMPARE(calculator.value("step").toString(), QString("asking"));
    study.calculator().answer("230");
    calculator = parse(session.stateJson("Essai")).toObject().value("calculator").toObject();
    QCOMPARE(calculator.value("step").toString(), QString("result"));
    QVERIFY(calculator.value("result").toString().contains("230"));
    // Closing the result returns the calculator to idle.
    study.calculator().closeResult();
    calculator = parse(session.stateJson("Essai")).toObject().value("calculator").toObject();
    QCOMPARE(calculator.value("step").toString(), QString("idle"));
}

void SessionTest::timerAndLineHeight()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    // Set before the open, so the face already uses this line height when the setup prints "Ud".
    session.setLineHeight(11.171875f);
    session.open("EssaiMoteur");
    const QJsonArray events = parse(session.takeEventsJson("Essai")).toArray();
    // The setup queues "show" first and then "timer", and the timer event carries the interval.
    QCOMPARE(eventNames(events), QStringList({"show", "timer"}));
    QCOMPARE(events.at(1).toObject().value("interval").toInt(), 100);
    QCOMPARE(parse(session.stateJson("Essai")).toObject().value("timer").toInt(), 100);
    session.study("Essai")->tick();
    QCOMPARE(parse(session.stateJson("Essai")).toObject().value("timer").toInt(), 0);
    // "Ud" was printed one line of the face's font below "V".
    const std::vector<DrawOp> &ops = session.face("Essai")->recording().operations();
    // ops[0] is the label at "V" and ops[1] is the print. The print lands exactly one line height
    // lower, so the difference is 11.171875.
    QCOMPARE(ops.at(1).y1 - ops.at(0).y1, 11.171875f);
}

void SessionTest::windowsKeepTheirSettings()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    session.open("EssaiSimple");
    Study *first = session.study("Essai");
    first->press("BPPlus");
    // Two presses leave angle at 20.
    first->press("BPPlus");
    // Opening the window again sets it up on the same study, as the desktop
    // does with its window: the study's own settings are kept.
    session.open("EssaiMoteur");
    // Same pointer, so the second open made no new study.
    QCOMPARE(session.study("Essai"), first);
    QCOMPARE(static_cast<SteppingStudy *>(first)->angle, 20);
}

void SessionTest::studyKnowsTheItemThatSetItUp()
{
    // The studies of one window differ by their menu item alone: the
    // measurements ask the study which one set it up last.
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    session.open("EssaiSimple");
    Study *study = session.study("Essai");
    // menuItem names the item of the latest open.
    QCOMPARE(study->menuItem(), "EssaiSimple");
    session.open("EssaiMoteur");
    QCOMPARE(study->menuItem(), "EssaiMoteur");
    study->press("BPPlus");
    QVERIFY(session.select("Essai"));
    // Neither a press nor select changes it; only open does.
    QCOMPARE(study->menuItem(), "EssaiMoteur");
}

void SessionTest::stateIsWrittenFromTheModel()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    session.open("EssaiMoteur");
    Study &study = *session.study("Essai");
    study.press("BPPlus");
    // Calls windowStateJson on the study directly, without going through the session.
    const QJsonObject state = parse(windowStateJson(study)).toObject();
    QCOMPARE(state.value("window").toString(), QString("Essai"));
    // EssaiMoteur runs the plain setup, so its caption is "Essai simple" too.
    QCOMPARE(state.value("caption").toString(), QString("Essai simple"));
    QCOMPARE(state.value("settings").toObject().value("Pi").toDouble(), ProgramPi);
    const QJsonArray controls = state.value("controls").toArray();
    // Each frame followed by what it holds, places in the window.
    QStringList names;
    for (const QJsonValue &control : controls)
        names << control.toObject().value("name").toString();
    QCOMPARE(names, QStringList({"Frame", "BPPlus", "TextAngle", "Schema", "Imprimer", "Calcul", "Timer1"}));
    const QJsonObject box = controlOf(controls, "TextAngle");
    QCOMPARE(box.value("kind").toString(), QString("displayBox"));
    QCOMPARE(box.value("text").toString(), QString("x = 10°"));
    QCOMPARE(box.value("geometry").toArray(), QJsonArray({32, 24, 49, 25}));
    // A field the table does not set is left out here, unlike layoutJson, which writes null.
    QVERIFY(!box.contains("toolTip"));
    const QJsonObject picture = controlOf(controls, "Schema");
    QVERIFY(!picture.contains("text"));
    QCOMPARE(picture.value("picture").toString(), QString("logo"));
    QVERIFY(!picture.value("visible").toBool());
    const QJsonObject timer = controlOf(controls, "Timer1");
    // The timer reports active because setUpRunning started it.
    QVERIFY(timer.value("active").toBool());
    QCOMPARE(timer.value("interval").toInt(), 100);
    // A control is visible and enabled only with the frame that holds it.
    study.window().setEnabled("Frame", false);
    study.window().setVisible("Frame", false);
    const QJsonArray after = parse(windowStateJson(study)).toObject().value("controls").toArray();
    QVERIFY(!controlOf(after, "BPPlus").value("visible").toBool());
    QVERIFY(!controlOf(after, "BPPlus").value("enabled").toBool());
    // Calcul has no parent, so disabling Frame leaves it enabled.
    QVERIFY(controlOf(after, "Calcul").value("enabled").toBool());
}

// The "name" of each control in a state JSON, in order.
QStringList controlNames(const std::string &json)
{
    QStringList names;
    for (const QJsonValue &control : parse(json).toObject().value("controls").toArray())
        names << control.toObject().value("name").toString();
    return names;
}

void SessionTest::stateChangesTellOnlyWhatChanged()
{
    const Catalogue catalogue = testCatalogue();
    Session session(catalogue);
    // A window that has not been opened gives the literal "null".
    QCOMPARE(session.stateChangesJson("Essai"), std::string("null"));
    session.open("EssaiSimple");
    // The first time, every control, as the full state has them.
    const QJsonObject first = parse(session.stateChangesJson("Essai")).toObject();
    const QJsonObject full = parse(session.stateJson("Essai")).toObject();
    // The first change report for a window is the full state, field for field.
    QCOMPARE(first, full);
    // Nothing happened since: no control, the rest as before.
    const QJsonObject nothing = parse(session.stateChangesJson("Essai")).toObject();
    QVERIFY(nothing.value("controls").toArray().isEmpty());
    QCOMPARE(nothing.value("caption").toString(), QString("Essai simple"));
    // The revision is unchanged when nothing has changed.
    QCOMPARE(nothing.value("revision"), full.value("revision"));
    // A press changes the value shown: that control alone, with all it shows.
    QVERIFY(session.study("Essai")->press("BPPlus"));
    const std::string afterPress = session.stateChangesJson("Essai");
    QCOMPARE(controlNames(afterPress), QStringList({"TextAngle"}));
    const QJsonObject box = controlOf(parse(afterPress).toObject().value("controls").toArray(), "TextAngle");
    QCOMPARE(box, controlOf(parse(session.stateJson("Essai")).toObject().value("controls").toArray(), "TextAngle"));
    // A change raises the revision above the one in the full state.
    QVERIFY(parse(afterPress).toObject().value("revision").toDouble() > full.value("revision").toDouble());
    // Visibility and enabled state count too; the full state tells nothing
    // to the changes.
    Study &study = *session.study("Essai");
    study.window().setEnabled("Calcul", false);
    study.window().setVisible("Schema", true);
    // Reading the full state here must not consume the pending changes.
    session.stateJson("Essai");
    QCOMPARE(controlNames(session.stateChangesJson("Essai")), QStringList({"Schema", "Calcul"}));  // in table order
    // A change and its undoing in between: nothing to tell.
    study.window().setEnabled("Calcul", true);
    study.window().setEnabled("Calcul", false);
    // Only the difference from the last report counts, so disabling, enabling and disabling Calcul
    // again reads as no change.
    QVERIFY(controlNames(session.stateChangesJson("Essai")).isEmpty());
}

// No GUI application is needed, since the session works without widgets.
QTEST_GUILESS_MAIN(SessionTest)
#include "session_test.moc"
