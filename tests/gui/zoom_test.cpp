// The projector zoom: every window of the program shown at a multiple of its
// layout table, fonts and drawing included, from 100 % to 300 % in steps of
// 25 %; one key in any window zooms them all; printing and figures keep the
// natural size. Real windows, found by their names.
#include "exporttool.h"
#include "studyfixture.h"

#include "app/debut.h"
#include "app/menu.h"
#include "shell/debutlayout.h"
#include "shell/menulayout.h"
#include "shell/messagelayout.h"
#include "shell/valeurlayout.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/layoutbuilder.h"
#include "ui/measureswindow.h"
#include "ui/oscillogrammenu.h"
#include "ui/message.h"
#include "ui/printedpage.h"
#include "ui/printing.h"
#include "ui/studyface.h"
#include "ui/studyregistry.h"
#include "ui/toolwindow.h"
#include "ui/valeur.h"
#include "ui/zoom.h"
#include "ui/zoomed.h"
#include "app/studies.h"

#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

// Every control of the table, found in `container` by its name, is where the
// table puts it and as large, times `factor`; so is its font.
void checkTable(QWidget *container, const WindowLayout &layout, double factor)
{
    for (const ControlRow &row : layout.controls) {
        if (row.kind == ControlKind::Timer)
            continue;
        const QString name = LayoutBuilder::fromUtf8(row.name);
        auto *control = container->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        const Rect g = row.geometry;
        const QRect expected(qRound(g.x * factor), qRound(g.y * factor),
                             qRound((g.x + g.width) * factor) - qRound(g.x * factor),
                             qRound((g.y + g.height) * factor) - qRound(g.y * factor));
        QVERIFY2(control->geometry() == expected,
                 qPrintable(QString("%1: %2,%3 %4x%5").arg(name).arg(control->x()).arg(control->y())
                                .arg(control->width()).arg(control->height())));
        if (row.font.face != FontFace::WindowDefault || row.font.points != 0) {
            const int tablePixels = LayoutBuilder::fontOf(row.font).pixelSize();
            QVERIFY(tablePixels > 0);
            QCOMPARE(control->font().pixelSize(), qRound(tablePixels * factor));
        }
        if (row.kind == ControlKind::DisplayBox) // the text's distance from the box's edges
            QCOMPARE(qobject_cast<QLabel *>(control)->margin(), qRound((row.margin >= 0 ? row.margin : 2) * factor));
        if (row.boxed) // the oscillograms' box: its border too
            QCOMPARE(qobject_cast<QFrame *>(control)->lineWidth(), qRound(factor));
        if (row.iconSize) {
            auto *button = qobject_cast<QPushButton *>(control);
            QCOMPARE(button->iconSize(), QSize(row.iconSize, row.iconSize) * factor);
        }
    }
}

void checkWindow(QWidget *window, const WindowLayout &layout, double factor)
{
    QCOMPARE(window->size(), QSize(layout.width, layout.height) * factor);
    // The window's default font (10 pixels) is what the controls without a
    // font of their own inherit.
    QCOMPARE(window->font().pixelSize(), qRound(10 * factor));
    checkTable(window, layout, factor);
}

// The windows of a started program, each with its table, by name.
struct ShownWindow {
    QWidget *window;
    const WindowLayout *layout;
};

QList<std::pair<QString, ShownWindow>> windowsOf(StudyFixture &fixture)
{
    QList<std::pair<QString, ShownWindow>> windows;
    windows.append({"Debut", {fixture.app().debut(), &DebutLayout}});
    windows.append({"Message", {fixture.app().message(), &MessageLayout}});
    for (const StudyWindowType &type : studyRegistry().windows()) {
        auto *face = qobject_cast<StudyFace *>(fixture.app().studyWindow(type.name));
        windows.append({type.name, {face, &face->study().window().layout()}});
    }
    return windows;
}

// A drawing of lines only, on a bare window: one level, one upright and one
// slanting line in three colours.
void drawLines(ToolWindow &window)
{
    DrawingSurface &surface = window.surface();
    surface.clear();
    surface.line(10, 20, 80, 20, Rgb{255, 0, 0});
    surface.line(30, 5, 30, 50, Rgb{0, 0, 255});
    surface.line(40, 10, 90, 45, Rgb{0, 128, 0});
}

// The windows as the user finds them: loaded, and what showing and hiding
// them at load told the window system done with.
void settle() { QCoreApplication::processEvents(); }

QImage grabbed(QWidget &window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The image enlarged `times` times, each pixel a square block.
QImage blocks(const QImage &image, int times)
{
    QImage enlarged(image.size() * times, image.format());
    for (int y = 0; y < enlarged.height(); ++y)
        for (int x = 0; x < enlarged.width(); ++x)
            enlarged.setPixel(x, y, image.pixel(x / times, y / times));
    return enlarged;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void stepsAndLimits_data();
    void stepsAndLimits();
    void everyWindowAtTwiceItsTable_data();
    void everyWindowAtTwiceItsTable();
    void aChangedZoomRescalesOpenWindowsFromTheirTables_data();
    void aChangedZoomRescalesOpenWindowsFromTheirTables();
    void mainWindowAndMenusFollow();
    void toolTipsFollow();
    void valueDialogFollows();
    void keysInAnyWindowZoomThemAll_data();
    void keysInAnyWindowZoomThemAll();
    void keysWorkInTheValueDialog();
    void drawingAtTheZoomsResolution_data();
    void drawingAtTheZoomsResolution();
    void drawingBetweenWholeSteps_data();
    void drawingBetweenWholeSteps();
    void studyDrawingLinesAreBlocksOfTheWindowsPixels();
    void boldTypeKeepsTheZoom();
    void creditsTypeAtTheZoom();
    void informationScrollBarFollows();
    void backAtHundredEveryWindowIsAsBuilt();
    void printingKeepsTheNaturalSize();
    void windowsStayOnScreen_data();
    void windowsStayOnScreen();
    void largeWindowsKeepTheirCornerOnScreen();
    void figuresIgnoreTheRememberedZoom();
    void measuresWindowFollows();
    void measuresWindowSize_data();
    void measuresWindowSize();
    void oscillogramMenuFollows();
};

void ZoomTest::cleanup() { Zoom::instance().reset(); }

void ZoomTest::stepsAndLimits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("steps"); // + in, - out, 0 back
    QTest::addColumn<int>("expected");
    QTest::newRow("one in") << 100 << "+" << 125;
    QTest::newRow("to the top") << 100 << "++++++++" << 300;
    QTest::newRow("past the top") << 300 << "+" << 300;
    QTest::newRow("one out") << 200 << "-" << 175;
    QTest::newRow("past the bottom") << 125 << "--" << 100;
    QTest::newRow("back") << 275 << "0" << 100;
    QTest::newRow("in and out") << 150 << "++-+" << 200;
}

void ZoomTest::stepsAndLimits()
{
    QFETCH(int, from);
    QFETCH(QString, steps);
    QFETCH(int, expected);
    Zoom &zoom = Zoom::instance();
    zoom.setPercent(from);
    QCOMPARE(zoom.percent(), from);
    for (QChar step : steps) {
        if (step == '+')
            zoom.zoomIn();
        else if (step == '-')
            zoom.zoomOut();
        else
            zoom.reset();
    }
    QCOMPARE(zoom.percent(), expected);
    QCOMPARE(zoom.factor(), expected / 100.0);
}

void ZoomTest::everyWindowAtTwiceItsTable_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("200 %") << 200;
    QTest::newRow("300 %") << 300;
    QTest::newRow("125 %") << 125;
}

void ZoomTest::everyWindowAtTwiceItsTable()
{
    // Built at the zoom: every window, every control of its table.
    QFETCH(int, percent);
    Zoom::instance().setPercent(percent);
    const double factor = percent / 100.0;
    StudyFixture fixture;
    for (const auto &[name, shown] : windowsOf(fixture)) {
        checkWindow(shown.window, *shown.layout, factor);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(name));
    }
}

void ZoomTest::aChangedZoomRescalesOpenWindowsFromTheirTables_data()
{
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("100 to 200") << QList<int>{200};
    QTest::newRow("through odd steps to 200") << QList<int>{125, 175, 225, 200};
    QTest::newRow("up and back to 100") << QList<int>{300, 100};
}

void ZoomTest::aChangedZoomRescalesOpenWindowsFromTheirTables()
{
    // Built at 100 %, then zoomed: the same as built at the zoom, rounding
    // never piles up.
    QFETCH(QList<int>, percents);
    StudyFixture fixture;
    settle();
    for (int percent : percents)
        Zoom::instance().setPercent(percent);
    const double factor = percents.last() / 100.0;
    for (const auto &[name, shown] : windowsOf(fixture)) {
        checkWindow(shown.window, *shown.layout, factor);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(name));
    }
}

void ZoomTest::mainWindowAndMenusFollow()
{
    StudyFixture fixture;
    settle();
    Menu *menu = fixture.app().menu();
    const QSize natural = menu->size();
    const int barFont = menu->menuBar()->font().pointSize() > 0 ? menu->menuBar()->font().pointSize()
                                                                  : menu->menuBar()->font().pixelSize();
    const int menuBarHeight = menu->menuBar()->sizeHint().height();
    Zoom::instance().setPercent(200);
    QWidget *client = menu->findChild<QWidget *>("MenuClient");
    QCOMPARE(client->size(), QSize(MenuLayout.width, MenuLayout.height) * 2);
    checkTable(client, MenuLayout, 2.0);
    const QFont bar = menu->menuBar()->font();
    QCOMPARE(bar.pointSize() > 0 ? bar.pointSize() : bar.pixelSize(), 2 * barFont);
    // Every menu of the program's (not the toolkit's own overflow menu).
    for (QMenu *title : menu->menuBar()->findChildren<QMenu *>()) {
        if (title->objectName().isEmpty())
            continue;
        const QFont font = title->font();
        QCOMPARE(font.pointSize() > 0 ? font.pointSize() : font.pixelSize(), 2 * barFont);
    }
    // The window holds its enlarged menu bar and picture.
    QVERIFY(menu->menuBar()->sizeHint().height() > menuBarHeight);
    QCOMPARE(menu->width(), client->width());
    QCOMPARE(menu->height(), client->height() + menu->menuBar()->sizeHint().height());
    Zoom::instance().reset();
    QCOMPARE(menu->size(), natural);
}

void ZoomTest::toolTipsFollow()
{
    StudyFixture fixture;
    const QFont natural = QToolTip::font();
    const auto sizeOf = [](const QFont &font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); };
    Zoom::instance().setPercent(300);
    QCOMPARE(sizeOf(QToolTip::font()), 3 * sizeOf(natural));
    QCOMPARE(QToolTip::font().family(), natural.family());
    Zoom::instance().reset();
    QCOMPARE(QToolTip::font(), natural);
}

void ZoomTest::valueDialogFollows()
{
    Zoom::instance().setPercent(150);
    auto *dialog = new Valeur;
    dialog->setQuestion("Calcul", "Tension ?", "230");
    checkWindow(dialog, ValeurLayout, 1.5);
    Zoom::instance().setPercent(300);
    checkWindow(dialog, ValeurLayout, 3.0);
    delete dialog;
}

void ZoomTest::keysInAnyWindowZoomThemAll_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl+Plus in Mono") << "Mono" << int(Qt::Key_Plus) << ctrl << 100 << 125;
    QTest::newRow("Ctrl+= in Tri") << "Tri" << int(Qt::Key_Equal) << ctrl << 150 << 175;
    QTest::newRow("keypad + in Hach") << "Hach" << int(Qt::Key_Plus) << keypad << 275 << 300;
    QTest::newRow("Ctrl+Plus at the top") << "Ondul" << int(Qt::Key_Plus) << ctrl << 300 << 300;
    QTest::newRow("Ctrl+Minus in the main window") << "Menu" << int(Qt::Key_Minus) << ctrl << 200 << 175;
    QTest::newRow("keypad - in Message") << "Message" << int(Qt::Key_Minus) << keypad << 125 << 100;
    QTest::newRow("Ctrl+Minus at the bottom") << "Grad" << int(Qt::Key_Minus) << ctrl << 100 << 100;
    QTest::newRow("Ctrl+0 in the splash window") << "Debut" << int(Qt::Key_0) << ctrl << 250 << 100;
    QTest::newRow("keypad 0 in TrainImp") << "TrainImp" << int(Qt::Key_0) << keypad << 175 << 100;
    QTest::newRow("Plus alone does nothing") << "Mono" << int(Qt::Key_Plus) << 0 << 150 << 150;
}

void ZoomTest::keysInAnyWindowZoomThemAll()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(int, expected);
    StudyFixture fixture;
    settle();
    Zoom::instance().setPercent(from);
    QWidget *target = fixture.app().window(window);
    QVERIFY(target);
    target->show();
    target->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(target));
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Zoom::instance().percent(), expected);
    // Every window of the program, shown or not, is at the new zoom.
    const double factor = expected / 100.0;
    for (const auto &[name, shown] : windowsOf(fixture))
        QVERIFY2(shown.window->size() == QSize(shown.layout->width, shown.layout->height) * factor,
                 qPrintable(name + QString(" %1x%2").arg(shown.window->width()).arg(shown.window->height())));
    QCOMPARE(fixture.app().menu()->findChild<QWidget *>("MenuClient")->size(),
             QSize(MenuLayout.width, MenuLayout.height) * factor);
}

void ZoomTest::keysWorkInTheValueDialog()
{
    // The dialog is modal on screen: the keys are its own.
    StudyFixture fixture;
    auto *dialog = new Valeur;
    dialog->setQuestion("Calcul", "Tension ?", "230");
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog->texteValeur(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom::instance().percent(), 125);
    QCOMPARE(dialog->size(), QSize(ValeurLayout.width, ValeurLayout.height) * 1.25);
    QCOMPARE(fixture.app().studyWindow("Mono")->size(), QSize(629, 381) * 1.25);
    // The entry box keeps its text: the keys do not type.
    QCOMPARE(dialog->texteValeur()->text(), QStringLiteral("230"));
    delete dialog;
}

void ZoomTest::drawingAtTheZoomsResolution_data()
{
    QTest::addColumn<int>("times");
    QTest::newRow("200 %") << 2;
    QTest::newRow("300 %") << 3;
}

void ZoomTest::drawingAtTheZoomsResolution()
{
    // The drawing keeps its coordinates and is painted at the enlarged
    // window's resolution: a line one pixel wide is `times` pixels wide,
    // level and upright lines stay sharp, no colour but the lines' and the
    // background's appears.
    QFETCH(int, times);
    ToolWindow window("Essai", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    drawLines(window);
    const QImage natural = grabbed(window);
    QCOMPARE(natural.size(), QSize(100, 60));
    QCOMPARE(natural.pixel(50, 20), qRgb(255, 0, 0));

    Zoom::instance().setPercent(times * 100);
    QCOMPARE(window.surface().zoom(), double(times));
    const QImage zoomed = grabbed(window);
    QCOMPARE(zoomed.size(), QSize(100, 60) * times);
    // The level line: rows 20 * times to 21 * times - 1, nothing above or below.
    for (int y = 20 * times - 1; y <= 21 * times; ++y) {
        const bool onLine = y >= 20 * times && y < 21 * times;
        QCOMPARE(zoomed.pixel(60 * times, y) == qRgb(255, 0, 0), onLine);
    }
    // The upright line: columns 30 * times to 31 * times - 1.
    for (int x = 30 * times - 1; x <= 31 * times; ++x) {
        const bool onLine = x >= 30 * times && x < 31 * times;
        QCOMPARE(zoomed.pixel(x, 40 * times) == qRgb(0, 0, 255), onLine);
    }
    std::set<QRgb> colours;
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x)
            colours.insert(zoomed.pixel(x, y));
    QCOMPARE(colours, (std::set<QRgb>{qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)}));
    // Pixel for pixel the natural drawing, each pixel a block.
    QCOMPARE(zoomed, blocks(natural, times));

    // Drawn again at the zoom, the same.
    drawLines(window);
    QCOMPARE(grabbed(window), blocks(natural, times));
    // And back.
    Zoom::instance().reset();
    QCOMPARE(grabbed(window), natural);
}

void ZoomTest::drawingBetweenWholeSteps_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("width"); // of a line one pixel wide, in screen pixels
    QTest::newRow("125 %") << 125 << 1;
    QTest::newRow("150 %") << 150 << 2;
    QTest::newRow("175 %") << 175 << 2;
    QTest::newRow("250 %") << 250 << 3;
}

void ZoomTest::drawingBetweenWholeSteps()
{
    // Between the whole steps the lines are drawn as lines at the zoom: as
    // wide as the zoom rounded, still sharp (no colour but the lines' and the
    // background's), where the zoom puts them; and a new drawing shows.
    QFETCH(int, percent);
    QFETCH(int, width);
    const double factor = percent / 100.0;
    ToolWindow window("Essai", QSize(100, 60), WindowStyle::Tool, Centring::Middle);
    Zoom::instance().setPercent(percent);
    drawLines(window);
    const QImage zoomed = grabbed(window);
    QCOMPARE(zoomed.size(), QSize(qRound(100 * factor), qRound(60 * factor)));
    const auto rowsOf = [](const QImage &image, int x, QRgb colour) {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == colour)
                rows << y;
        return rows;
    };
    const QList<int> level = rowsOf(zoomed, qRound(60 * factor), qRgb(255, 0, 0));
    QCOMPARE(level.size(), width);
    QCOMPARE(level.last() - level.first(), width - 1);
    QVERIFY(std::abs(level.first() - 20 * factor) <= 1.0);
    std::set<QRgb> colours;
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x)
            colours.insert(zoomed.pixel(x, y));
    QCOMPARE(colours, (std::set<QRgb>{qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)}));

    // The next drawing replaces the picture.
    window.surface().clear();
    window.surface().line(10, 40, 80, 40, Rgb{255, 0, 0});
    const QImage next = grabbed(window);
    QCOMPARE(rowsOf(next, qRound(60 * factor), qRgb(255, 0, 0)).size(), width);
    QVERIFY(std::abs(rowsOf(next, qRound(60 * factor), qRgb(255, 0, 0)).first() - 40 * factor) <= 1.0);
    QCOMPARE(next.pixel(qRound(30 * factor), qRound(30 * factor)), qRgb(192, 192, 192));
}

void ZoomTest::studyDrawingLinesAreBlocksOfTheWindowsPixels()
{
    // A real study at 200 %: every pixel of a line colour (one no text of the
    // drawing uses) is a 2 x 2 block at the place of the natural one, and
    // there are no others.
    StudyFixture fixture;
    auto &mono = fixture.open<StudyFace>("MonoToutThyristors");
    const auto drawingOnly = [&mono] {
        QImage image(mono.size(), QImage::Format_RGB32);
        mono.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    const QImage natural = drawingOnly();
    std::set<QRgb> lineColours;
    std::set<QRgb> textColours;
    for (const DrawOp &op : mono.surface().operations()) {
        const QRgb colour = qRgb(op.colour.r, op.colour.g, op.colour.b);
        (op.kind == DrawOp::Kind::Text ? textColours : lineColours).insert(colour);
    }
    lineColours.erase(natural.pixel(0, 0));
    for (QRgb colour : textColours)
        lineColours.erase(colour);
    QVERIFY(!lineColours.empty());

    Zoom::instance().setPercent(200);
    const QImage zoomed = drawingOnly();
    QCOMPARE(zoomed.size(), natural.size() * 2);
    for (QRgb colour : lineColours) {
        int naturalCount = 0;
        int zoomedCount = 0;
        for (int y = 0; y < natural.height(); ++y)
            for (int x = 0; x < natural.width(); ++x) {
                if (natural.pixel(x, y) != colour)
                    continue;
                ++naturalCount;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        QCOMPARE(zoomed.pixel(2 * x + dx, 2 * y + dy), colour);
            }
        for (int y = 0; y < zoomed.height(); ++y)
            for (int x = 0; x < zoomed.width(); ++x)
                zoomedCount += zoomed.pixel(x, y) == colour;
        QVERIFY(naturalCount > 0);
        QCOMPARE(zoomedCount, 4 * naturalCount);
    }
}

void ZoomTest::boldTypeKeepsTheZoom()
{
    // A control the study sets in bold keeps its size at the zoom, and its
    // weight through a change of zoom.
    StudyFixture fixture;
    auto &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QWidget *box = mono.findChild<QWidget *>("TextAngle");
    QVERIFY(box);
    const int natural = box->font().pixelSize();
    Zoom::instance().setPercent(200);
    mono.boldChanged("TextAngle", true);
    QCOMPARE(box->font().pixelSize(), 2 * natural);
    QVERIFY(box->font().bold());
    Zoom::instance().setPercent(300);
    QCOMPARE(box->font().pixelSize(), 3 * natural);
    QVERIFY(box->font().bold());
    Zoom::instance().reset();
    QCOMPARE(box->font().pixelSize(), natural);
}

void ZoomTest::creditsTypeAtTheZoom()
{
    // "A propos...": the credits' small type, given while zoomed.
    StudyFixture fixture;
    Zoom::instance().setPercent(250);
    fixture.app().debut()->showCredits();
    const QFont credits = fixture.app().debut()->texteDebut()->font();
    QCOMPARE(credits.pixelSize(), qRound(Fonts::serif(8).pixelSize() * 2.5));
    QCOMPARE(credits.families(), Fonts::serif(8).families());
    Zoom::instance().reset();
    QCOMPARE(fixture.app().debut()->texteDebut()->font().pixelSize(), Fonts::serif(8).pixelSize());
}

void ZoomTest::informationScrollBarFollows()
{
    // The information text's scroll bar grows with the window, and the text
    // makes room for it.
    StudyFixture fixture;
    Message *message = fixture.app().message();
    message->showTopic(InformationTopic::Rectifiers);
    settle();
    QScrollBar *bar = message->texte()->verticalScrollBar();
    const int natural = bar->width();
    QVERIFY(natural > 0);
    const int naturalViewport = message->texte()->viewport()->width();
    Zoom::instance().setPercent(300);
    settle();
    QCOMPARE(bar->width(), 3 * natural);
    // The text ends where the bar begins.
    QPlainTextEdit *texte = message->texte();
    QCOMPARE(texte->viewport()->mapTo(texte, QPoint(texte->viewport()->width(), 0)).x(),
             bar->mapTo(texte, QPoint(0, 0)).x());
    QVERIFY(texte->viewport()->width() > 2 * naturalViewport);
    Zoom::instance().reset();
    settle();
    QCOMPARE(bar->width(), natural);
    QCOMPARE(message->texte()->viewport()->width(), naturalViewport);
}

void ZoomTest::backAtHundredEveryWindowIsAsBuilt()
{
    // Zoomed and back at 100 %, every window looks exactly as it did. The
    // toolkit rasterises a text a little differently once its caches hold
    // that text at other sizes: both pictures are taken with the caches full.
    const auto openAndGrab = [](StudyFixture &fixture) {
        fixture.open<StudyFace>("TriToutThyristors");
        fixture.open<StudyFace>("Serie");
        settle();
        QMap<QString, QImage> images;
        for (const auto &[name, shown] : windowsOf(fixture))
            images[name] = grabbed(*shown.window);
        return images;
    };
    const auto zoomAndBack = [] {
        Zoom::instance().setPercent(225);
        Zoom::instance().setPercent(300);
        Zoom::instance().reset();
    };
    {
        StudyFixture warming;
        openAndGrab(warming);
        zoomAndBack();
        openAndGrab(warming);
    }
    StudyFixture fixture;
    const QMap<QString, QImage> before = openAndGrab(fixture);
    zoomAndBack();
    for (const auto &[name, shown] : windowsOf(fixture)) {
        checkWindow(shown.window, *shown.layout, 1.0);
        QVERIFY2(grabbed(*shown.window) == before[name], qPrintable(name));
    }
}

void ZoomTest::printingKeepsTheNaturalSize()
{
    // The printed page (through the print hook, as figures are made) is the
    // window at 100 %, whatever the zoom; the window is zoomed again after.
    StudyFixture fixture;
    auto &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QList<QImage> pages;
    StudyWindow::setPrintHook([&pages](QWidget *window) { pages.append(windowImage(window, 2.0)); });
    QVERIFY(StudyFixture::click(mono, "Imprimer"));
    Zoom::instance().setPercent(200);
    QVERIFY(StudyFixture::click(mono, "Imprimer"));
    Zoom::instance().setPercent(175);
    QVERIFY(StudyFixture::click(mono, "Imprimer"));
    StudyWindow::setPrintHook(nullptr);
    QCOMPARE(pages.size(), 3);
    QCOMPARE(pages[0].size(), QSize(629, 381) * 2);
    QVERIFY(pages[1] == pages[0]);
    QVERIFY(pages[2] == pages[0]);
    QCOMPARE(mono.size(), QSize(629, 381) * 1.75);
    QCOMPARE(mono.zoomFactor(), 1.75);

    // The figures copied and saved from the window are that page too.
    QImage figure;
    capturePrintedPage(&mono, [&figure](QWidget *window) { figure = windowImage(window, 2.0); });
    QVERIFY(figure == pages[0]);
    QCOMPARE(mono.size(), QSize(629, 381) * 1.75);
}

void ZoomTest::windowsStayOnScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("inside") << QRect(100, 50, 300, 200) << QRect(0, 0, 800, 600) << QPoint(100, 50);
    QTest::newRow("past the right") << QRect(700, 50, 300, 200) << QRect(0, 0, 800, 600) << QPoint(500, 50);
    QTest::newRow("past the bottom") << QRect(10, 500, 300, 200) << QRect(0, 0, 800, 600) << QPoint(10, 400);
    QTest::newRow("above and left") << QRect(-40, -10, 300, 200) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("larger than the screen") << QRect(-300, -200, 1887, 1143) << QRect(0, 0, 800, 600)
                                            << QPoint(0, 0);
    QTest::newRow("second screen") << QRect(1900, 900, 300, 200) << QRect(1024, 0, 1024, 768)
                                   << QPoint(1748, 568);
}

void ZoomTest::windowsStayOnScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(Zoomed::keptOnScreen(frame, screen), expected);
}

void ZoomTest::largeWindowsKeepTheirCornerOnScreen()
{
    // The offscreen screen is smaller than a study window at 300 %: built or
    // zoomed there, every window starts within the screen.
    StudyFixture fixture;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint natural = fixture.app().studyWindow("Mono")->pos();
    Zoom::instance().setPercent(300);
    for (const auto &[name, shown] : windowsOf(fixture))
        QVERIFY2(screen.contains(shown.window->pos()), qPrintable(name));
    Zoom::instance().reset();
    StudyFixture again;
    QCOMPARE(again.app().studyWindow("Mono")->pos(), natural);
    Zoom::instance().setPercent(300);
    StudyFixture large;
    for (const auto &[name, shown] : windowsOf(large))
        QVERIFY2(screen.contains(shown.window->pos()), qPrintable(name));
}

void ZoomTest::figuresIgnoreTheRememberedZoom()
{
    // kestrava-export run by a user whose program remembers 300 % writes the
    // same figures as on a first start.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("zoomed/Kestrava"));
    QVERIFY(QDir(dir.path()).mkpath("fresh"));
    {
        QFile file(dir.path() + "/zoomed/Kestrava/Kestrava.conf");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nzoom=300\n");
    }
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    const QStringList steps = {"--menu", "MonoToutThyristors", "--press", "BPPlus", "--state", "@%1.json",
                               "--png", "@%1.png"};
    for (const QString &config : {QString("zoomed"), QString("fresh")}) {
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/" + config).toLocal8Bit());
        QStringList arguments;
        for (const QString &step : steps)
            arguments << (step.contains("%1") ? step.arg(config) : step);
        const ToolRun run = runTool(arguments, dir.path());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }
    if (before.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", before);
    const QImage zoomed(dir.path() + "/zoomed.png");
    QCOMPARE(zoomed.size(), QSize(629, 381));
    QVERIFY(zoomed == QImage(dir.path() + "/fresh.png"));
    QCOMPARE(readFile(dir.path() + "/zoomed.json"), readFile(dir.path() + "/fresh.json"));
}

// The size of a font, whichever unit it was given in.
double sizeOf(const QFont &font) { return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(); }

void ZoomTest::measuresWindowFollows()
{
    // The Mesures window has no table: every text of it grows with the zoom,
    // and the keys work in it too.
    StudyFixture fixture;
    auto &mono = fixture.open<StudyFace>("MonoToutThyristors");
    MeasuresWindow &measures = MeasuresWindow::of(mono);
    measures.open();
    settle();
    QMap<QWidget *, double> natural;
    natural[&measures] = sizeOf(measures.font());
    // Every control that shows a text (the table's scroll bars and corner
    // button show none).
    for (QWidget *child : measures.findChildren<QWidget *>())
        if (!qobject_cast<QScrollBar *>(child) && qstrcmp(child->metaObject()->className(), "QTableCornerButton") != 0)
            natural[child] = sizeOf(child->font());
    const QSize naturalHint = measures.sizeHint();

    measures.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&measures));
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(&measures, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(Zoom::instance().percent(), 200);
    QCOMPARE(mono.size(), QSize(629, 381) * 2);
    settle();
    QStringList unchanged;
    for (auto it = natural.begin(); it != natural.end(); ++it)
        if (qAbs(sizeOf(it.key()->font()) - 2 * it.value()) >= 0.01)
            unchanged << it.key()->objectName() + ":" + it.key()->metaObject()->className();
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(", ")));
    // As large as asked, or as its enlarged contents need.
    QCOMPARE(measures.size(), MeasuresWindow::sizeAt(2.0, QGuiApplication::primaryScreen()->availableGeometry().size())
                                  .expandedTo(measures.minimumSize()));
    // The table's own type (a style sheet of its own) too: a row of values is taller.
    QVERIFY(measures.sizeHint().height() > naturalHint.height());
    Zoom::instance().reset();
    settle();
    for (auto it = natural.begin(); it != natural.end(); ++it)
        QVERIFY2(qAbs(sizeOf(it.key()->font()) - it.value()) < 0.01, qPrintable(it.key()->objectName()));
}

void ZoomTest::measuresWindowSize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("100 %, as designed") << 1.0 << QSize(1920, 1200) << QSize(1180, 960);
    QTest::newRow("100 % on a small screen, as designed") << 1.0 << QSize(800, 600) << QSize(1180, 960);
    QTest::newRow("125 %, room enough") << 1.25 << QSize(2560, 1440) << QSize(1475, 1200);
    QTest::newRow("150 %, as tall as the screen") << 1.5 << QSize(1920, 1160) << QSize(1770, 1160);
    QTest::newRow("300 %, the screen") << 3.0 << QSize(1920, 1160) << QSize(1920, 1160);
    QTest::newRow("200 % on a small screen, as designed") << 2.0 << QSize(800, 600) << QSize(1180, 960);
}

void ZoomTest::measuresWindowSize()
{
    QFETCH(double, factor);
    QFETCH(QSize, screen);
    QFETCH(QSize, expected);
    QCOMPARE(MeasuresWindow::sizeAt(factor, screen), expected);
}

void ZoomTest::oscillogramMenuFollows()
{
    StudyFixture fixture;
    auto &mono = fixture.open<StudyFace>("MonoToutThyristors");
    // The menu the study window offers on its oscillograms.
    QMenu *menu = OscillogramMenu::of(&mono).menu();
    QVERIFY(menu);
    const double natural = sizeOf(menu->font());
    Zoom::instance().setPercent(250);
    QCOMPARE(sizeOf(menu->font()), 2.5 * natural);
    Zoom::instance().reset();
    QCOMPARE(sizeOf(menu->font()), natural);
}

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
