// The program's shell: start-up, the menu bar, credits, information texts,
// the way out, window placement and the drawing surface.
#include "app/debut.h"
#include "app/kestrava.h"
#include "app/menu.h"
#include "core/sharedstate.h"
#include "shell/debutlayout.h"
#include "ui/fonts.h"
#include "ui/controls.h"
#include "ui/message.h"
#include "ui/studywindow.h"
#include "windowreading.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Drives a Kestrava application through its splash start-up, menu bar, credits, information texts
// and way out, and checks window placement, study window flags, display boxes and the drawing
// surface, mostly by reading pixel colours from rendered images. init resets the shared EP state
// before each test, so values that one test's loading sets do not leak into the next. Most tests
// call startUp, which fires the splash timer at once instead of waiting for it, and then read the
// windows that the loading has built. Surface tests draw on a ToolWindow and compare pixels
// against the grey background 192,192,192.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function, so the EP.Pi == 0 check in the splash test
    // holds even after an earlier test has started the application.
    void init() { EP = SharedState{}; }

    void splashLoadsEverythingAfterItsTimer();
    void splashIsOnScreenBeforeItsControlsAreBuilt();
    void menuBarIsExactlyAsDesigned();
    void studyEntriesOpenTheirWindows();
    void creditsDisableTheMenuUntilOk();
    void informationTextsAndTitlesHidingThem_data();
    void informationTextsAndTitlesHidingThem();
    void quitUnloadsEveryWindow();
    void closingTheMainWindowQuits();
    void windowsAreCentredByTheirRule_data();
    void windowsAreCentredByTheirRule();
    void studyWindowsAreFixedToolWindows();
    void displayBoxesTakeNoInput();
    void surfaceDrawsExactPixels();
    void surfaceIsCrispAtDoubleDensity();
    void printedTextMovesTheCurrentPoint();
    void printedLineHeightFollowsTheFont_data();
    void printedLineHeightFollowsTheFont();
    void surfaceDrawsLinesOnVectorAndScaledDevices();
};

namespace {
// Emits the splash timer's timeout directly and synchronously, so the loading that follows the
// timer is done before startUp returns and app.menu() can be used at once, without waiting the
// 2000 ms interval.
void startUp(Kestrava &app)
{
    app.start();
    QMetaObject::invokeMethod(app.debut()->timer1(), "timeout", Qt::DirectConnection);
}

// The captions of a menu and its submenus, as "caption" or "caption>child".
QStringList captions(const QList<QAction *> &actions, const QString &prefix)
{
    // Builds a depth-first list with each parent before its children, for example
    // "Redresseur>RedMonophase=Monophasé (double alternance)", so the order of the menu itself is
    // checked as well as its content.
    QStringList out;
    for (QAction *action : actions) {
        // Separators carry no text, so "-" stands for them, giving entries such as
        // "Redresseur>separ1=-".
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        out << prefix + action->objectName() + "=" + caption;
        if (QMenu *sub = action->menu())
            out << captions(sub->actions(), prefix + action->objectName() + ">");
    }
    return out;
}
} // namespace

void ShellTest::splashLoadsEverythingAfterItsTimer()
{
    Kestrava app;
    // start alone only shows the splash: the menu, the message window and the loaded constants do
    // not exist yet.
    app.start();
    QVERIFY(app.debut()->isVisible());
    QCOMPARE(app.debut()->caption(), QStringLiteral("Kestrava"));
    QVERIFY(app.debut()->timer1()->isActive());
    QCOMPARE(app.debut()->timer1()->interval(), 2000);
    QVERIFY(!app.menu());
    QVERIFY(!app.message());
    // Still 0 here because init cleared EP and the loading that sets Pi has not run.
    QCOMPARE(EP.Pi, 0.0);
    QCOMPARE(app.debut()->texteDebut()->text(), QStringLiteral("   \r\nKestrava"));
    QVERIFY(!app.debut()->ok()->isVisibleTo(app.debut()));

    // The real timer fires after two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(app.menu() != nullptr, 4000);
    QCOMPARE(EP.Pi, 3.141592654);
    QVERIFY(!app.debut()->timer1()->isActive());
    QVERIFY(app.menu()->isVisible());
    QVERIFY(!app.debut()->isVisible());
    // Each study and message window is created by the loading but left hidden, and its objectName
    // matches the name used to look it up.
    for (const char *name : {"Grad", "Hach", "Message", "Mono", "Ondul", "TrainImp", "Tri"}) {
        QWidget *window = app.window(name);
        QVERIFY2(window, name);
        QVERIFY2(!window->isVisible(), name);
        QCOMPARE(window->objectName(), QString::fromLatin1(name));
    }
    QVERIFY(!app.window("Valeur"));
}

namespace {
// Counts the controls a window has at the moment it is shown.
class ShowWatcher : public QObject {
public:
    // -1 means the watched widget was never shown.
    qsizetype controlsWhenShown = -1;
    int shows = 0;

protected:
    // Only Show events on widgets are counted, and returning false lets each event go on to the
    // window as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            ++shows;
            // Counts every descendant widget that exists at the moment of the first show, not only
            // direct children.
            controlsWhenShown = watched->findChildren<QWidget *>().size();
        }
        return false;
    }
};
} // namespace

void ShellTest::splashIsOnScreenBeforeItsControlsAreBuilt()
{
    Kestrava app;
    ShowWatcher watcher;
    // Installed before start, so the very first Show of the splash is seen.
    app.debut()->installEventFilter(&watcher);
    app.start();
    // The bare window goes on screen first: its controls would wake the
    // screen-reader bridge and the font database before it.
    QCOMPARE(watcher.shows, 1);
    QCOMPARE(watcher.controlsWhenShown, 0);

    // Then every control of the table is there before the first paint, shown
    // or hidden as designed, and Timer1 runs.
    Debut *debut = app.debut();
    // The expected controls come from the DebutLayout table itself, so a row added to the table is
    // checked without editing this test.
    for (const ControlRow &row : DebutLayout.controls) {
        const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
        // Timers are not widgets, so they can only be found as QTimer children and have no
        // visibility or geometry to compare.
        if (row.kind == ControlKind::Timer) {
            QVERIFY2(debut->findChild<QTimer *>(name), qPrintable(name));
            continue;
        }
        QWidget *control = debut->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // isVisibleTo compares against the splash, which checks the designed shown or hidden state
        // whatever the state of the splash itself.
        QCOMPARE(control->isVisibleTo(debut), row.visible);
        QCOMPARE(control->geometry(), QRect(row.geometry.x, row.geometry.y, row.geometry.width,
                                            row.geometry.height));
    }
    QVERIFY(debut->timer1()->isActive());
    // 26.25 points at 96 dpi gives 26.25 × 96 / 72 = 35 pixels.
    QCOMPARE(debut->texteDebut()->font().pixelSize(), 35); // 26.25 points
    QVERIFY(debut->texteDebut()->font().bold());
    QVERIFY(!debut->windowIcon().isNull());

    // What the first paint shows: the photograph on the left, the grey box of
    // the product name on the right.
    const QImage image = debut->grab().toImage();
    // Point 470,100 lies inside the grey product-name box on the right.
    QCOMPARE(image.pixelColor(470, 100), QColor(192, 192, 192));
    bool photograph = false;
    // Samples every 7th pixel of the left 350 × 287 area and stops at the first colour that is not
    // the background grey, taken as a sign that the photograph is drawn.
    for (int y = 0; y < 287 && !photograph; y += 7)
        for (int x = 0; x < 350 && !photograph; x += 7)
            photograph = image.pixelColor(x, y) != QColor(192, 192, 192);
    QVERIFY(photograph);

    // Showing it again builds nothing more.
    const qsizetype controls = debut->findChildren<QWidget *>().size();
    // Calling showSplash again must reuse the controls that were built the first time: the widget
    // count stays the same and there is still only one timer.
    debut->showSplash();
    QCOMPARE(debut->findChildren<QWidget *>().size(), controls);
    QCOMPARE(debut->findChildren<QTimer *>().size(), 1);
}

void ShellTest::menuBarIsExactlyAsDesigned()
{
    Kestrava app;
    startUp(app);
    Menu *menu = app.menu();
    // The title is the product name padded on the left with 48 spaces.
    QCOMPARE(menu->windowTitle(), QString(48, ' ') + "Kestrava");
    QCOMPARE(menu->centralWidget()->size(), QSize(640, 441));

    // Entries are objectName=caption, and the trailing spaces on the top-level captions are part
    // of the expected text.
    const QStringList expected = {
        QStringLiteral("Redresseur=Redresseur     "),
        QStringLiteral("Redresseur>RedMonophase=Monophasé (double alternance)"),
        QStringLiteral("Redresseur>RedMonophase>MonoDoubleNonCommande=Non Commandé"),
        QStringLiteral("Redresseur>RedMonophase>MonoDoubleCommande=Commandé"),
        QStringLiteral("Redresseur>RedMonophase>MonoDoubleCommande>Symetrique=Pont Mixte Symétrique"),
        QStringLiteral("Redresseur>RedMonophase>MonoDoubleCommande>Asymetrique=Pont Mixte Asymétrique"),
        QStringLiteral("Redresseur>RedMonophase>MonoDoubleCommande>MonoToutThyristors=Pont Tout Thyristors"),
        QStringLiteral("Redresseur>RedTriphase=Triphasé    "),
        QStringLiteral("Redresseur>RedTriphase>TriSimpleAlternance=Simple Alternance"),
        QStringLiteral("Redresseur>RedTriphase>TriSimpleAlternance>TriSimpleNonCommande=Non Commandé"),
        QStringLiteral("Redresseur>RedTriphase>TriSimpleAlternance>TriSimpleCommande=Commandé"),
        QStringLiteral("Redresseur>RedTriphase>TriDoubleAlternance=Double Alternance"),
        QStringLiteral("Redresseur>RedTriphase>TriDoubleAlternance>TriDoubleNonCommande=Non Commandé"),
        QStringLiteral("Redresseur>RedTriphase>TriDoubleAlternance>TriDoubleCommande=Commandé"),
        QStringLiteral("Redresseur>RedTriphase>TriDoubleAlternance>TriDoubleCommande>PontMixte=Pont Mixte"),
        QStringLiteral("Redresseur>RedTriphase>TriDoubleAlternance>TriDoubleCommande>TriToutThyristors=Pont Tout Thyristors"),
        QStringLiteral("Redresseur>separ1=-"),
        QStringLiteral("Redresseur>InformationRedresseur=Informations"),
        QStringLiteral("Gradateur=Gradateur    "),
        QStringLiteral("Gradateur>AnglePhase=Angle de phase"),
        QStringLiteral("Gradateur>AnglePhase>Monophase=Monophasé"),
        QStringLiteral("Gradateur>AnglePhase>Triphase=Triphasé"),
        QStringLiteral("Gradateur>TrainOnde=Train d'ondes"),
        QStringLiteral("Gradateur>Cycloconvertisseur=Cycloconvertisseur"),
        QStringLiteral("Gradateur>separ2=-"),
        QStringLiteral("Gradateur>InformationGradateur=Informations"),
        QStringLiteral("Hacheur=Hacheur    "),
        QStringLiteral("Hacheur>Serie=Série (dévolteur)"),
        QStringLiteral("Hacheur>Parallele=Parallèle (survolteur)"),
        QStringLiteral("Hacheur>Reversible=Réversible"),
        QStringLiteral("Hacheur>separ3=-"),
        QStringLiteral("Hacheur>InformationHacheur=Informations"),
        QStringLiteral("Onduleur=Onduleur     "),
        QStringLiteral("Onduleur>Tension=de tension"),
        QStringLiteral("Onduleur>Courant=de courant"),
        QStringLiteral("Onduleur>MLI=à modulation de largeur d'impulsion"),
        QStringLiteral("Onduleur>separ4=-"),
        QStringLiteral("Onduleur>InformationOnduleur=Informations"),
        QStringLiteral("Apropos=A propos...     "),
        QStringLiteral("Quitte=Sortie du programme"),
    };
    QCOMPARE(captions(menu->menuBar()->actions(), QString()), expected);
}

void ShellTest::studyEntriesOpenTheirWindows()
{
    // Entries of every family open their window with the study's caption and
    // the focus on Imprimer.
    const QList<std::pair<QString, QString>> entries = {
        {"Monophase", "Gradateur Monophasé (Commande par angle de phase)"},
        {"TrainOnde", "Gradateur Monophasé (Commande par train d'ondes)"},
        {"Serie", "Hacheur série (dévolteur)"},
        {"MLI", "Onduleur à modulation de largeur d'impulsion"},
        {"MonoToutThyristors", "Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)"},
        {"TriDoubleNonCommande", "Redresseur Non Commandé Triphasé Double Alternance"},
    };
    Kestrava app;
    startUp(app);
    for (const auto &[item, caption] : entries) {
        app.menu()->item(item)->trigger();
        // windowOfItem maps a menu item to its window's name; qobject_cast gives null if that
        // window is not a StudyWindow, and QVERIFY2 then reports the item.
        auto *window = qobject_cast<StudyWindow *>(app.window(app.windowOfItem(item)));
        QVERIFY2(window, qPrintable(item));
        QVERIFY(window->isVisible());
        QCOMPARE(window->caption(), caption);
    }
}

void ShellTest::creditsDisableTheMenuUntilOk()
{
    Kestrava app;
    startUp(app);
    // The credits reuse the splash window and show its OK button, which the splash itself keeps
    // hidden.
    app.menu()->item("Apropos")->trigger();
    Debut *debut = app.debut();
    QVERIFY(debut->isVisible());
    QVERIFY(debut->ok()->isVisible());
    QCOMPARE(debut->caption(), QStringLiteral("   Auteur"));
    // 8 points at 96 dpi is 8 × 96 / 72 ≈ 10.67, which rounds to 11 pixels.
    QCOMPARE(debut->texteDebut()->font().pixelSize(), 11); // 8 points
    QCOMPARE(debut->texteDebut()->text().split("\r\n").size(), 7);
    // The whole menu is disabled while the credits are up, so no other menu entry can be chosen.
    QVERIFY(!app.menu()->isEnabled());

    // Study windows still work meanwhile.
    app.choose("Serie");
    QVERIFY(app.window("Hach")->isVisible());

    // Clicking OK is the only step here that enables the menu again and hides the credits.
    QTest::mouseClick(debut->ok(), Qt::LeftButton);
    QVERIFY(app.menu()->isEnabled());
    QVERIFY(!debut->isVisible());

    // A second time sets the same again.
    app.menu()->item("Apropos")->trigger();
    QCOMPARE(debut->caption(), QStringLiteral("   Auteur"));
    QVERIFY(!app.menu()->isEnabled());
}

void ShellTest::informationTextsAndTitlesHidingThem_data()
{
    // title is the objectName of the converter's top-level menu; opening and ending are fragments
    // of the expected text, which uses \r\n line breaks and tab indents.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("ending");
    QTest::newRow("rectifiers") << "InformationRedresseur" << "Redresseur"
        << QStringLiteral("\r\n\tRedresseur:\r\n\r\n\r\n\tC'est un convertisseur alternatif - continu.\r\n\r\n\tIl est")
        << QStringLiteral("sont  les variateurs \u00AB4 quadrants\u00BB qui permettent d'assurer les deux sens de "
                          "rotation du moteur et son freinage (par renvoi de l'énergie sur le réseau). Ils sont "
                          "constitués de deux ponts tout thyristors montés tête-bêche.");
    QTest::newRow("AC controllers") << "InformationGradateur" << "Gradateur"
        << QStringLiteral("\r\n\tGradateur par déphasage (à angle de phase):\r\n\r\n\r\n\tIl fournit")
        << QStringLiteral("facteur de puissance de l'installation.\r\n\r\n\r\n\r\n\tCycloconvertisseur:\r\n\r\n\r\n\tC'est un "
                          "convertisseur de fréquence qui fournit une fréquence de sortie faible devant celle du "
                          "réseau.\r\n\r\n\tIl est utilisé pour le réglage de la vitesse de moteurs triphasés de "
                          "forte puissance tournant à très basse vitesse.\r\n\r\n\tLe fonctionnement étudié est "
                          "celui d'un cycloconvertisseur monophasé. Un convertisseur triphasé nécessite 36 thyristors !");
    QTest::newRow("choppers") << "InformationHacheur" << "Hacheur"
        << QStringLiteral("\r\n\tHacheur:\r\n\r\n\r\n\tC'est un convertisseur continu - continu.\r\n\r\n\t")
        << QStringLiteral("(freinage par récupération).\r\n\r\n\tCertains hacheurs sont réversibles en tension et "
                          "en courant. Ils autorisent alors la variation de vitesse du moteur dans les deux sens de "
                          "rotation, avec freinage (hacheurs 4 quadrants).\r\n\r\n\tLes hacheurs à transistors "
                          "fonctionnent à des fréquences supérieures à celles des hacheurs à thyristors, mais ils "
                          "commutent des puissances beaucoup plus faibles.");
    QTest::newRow("inverters") << "InformationOnduleur" << "Onduleur"
        << QStringLiteral("\r\n\tOnduleur:\r\n\r\n\r\n\tC'est un convertisseur continu-alternatif.\r\n\r\n\tIl est")
        << QStringLiteral("(action sur l'onduleur). \r\n\r\n\tL'onduleur de tension est surtout utilisé pour le "
                          "pilotage des moteurs asynchrones. Il fonctionne suivant le rapport   tension / fréquence   "
                          "constant, qui permet d'obtenir le couple moteur maximal jusqu'aux très basses vitesses."
                          "\r\n\r\n\tLes variateurs de vitesse pour moteurs asynchrones les plus récents mettent en "
                          "oeuvre la modulation de largeur d'impulsion (MLI). Ils sont soit \u00ABà commande "
                          "vectorielle\u00BB, soit \u00ABà contrôle direct de couple\u00BB. Ils donnent le couple "
                          "moteur maximal, même à vitesse nulle.");
}

void ShellTest::informationTextsAndTitlesHidingThem()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, opening);
    QFETCH(QString, ending);
    Kestrava app;
    startUp(app);
    Message *message = app.message();
    QCOMPARE(message->caption(), QStringLiteral("Informations"));
    // The message window already exists with its fixed size after startUp, before any information
    // entry has been chosen.
    QCOMPARE(message->size(), QSize(497, 331));

    app.menu()->item(item)->trigger();
    QVERIFY(message->isVisible());
    const QString text = message->text();
    // On failure only the first 120 characters are printed, to keep the test log readable.
    QVERIFY2(text.startsWith(opening), qPrintable(text.left(120)));
    QVERIFY2(text.endsWith(ending), qPrintable(text.right(200)));
    QVERIFY(message->texte()->isReadOnly());

    // The same entry again shows the text once.
    app.menu()->item(item)->trigger();
    QCOMPARE(message->text(), text);

    // "A propos..." does not hide it; opening any converter menu does.
    app.menu()->item("Apropos")->trigger();
    QVERIFY(message->isVisible());
    // Closes the credits so that the menu is enabled again before the converter menu is opened.
    QTest::mouseClick(app.debut()->ok(), Qt::LeftButton);
    // The converter menu is found by its objectName, which is the title column of the data row.
    auto *menu = app.menu()->findChild<QMenu *>(title);
    QVERIFY(menu);
    // Emitting aboutToShow directly acts like opening the menu, without popping up a real menu
    // during the test.
    emit menu->aboutToShow();
    QVERIFY(!message->isVisible());
    QCOMPARE(message->text(), text); // kept while hidden
}

void ShellTest::quitUnloadsEveryWindow()
{
    // Created on the heap because quitting schedules the windows for deferred deletion, and the
    // application is deleted only at the end of the test.
    auto *app = new Kestrava;
    startUp(*app);
    app->choose("MonoToutThyristors");
    QSignalSpy finished(app, &Kestrava::finished);
    // A QPointer becomes null when its widget is destroyed, which lets the test see that each
    // window is really gone.
    QList<QPointer<QWidget>> windows;
    for (const char *name : {"Debut", "Grad", "Hach", "Menu", "Message", "Mono", "Ondul", "TrainImp", "Tri"})
        windows << QPointer<QWidget>(app->window(name));
    app->menu()->item("Quitte")->trigger();
    // finished must be emitted exactly once, even though many windows close.
    QCOMPARE(finished.count(), 1);
    // Deferred deletions normally wait for the event loop, so they are run here explicitly before
    // the QPointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app->menu());
    for (const QPointer<QWidget> &w : windows)
        QVERIFY(w.isNull());
    delete app;
}

void ShellTest::closingTheMainWindowQuits()
{
    // Closed by the desktop (it has no close button): the program ends as
    // with "Sortie du programme" instead of running on without a window.
    Kestrava app;
    startUp(app);
    QSignalSpy finished(&app, &Kestrava::finished);
    // There is no close button, so close() below stands for the desktop closing the window.
    QVERIFY(!app.menu()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    app.menu()->close();
    QCOMPARE(finished.count(), 1);
}

void ShellTest::windowsAreCentredByTheirRule_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("centring");
    QTest::addColumn<QPoint>("expected");
    // (1024 − 584) / 2 = 220 and (768 − 295) / 2 = 236.5, and the half pixel is dropped to give
    // 236.
    QTest::newRow("splash, by 2") << QSize(584, 295) << int(Centring::Middle) << QPoint(220, 236);
    // Upper centring: x is (1024 − 629) / 2 = 197.5, giving 197, and y is (768 − 381) / 1.5 = 258.
    QTest::newRow("study, by 1.5") << QSize(629, 381) << int(Centring::Upper) << QPoint(197, 258);
    // (1024 − 310) / 2 = 357 and (768 − 85) / 2 = 341.5, giving 341.
    QTest::newRow("dialog, by 2") << QSize(310, 85) << int(Centring::Middle) << QPoint(357, 341);
}

void ShellTest::windowsAreCentredByTheirRule()
{
    QFETCH(QSize, window);
    // The Centring value is stored in the data table as an int and cast back to the enum below.
    QFETCH(int, centring);
    QFETCH(QPoint, expected);
    // On a 1024 x 768 screen.
    QCOMPARE(ToolWindow::centredPosition(QSize(1024, 768), window, Centring(centring)), expected);
}

void ShellTest::studyWindowsAreFixedToolWindows()
{
    StudyWindow window("Mono");
    QCOMPARE(window.size(), QSize(629, 381));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.imprimer()->toolTip(), QStringLiteral("Imprimer"));
    QCOMPARE(window.imprimer()->geometry(), QRect(232, 280, 41, 33));
}

void ShellTest::displayBoxesTakeNoInput()
{
    QWidget window;
    // The frame is 25 pixels high, while the box inside it is 33 pixels high.
    QFrame *frame = makeDisplayFrame(&window, "Frame3", QRect(10, 10, 49, 25));
    DisplayBox *box = makeDisplayBox(frame, "TextAngle", QRect(0, 0, 49, 33), Qt::AlignHCenter, false);
    box->setText("x = 90\u00B0");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->hasFocus());
    // Either a disabled frame or a box that lets mouse events pass through keeps clicks from
    // reaching the box.
    QVERIFY(!frame->isEnabled() || box->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Typed keys must leave the text unchanged.
    QTest::keyClicks(box, "123");
    QCOMPARE(box->text(), QStringLiteral("x = 90\u00B0"));
    // The frame clips the box.
    QCOMPARE(box->visibleRegion().boundingRect().height(), 25);
}

void ShellTest::surfaceDrawsExactPixels()
{
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    window.surface().line(10, 20, 30, 20, {0, 0, 128});
    window.surface().line(40, 5, 40, 15, {128, 0, 0});
    window.surface().pset(50.f, 50.f, {0, 128, 0});
    const QImage image = renderAt(window, 1);
    // The start point at x = 10 is painted, so the line includes its first endpoint.
    QCOMPARE(image.pixelColor(10, 20), QColor(0, 0, 128));
    QCOMPARE(image.pixelColor(20, 20), QColor(0, 0, 128));
    // Rows 19 and 21 are background, so the line is exactly one pixel thick.
    QCOMPARE(image.pixelColor(20, 19), QColor(192, 192, 192));
    QCOMPARE(image.pixelColor(20, 21), QColor(192, 192, 192));
    QCOMPARE(image.pixelColor(40, 10), QColor(128, 0, 0));
    QCOMPARE(image.pixelColor(39, 10), QColor(192, 192, 192));
    QCOMPARE(image.pixelColor(50, 50), QColor(0, 128, 0));
    // Aliased: no blended colours anywhere on the horizontal line's rows.
    for (int x = 0; x < 100; ++x)
        for (int y : {19, 20, 21}) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(c == QColor(192, 192, 192) || c == QColor(0, 0, 128) || c == QColor(128, 0, 0));
        }

    // clear removes the drawing and also moves the current point back to 0,0.
    window.surface().clear();
    QCOMPARE(window.surface().currentPoint(), (PointF{0, 0}));
    QCOMPARE(renderAt(window, 1).pixelColor(20, 20), QColor(192, 192, 192));
}

void ShellTest::surfaceIsCrispAtDoubleDensity()
{
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    window.surface().line(10, 20, 30, 20, {0, 0, 128});
    window.surface().line(10, 30, 60, 45, {0, 0, 128});
    const QImage image = renderAt(window, 2);
    // At a ratio of 2 the 100-pixel-wide window renders 200 device pixels wide.
    QCOMPARE(image.width(), 200);
    // The horizontal line covers two device rows, fully, and nothing else.
    int rows = 0;
    // Device column 40 is logical x 20, and logical row 20 becomes device rows 40 and 41, so
    // exactly two of the rows 30 to 49 are line colour.
    for (int y = 30; y < 50; ++y) {
        const QColor c = image.pixelColor(40, y);
        if (c == QColor(0, 0, 128))
            ++rows;
        else
            QCOMPARE(c, QColor(192, 192, 192));
    }
    QCOMPARE(rows, 2);
    // The slanted line is not blurred: every pixel is either line or background.
    for (int x = 20; x < 120; ++x)
        for (int y = 55; y < 95; ++y) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(c == QColor(192, 192, 192) || c == QColor(0, 0, 128));
        }
}

void ShellTest::printedTextMovesTheCurrentPoint()
{
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    DrawingSurface &surface = window.surface();
    // A label is printed at y = 37 and leaves the current point at the start of the next line.
    surface.label("V1", 305, 37, {0, 0, 255});
    QCOMPARE(surface.currentPoint().x, 0.f);
    // x goes back to 0, and y drops below the label by more than 8 pixels, like a line feed.
    QVERIFY(surface.currentPoint().y > 37.f + 8.f);
    // The label is recorded as the last drawing operation, with its text and colour.
    QCOMPARE(surface.operations().back().text, std::string("V1"));
    QCOMPARE(surface.operations().back().colour, (Rgb{0, 0, 255}));
}

void ShellTest::printedLineHeightFollowsTheFont_data()
{
    QTest::addColumn<QFont>("first");
    QTest::addColumn<QFont>("second");
    // Each pair appears in both orders, so a height left over from the earlier font would fail at
    // least one row.
    QTest::newRow("window default, then large serif") << Fonts::windowDefault() << Fonts::serif(26.25, true);
    QTest::newRow("large serif, then window default") << Fonts::serif(26.25, true) << Fonts::windowDefault();
    QTest::newRow("small sans, then bold sans") << Fonts::sansSerif(8) << Fonts::sansSerif(12, true);
}

void ShellTest::printedLineHeightFollowsTheFont()
{
    QFETCH(QFont, first);
    QFETCH(QFont, second);
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    DrawingSurface &surface = window.surface();
    // The height is measured when a text is printed, from the font set then.
    surface.setFont(first);
    // Resetting y to 10 before each print makes the advance equal exactly one line height of the
    // font set at that moment.
    surface.setCurrentY(10);
    surface.print("V");
    QCOMPARE(surface.currentPoint().y, 10.f + float(QFontMetricsF(first).height()));
    surface.setFont(second);
    surface.setCurrentY(10);
    surface.print("V");
    QCOMPARE(surface.currentPoint().y, 10.f + float(QFontMetricsF(second).height()));
    // lineHeight reports the height measured at the last print, which used the second font.
    QCOMPARE(surface.lineHeight(), float(QFontMetricsF(second).height()));
}

void ShellTest::surfaceDrawsLinesOnVectorAndScaledDevices()
{
    ToolWindow window("Test", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    window.surface().line(10, 20, 90, 20, {0, 0, 128});

    // A scale that is not a whole number goes through the painter's own lines.
    QImage scaled(150, 90, QImage::Format_RGB32);
    scaled.fill(Qt::white);
    {
        QPainter painter(&scaled);
        // A 1.5 scale is not a whole number, so the line is drawn through the painter's own line
        // drawing, as the data comment in the redrawn-lines test says.
        painter.scale(1.5, 1.5);
        window.surface().paint(painter, QColor(192, 192, 192));
    }
    // Logical point 50,20 scaled by 1.5 is 75,30, which lies on the line.
    QCOMPARE(scaled.pixelColor(75, 30), QColor(0, 0, 128));
    // The image was filled white, so grey here shows that paint fills the background with the
    // colour it is given.
    QCOMPARE(scaled.pixelColor(75, 10), QColor(192, 192, 192));

    // A vector device (as printers and PDF files are) records the line itself.
    QPicture picture;
    {
        // Painting into a QPicture records the painter commands instead of pixels.
        QPainter painter(&picture);
        window.surface().paint(painter, QColor(192, 192, 192));
    }
    QImage replayed(100, 60, QImage::Format_RGB32);
    replayed.fill(Qt::white);
    {
        QPainter painter(&replayed);
        // The recording is replayed at 1:1 onto a white image, so the line colour at 50,20 and the
        // grey at 50,40 both come from the recorded commands.
        picture.play(&painter);
    }
    QCOMPARE(replayed.pixelColor(50, 20), QColor(0, 0, 128));
    QCOMPARE(replayed.pixelColor(50, 40), QColor(192, 192, 192));
}

// QTEST_MAIN provides the main function that runs every private slot in order, with init before
// each one.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
