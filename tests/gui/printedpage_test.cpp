// The figure's capture of the printed page, in process, on windows whose
// print routines leave the window changed as some routines do (controls left
// hidden, controls shown that were not, the focus moved): the capture sees the
// page, and afterwards the window, its study's model included, and the focus
// are as before.
#include "ui/printedpage.h"


#include "engine/study.h"
#include "ui/controls.h"
#include "ui/studyface.h"
#include "ui/studywindow.h"
#include "windowreading.h"

#include <QPushButton>
#include <QtTest>

namespace {

const ControlRow PageControls[] = {
    {.name = "Frame", .kind = ControlKind::Frame, .geometry = {0, 0, 100, 60}, .text = "Cadre"},
    {.name = "BPPlus", .kind = ControlKind::Button, .parent = "Frame", .geometry = {8, 24, 25, 25}, .text = "+"},
    {.name = "Spare", .kind = ControlKind::Button, .geometry = {0, 70, 40, 20}, .text = "Caché", .visible = false},
    {.name = "Imprimer", .kind = ControlKind::Button, .geometry = {0, 100, 40, 30}},
    {.name = "Calcul", .kind = ControlKind::Button, .geometry = {50, 100, 40, 30}, .text = "Calcul"},
};

const WindowLayout PageLayout{.name = "Page", .caption = "Kestrava", .width = 200, .height = 150,
                              .controls = PageControls};

// A study whose print routine leaves Imprimer and Calcul hidden and shows the
// spare button that was hidden.
class LeavingStudy : public Study {
public:
    LeavingStudy()
        : Study(PageLayout)
    {
        on("BPPlus", [] {});
        on("Imprimer", [this] { window().printHiding({"Imprimer", "Calcul", "Frame"}, {"Frame", "Spare"}); });
    }
};

// The same on a window of widgets: BPMoins stays hidden, Spare comes out, and
// the focus goes to Imprimer.
class LeavingWindow : public StudyWindow {
public:
    LeavingWindow()
        : StudyWindow("Leaving")
    {
        auto *moins = makeButton(this, "BPMoins", "-", QRect(10, 10, 25, 25));
        auto *spare = makeButton(this, "Spare", "Caché", QRect(10, 40, 40, 20));
        spare->setVisible(false);
        connect(imprimer(), &QPushButton::clicked, this, [this, moins, spare] {
            printHiding(this, {imprimer(), moins}, {imprimer(), spare});
            imprimer()->setFocus();
        });
    }
};

QStringList capturedControls(QWidget *window)
{
    QStringList onPage;
    capturePrintedPage(window, [&](QWidget *page) { onPage = namedControlsOnScreen(*page); });
    return onPage;
}

} // namespace

class PrintedPageTest : public QObject {
    Q_OBJECT
private slots:
    void studyFaceGetsItsModelBack();
    void widgetWindowGetsItsControlsAndFocusBack();
    void noPageWithoutAShownImprimer();
    void windowWithoutPrintingIsCapturedWhole();
};

void PrintedPageTest::studyFaceGetsItsModelBack()
{
    StudyFace face(std::make_unique<LeavingStudy>());
    face.show();
    const QStringList before = namedControlsOnScreen(face);
    QVERIFY(before.contains("Imprimer") && before.contains("Calcul") && !before.contains("Spare"));

    const QStringList onPage = capturedControls(&face);
    QVERIFY(!onPage.contains("Imprimer"));
    QVERIFY(!onPage.contains("Calcul"));
    QVERIFY(!onPage.contains("Frame") && !onPage.contains("BPPlus"));

    QCOMPARE(namedControlsOnScreen(face), before);
    const WindowModel &model = face.study().window();
    QVERIFY(model.visible("Imprimer"));
    QVERIFY(model.visible("Calcul"));
    QVERIFY(model.visible("Frame"));
    QVERIFY(!model.visible("Spare"));
    // The study takes a click where the window shows its button.
    QVERIFY(face.study().pressable("Imprimer"));
}

void PrintedPageTest::widgetWindowGetsItsControlsAndFocusBack()
{
    LeavingWindow window;
    window.show();
    auto *moins = window.findChild<QPushButton *>("BPMoins");
    moins->setFocus();
    const QStringList before = namedControlsOnScreen(window);

    const QStringList onPage = capturedControls(&window);
    QVERIFY(!onPage.contains("Imprimer"));
    QVERIFY(!onPage.contains("BPMoins"));
    QVERIFY(!onPage.contains("Spare"));

    QCOMPARE(namedControlsOnScreen(window), before);
    QCOMPARE(window.focusWidget(), moins);
}

void PrintedPageTest::noPageWithoutAShownImprimer()
{
    LeavingWindow window;
    window.show();
    window.imprimer()->setVisible(false);
    bool captured = false;
    try {
        capturePrintedPage(&window, [&](QWidget *) { captured = true; });
        QFAIL("a window whose Imprimer is hidden was printed");
    } catch (const CannotPrint &error) {
        QVERIFY2(error.message.contains("Imprimer is hidden"), qPrintable(error.message));
    }
    QVERIFY(!captured);
    window.imprimer()->setVisible(true);
    window.imprimer()->setEnabled(false);
    QVERIFY_THROWS_EXCEPTION(CannotPrint, capturePrintedPage(&window, [&](QWidget *) { captured = true; }));
    QVERIFY(!captured);
}

void PrintedPageTest::windowWithoutPrintingIsCapturedWhole()
{
    QWidget plain;
    auto *button = new QPushButton("OK", &plain);
    button->setObjectName("OK");
    plain.show();
    QCOMPARE(capturedControls(&plain), QStringList{"OK"});
    QVERIFY(button->isVisible());
}

QTEST_MAIN(PrintedPageTest)
#include "printedpage_test.moc"
