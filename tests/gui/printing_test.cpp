// Printing a window on the default printer.
//
// The printed page is checked on a real print server: run-tests starts a
// private CUPS daemon with a PDF printer (scripts/cups-sandbox) and exports
// CUPS_SERVER and KESTRAVA_PDF_DIR. The page that lands there is rasterised
// with poppler's tools and compared with the window.
//
// The case without a printer runs this program again as a child process whose
// CUPS_SERVER names a socket where nothing listens, since the printer list is
// read once per process. So do the cases of a failing printer: the child's
// PRINTER names a queue of the private server whose backend fails in the
// middle of every job, or a queue that is stopped and refuses jobs.

#include "ui/printing.h"
#include "app/studies.h"
#include "ui/studyface.h"
#include "ui/studyregistry.h"
#include "ui/studywindow.h"
#include "studyfixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

const char *const withoutPrinterArgument = "--print-without-printer";
const char *const studiesOnPrinterArgument = "--print-studies-on";

const QSize windowSize(629, 381);
const QColor grey(192, 192, 192);
const QColor navy(0, 0, 128);
const QColor green(0, 128, 0);
const QColor red(255, 0, 0);

// Where the window draws its mark, and where its two controls are.
const QRect drawnMark(400, 40, 160, 100);
const QRect visibleControl(40, 200, 180, 100);
const QRect hiddenControl(330, 220, 200, 100);

// A window like a study window: grey, with a drawing of its own below a
// visible control, a push button, and a control hidden at the time of printing.
class SampleWindow : public QWidget
{
public:
    SampleWindow()
    {
        setFixedSize(windowSize);
        setWindowTitle(QStringLiteral("Essai d'impression"));
        setColour(this, grey);

        auto *label = new QLabel(this);
        label->setGeometry(visibleControl);
        setColour(label, green);

        auto *button = new QPushButton(QStringLiteral("Imprimer"), this);
        button->setGeometry(20, 330, 100, 30);

        auto *frame = new QFrame(this);
        frame->setGeometry(hiddenControl);
        setColour(frame, red);
        frame->hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(drawnMark, navy);
    }

private:
    static void setColour(QWidget *widget, const QColor &colour)
    {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
};

// Points of the window, with the colour that its image must have there.
struct SamplePoint {
    const char *what;
    QPoint at;
    QColor colour;
};

const SamplePoint samplePoints[] = {
    {"the background", QPoint(20, 20), grey},
    {"the background near the bottom right corner", QPoint(610, 370), grey},
    {"the window's own drawing", drawnMark.center(), navy},
    {"a visible control", visibleControl.center(), green},
    {"a hidden control (must not be printed)", hiddenControl.center(), grey},
};

bool similar(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QList<QWidget *> visibleTopLevelWidgets()
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible.append(widget);
    }
    return visible;
}

QList<bool> visibilityOfChildren(const QWidget &window)
{
    QList<bool> visibility;
    for (const QWidget *child : window.findChildren<QWidget *>())
        visibility.append(child->isVisible());
    return visibility;
}

// Runs a command and tells whether it finished successfully within the time
// given; its standard output goes to `output` when one is given.
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr,
         int timeoutMs = 30000)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QSet<QString> pdfFilesIn(const QString &directory)
{
    const QStringList names = QDir(directory).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

// Waits for a PDF that is not in `before` to appear in `directory` and to be
// complete; returns its path, or an empty string after the timeout.
QString waitForNewPdf(const QString &directory, const QSet<QString> &before, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    qint64 lastSize = -1;
    while (timer.elapsed() < timeoutMs) {
        const QSet<QString> added = pdfFilesIn(directory) - before;
        if (!added.isEmpty()) {
            const QString path = QDir(directory).filePath(*added.begin());
            const qint64 size = QFileInfo(path).size();
            if (size > 0 && size == lastSize && run(QStringLiteral("pdfinfo"), {path}))
                return path;
            lastSize = size;
        }
        QThread::msleep(250);
    }
    return QString();
}

// The rectangle that the window's grey covers on the page.
QRect greyArea(const QImage &page)
{
    QRect area;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (similar(page.pixelColor(x, y), grey, 8))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Why the private print server of the test run cannot be used, or nothing
// when it can.
QString missingPrintServer()
{
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.isEmpty() || qEnvironmentVariable("KESTRAVA_PDF_DIR").isEmpty())
        return QStringLiteral("The private print server could not be started (CUPS_SERVER and "
                              "KESTRAVA_PDF_DIR are not set): run the tests through run-tests");
    QString schedulerState;
    run(QStringLiteral("lpstat"), {QStringLiteral("-h"), server, QStringLiteral("-r")}, &schedulerState);
    if (!schedulerState.startsWith(QLatin1String("scheduler is running")))
        return QStringLiteral("The private print server could not be started: %1 does not answer").arg(server);
    return {};
}

// Child process: prints with no print server reachable and reports, through
// its exit code and standard error, whether anything changed or appeared.
int printWithoutPrinter(int argc, char **argv)
{
    QApplication application(argc, argv);
    SampleWindow window;
    window.show();
    QApplication::processEvents();

    const QList<QWidget *> topLevelsBefore = visibleTopLevelWidgets();
    const QList<bool> childrenBefore = visibilityOfChildren(window);

    QElapsedTimer timer;
    timer.start();
    const bool printed = printWindowImage(&window);
    const qint64 elapsedMs = timer.elapsed();
    QApplication::processEvents();

    QStringList faults;
    if (!QPrinterInfo::availablePrinters().isEmpty())
        faults << QStringLiteral("a printer was found although no print server answers");
    if (printed)
        faults << QStringLiteral("printWindowImage reported success without a printer");
    if (elapsedMs > 5000)
        faults << QStringLiteral("printWindowImage took %1 ms").arg(elapsedMs);
    if (visibleTopLevelWidgets() != topLevelsBefore)
        faults << QStringLiteral("a window or dialog appeared");
    if (visibilityOfChildren(window) != childrenBefore)
        faults << QStringLiteral("the visibility of the window's controls changed");

    for (const QString &fault : std::as_const(faults))
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    return faults.isEmpty() ? 0 : 1;
}

// Every control of the window with whether it is shown, in a fixed order.
QStringList controlVisibility(const QWidget &window)
{
    QStringList state;
    for (const QWidget *child : window.findChildren<QWidget *>())
        state << QStringLiteral("%1 %2 %3")
                     .arg(QString::fromLatin1(child->metaObject()->className()), child->objectName(),
                          child->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    return state;
}

// Child process: prints every study, through the click on its Imprimer, on
// the default printer that PRINTER names, and reports through its exit code
// and standard error whatever changed, appeared or took long. Its standard
// output gives the number of studies printed.
int printStudiesOn(const QString &queue, int argc, char **argv)
{
    QApplication application(argc, argv);
    QStringList faults;
    if (QPrinterInfo::defaultPrinterName() != queue)
        faults << QStringLiteral("the default printer is '%1', not '%2'").arg(QPrinterInfo::defaultPrinterName(), queue);

    StudyFixture fixture;
    int printed = 0;
    for (const StudyEntry &entry : studyRegistry().entries()) {
        fixture.app().menu()->item(entry.menuItem)->trigger();
        StudyWindow *window = fixture.app().studyWindow(entry.window);
        QApplication::processEvents();
        if (!window || !window->imprimer()->isVisible() || !window->imprimer()->isEnabled())
            continue; // a study that cannot be printed at set-up
        const QList<QWidget *> topLevelsBefore = visibleTopLevelWidgets();
        const QStringList controlsBefore = controlVisibility(*window);

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(window->imprimer(), Qt::LeftButton);
        const qint64 elapsedMs = timer.elapsed();
        QApplication::processEvents();
        ++printed;

        const QString study = entry.menuItem;
        if (elapsedMs > 10000)
            faults << QStringLiteral("%1: printing took %2 ms").arg(study).arg(elapsedMs);
        if (QApplication::activeModalWidget() || visibleTopLevelWidgets() != topLevelsBefore)
            faults << QStringLiteral("%1: a window or dialog appeared").arg(study);
        const QStringList controlsAfter = controlVisibility(*window);
        if (controlsAfter != controlsBefore) {
            for (qsizetype i = 0; i < qMin(controlsBefore.size(), controlsAfter.size()); ++i)
                if (controlsBefore[i] != controlsAfter[i])
                    faults << QStringLiteral("%1: %2 became %3").arg(study, controlsBefore[i], controlsAfter[i]);
            if (controlsBefore.size() != controlsAfter.size())
                faults << QStringLiteral("%1: the window's controls changed").arg(study);
        }
    }
    if (printed == 0)
        faults << QStringLiteral("no study could be printed");

    std::printf("%d\n", printed);
    for (const QString &fault : std::as_const(faults))
        std::fprintf(stderr, "%s\n", qPrintable(fault));
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void windowImageShowsDrawingAndVisibleControls();
    void printsTheWindowOnOnePage();
    void printsAStudyWithoutItsButtons();
    void withoutPrinterNothingHappens();
    void failingPrinterLeavesEveryStudyAsItWas_data();
    void failingPrinterLeavesEveryStudyAsItWas();
};

void PrintingTest::windowImageShowsDrawingAndVisibleControls()
{
    SampleWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const qreal scale = 2;
    const QImage image = windowImage(&window, scale);
    QCOMPARE(image.size(), windowSize * scale);

    for (const SamplePoint &point : samplePoints) {
        const QColor found = image.pixelColor(point.at * scale);
        QVERIFY2(similar(found, point.colour, 0),
                 qPrintable(QStringLiteral("%1 at (%2, %3) is %4 instead of %5")
                                .arg(point.what)
                                .arg(point.at.x())
                                .arg(point.at.y())
                                .arg(describe(found), describe(point.colour))));
    }
}

void PrintingTest::printsTheWindowOnOnePage()
{
    const QString pdfDirectory = qEnvironmentVariable("KESTRAVA_PDF_DIR");
    if (const QString missing = missingPrintServer(); !missing.isEmpty())
        QSKIP(qPrintable(missing));

    QVERIFY2(!QPrinterInfo::defaultPrinter().isNull(), "the print server answers but no default printer is found");

    SampleWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QSet<QString> before = pdfFilesIn(pdfDirectory);
    QVERIFY(printWindowImage(&window));
    const QString pdf = waitForNewPdf(pdfDirectory, before, 60000);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no printed page arrived in %1 within 60 s").arg(pdfDirectory)));

    QString info;
    QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}, &info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                              QRegularExpression::MultilineOption)),
             qPrintable(QStringLiteral("the printout is not one page:\n") + info));

    QTemporaryDir rasterDirectory;
    QVERIFY(rasterDirectory.isValid());
    const QString rasterBase = rasterDirectory.filePath(QStringLiteral("page"));
    QVERIFY(run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, rasterBase}));
    const QImage page(rasterBase + QStringLiteral(".png"));
    QVERIFY(!page.isNull());

    // The window fills the width of the printable area from its top left
    // corner, at its own proportions.
    const QRect printed = greyArea(page);
    QVERIFY2(printed.isValid(), "the window's grey is nowhere on the page");
    const double aspectRatio = double(windowSize.width()) / windowSize.height();
    QVERIFY2(qAbs(double(printed.width()) / printed.height() - aspectRatio) < 0.03 * aspectRatio,
             qPrintable(QStringLiteral("the printed window is %1 x %2").arg(printed.width()).arg(printed.height())));
    QVERIFY2(printed.left() < 50 && printed.top() < 50 && printed.width() > 0.8 * page.width(),
             qPrintable(QStringLiteral("the window is printed at (%1, %2), %3 wide, on a page %4 wide")
                            .arg(printed.left()).arg(printed.top()).arg(printed.width()).arg(page.width())));

    const double scale = double(printed.width()) / windowSize.width();
    for (const SamplePoint &point : samplePoints) {
        const QPoint onPage = printed.topLeft() + (QPointF(point.at) * scale).toPoint();
        const QColor found = page.pixelColor(onPage);
        QVERIFY2(similar(found, point.colour, 24),
                 qPrintable(QStringLiteral("%1 is printed as %2 instead of %3")
                                .arg(point.what, describe(found), describe(point.colour))));
    }
}

void PrintingTest::printsAStudyWithoutItsButtons()
{
    const QString pdfDirectory = qEnvironmentVariable("KESTRAVA_PDF_DIR");
    if (const QString missing = missingPrintServer(); !missing.isEmpty())
        QSKIP(qPrintable(missing));

    // The fully controlled bridge, printed with its Imprimer button.
    StudyFixture fixture;
    StudyFace &mono = fixture.open<StudyFace>("MonoToutThyristors");
    QVERIFY(QTest::qWaitForWindowExposed(&mono));
    const QRect calcul = mono.control<QPushButton>("Calcul")->geometry();
    const QSet<QString> before = pdfFilesIn(pdfDirectory);
    QVERIFY(StudyFixture::click(mono, "Imprimer"));
    QVERIFY(mono.control<QPushButton>("Calcul")->isVisible()); // shown again after printing
    const QString pdf = waitForNewPdf(pdfDirectory, before, 60000);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no printed page arrived in %1 within 60 s").arg(pdfDirectory)));

    QTemporaryDir rasterDirectory;
    QVERIFY(rasterDirectory.isValid());
    const QString rasterBase = rasterDirectory.filePath(QStringLiteral("page"));
    QVERIFY(run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, rasterBase}));
    const QImage page(rasterBase + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const QRect printed = greyArea(page);
    QVERIFY(printed.isValid());
    const double scale = double(printed.width()) / mono.width();
    const auto onPage = [&](QRect r) {
        return QRect(printed.topLeft() + (QPointF(r.topLeft()) * scale).toPoint(),
                     (QSizeF(r.size()) * scale).toSize());
    };
    const auto count = [&page](QRect area, auto predicate) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (predicate(page.pixelColor(x, y)))
                    ++n;
        return n;
    };

    // No button on paper: where Calcul stands there is nothing dark (its
    // caption and border would be).
    const int darkWhereCalculIs = count(onPage(calcul), [](const QColor &c) { return c.value() < 100; });
    QCOMPARE(darkWhereCalculIs, 0);
    // The output voltage is on paper: dark red in its band.
    const int maroon = count(onPage(QRect(300, 260, 320, 80)),
                             [](const QColor &c) { return similar(c, QColor(128, 0, 0), 40); });
    QVERIFY2(maroon > 100, qPrintable(QString::number(maroon)));
    // So is the commentary.
    const int purple = count(onPage(QRect(176, 136, 113, 60)),
                             [](const QColor &c) { return similar(c, QColor(128, 0, 128), 60); });
    QVERIFY2(purple > 10, qPrintable(QString::number(purple)));
}

void PrintingTest::withoutPrinterNothingHappens()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), home.filePath(QStringLiteral("nobody-listens.sock")));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("PRINTER"));
    environment.remove(QStringLiteral("LPDEST"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(withoutPrinterArgument)});
    QVERIFY2(child.waitForFinished(60000), "printing without a printer did not return");
    const QString faults = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(faults));
}

void PrintingTest::failingPrinterLeavesEveryStudyAsItWas_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("backend failing in the middle of the job") << QStringLiteral("kestrava-failing");
    QTest::newRow("stopped queue refusing jobs") << QStringLiteral("kestrava-disabled");
}

void PrintingTest::failingPrinterLeavesEveryStudyAsItWas()
{
    QFETCH(QString, queue);
    if (const QString missing = missingPrintServer(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    QString printers;
    run(QStringLiteral("lpstat"), {QStringLiteral("-h"), server, QStringLiteral("-p"), queue}, &printers);
    QVERIFY2(printers.contains(queue), qPrintable(QStringLiteral("the print server has no queue %1").arg(queue)));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PRINTER"), queue);
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("LPDEST"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(studiesOnPrinterArgument), queue});
    QVERIFY2(child.waitForFinished(120000), "printing on a failing printer did not return");
    const QString faults = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(faults));
    const int printed = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().toInt();
    QVERIFY(printed > 0);

    // The failing printer did receive jobs, and failed them: none waits. (The
    // server keeps only part of its job history, so the jobs are not counted.)
    if (queue == QLatin1String("kestrava-failing")) {
        QElapsedTimer timer;
        timer.start();
        QString pending = QStringLiteral("?");
        while (!pending.isEmpty() && timer.elapsed() < 60000) {
            run(QStringLiteral("lpstat"), {QStringLiteral("-h"), server, QStringLiteral("-o"), queue}, &pending);
            pending = pending.trimmed();
            if (!pending.isEmpty())
                QThread::msleep(200);
        }
        QVERIFY2(pending.isEmpty(), qPrintable(QStringLiteral("jobs still waiting: ") + pending));
        QString done;
        run(QStringLiteral("lpstat"),
            {QStringLiteral("-h"), server, QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), queue},
            &done);
        QVERIFY2(done.contains(queue + QLatin1Char('-')), "the failing printer received no job");
    }
}

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], withoutPrinterArgument) == 0)
        return printWithoutPrinter(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], studiesOnPrinterArgument) == 0)
        return printStudiesOn(QString::fromLocal8Bit(argv[2]), 2, argv);

    QApplication application(argc, argv);
    PrintingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "printing_test.moc"
