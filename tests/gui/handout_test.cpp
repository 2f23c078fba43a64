// kestrava-export's handout, run as a process: one A4 page whose figures are
// the window at each setting asked for, in the order asked, each with its
// setting (or the caption given) under it; and the command lines that cannot
// make a legible handout are refused before anything is written.
#include "exporttool.h"
#include "handout.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs one of poppler's tools; empty when it is missing or fails.
QByteArray poppler(const QString &program, const QStringList &arguments)
{
    // Starts the tool by its bare name, so it is looked up on the search path, and waits up to
    // sixty seconds for it.
    QProcess process;
    process.start(program, arguments);
    // A timeout, a crash or a non-zero exit code all give the same empty result, so callers cannot
    // tell these failures apart.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Only pdftotext is looked for, although the skip message names pdfinfo and pdftoppm too.
bool havePoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The captions as they stand in the page's text, in reading order (the
// title first, the footer last).
QStringList pageLines(const QString &pdf)
{
    QStringList lines;
    // The "-" output name sends the text to standard output, which poppler() returns; blank lines
    // are dropped and the rest trimmed.
    for (const QString &line : QString::fromUtf8(poppler("pdftotext", {pdf, "-"})).split('\n'))
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    return lines;
}

QImage rendered(const QString &pdf, const QString &dir, const QString &name)
{
    // At 40 dots per inch, -singlefile writes name.png with no page-number suffix. If rendering
    // fails, no file is written and the QImage below is null.
    poppler("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, dir + "/" + name});
    return QImage(dir + "/" + name + ".png");
}

} // namespace

class HandoutTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so even the pure layout test is skipped when poppler is
    // missing.
    void init()
    {
        if (!havePoppler())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) is not installed: scripts/install-deps installs it");
    }

    void pageHasEveryFigureWithItsSetting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("title");
        // "{.}" stands for the decimal separator of the user's language,
        // which the windows' steps write (their set-ups write literals).
        QTest::addColumn<QStringList>("captions");

        // One figure comes before the sweep and five after it, so there are six captions, rising
        // by 30° for every three presses.
        QTest::newRow("sweep of the firing delay")
            << QStringList{"--menu", "MonoToutThyristors", "--press", "BPMoins:9", "--figure", "--sweep", "BPPlus:3:5"}
            << "Redresseur Commandé Monophasé Double Alternance (Pont Tout Thyristors)"
            << QStringList{"x = 0°", "x = 30°", "x = 60°", "x = 90°", "x = 120°", "x = 150°"};
        // The first figure shows the set-up's literal, with a comma and spaces. The two swept
        // figures show the step's format, with no space before '=' and the locale's separator.
        QTest::newRow("duty cycle as the window writes it")
            << QStringList{"--menu", "Serie", "--figure", "--sweep", "BPPlus:2:2"} << "Hacheur série (dévolteur)"
            << QStringList{"a = 0,5", "a= 0{.}6", "a= 0{.}7"};
        // This window shows two settings, and the caption joins them with ", " in the order they
        // appear.
        QTest::newRow("settings named by their frames")
            << QStringList{"--menu", "Courant", "--figure", "--press", "BPPlusCouple:2", "--figure"}
            << "Onduleur de courant"
            << QStringList{"Réglage de la vitesse : 50%, Réglage du couple : 50%",
                           "Réglage de la vitesse : 50%, Réglage du couple : 70%"};
        // Captions and titles apply across windows: the title given replaces the first window's
        // title, and the caption given replaces only the first figure's setting.
        QTest::newRow("captions and title given, windows mixed")
            << QStringList{"--menu", "TrainOnde", "--caption", "Train initial", "--figure", "--press", "BPPlus",
                           "--figure", "--menu", "Cycloconvertisseur", "--figure", "--title", "Gradateurs"}
            << "Gradateurs" << QStringList{"Train initial", "Réglage : 60%", "Réglage : | | |"};
        // The first figure shows no setting, so it is numbered; the second, after the press and 20
        // ticks, shows its duty cycle.
        QTest::newRow("no setting shown: numbered")
            << QStringList{"--menu", "Parallele", "--figure", "--press", "Freinage", "--ticks", "20", "--figure"}
            << "Hacheur parallèle (survolteur)" << QStringList{"Figure 1", "a = 0{.}3"};
    }

    void pageHasEveryFigureWithItsSetting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QTemporaryDir dir;
        // The '@' output name is paired with the temporary directory, and the file is then read
        // from that directory.
        const ToolRun run = runTool(arguments + QStringList{"--handout", "@page.pdf"}, dir.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QString pdf = dir.filePath("page.pdf");
        const QString info = QString::fromUtf8(poppler("pdfinfo", {pdf}));
        // The trailing newline in the pattern keeps a count such as "10" from matching "1".
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains("595 x 842 pts (A4)"), qPrintable(info));

        QStringList lines = pageLines(pdf);
        QVERIFY(lines.size() >= 2);
        // The footer is checked and removed, so only the title and captions are left to compare.
        QVERIFY2(lines.last().startsWith("Kestrava "), qPrintable(lines.join(" | ")));
        lines.removeLast();
        // The title may wrap; everything after it is the captions, in order.
        QString text = lines.join(' ');
        QVERIFY2(text.startsWith(title), qPrintable(text));
        // simplified() folds the spaces that line wrapping and joining leave between captions.
        text = text.mid(title.size()).simplified();
        // For example, "a= 0{.}6" is expected as "a= 0,6" under a locale whose decimal separator
        // is a comma.
        QCOMPARE(text, captions.join(' ').replace("{.}", QLocale::system().decimalPoint()));
    }

    // Each figure is the window at its own moment: the same settings taken in
    // the other order give another page, and the same command the same page.
    void figuresFollowTheSettings()
    {
        QTemporaryDir dir;
        // Both runs give every figure the same caption "f", so the pages can differ only in their
        // figures.
        const QStringList upward{"--menu", "Serie", "--caption", "f", "--figure", "--press", "BPPlus:4",
                                 "--caption", "f", "--figure"};
        const QStringList downward{"--menu", "Serie", "--press", "BPPlus:4", "--caption", "f", "--figure",
                                   "--press", "BPMoins:4", "--caption", "f", "--figure"};
        QCOMPARE(runTool(upward + QStringList{"--handout", "@up.pdf"}, dir.path()).exitCode, 0);
        QCOMPARE(runTool(upward + QStringList{"--handout", "@again.pdf"}, dir.path()).exitCode, 0);
        QCOMPARE(runTool(downward + QStringList{"--handout", "@down.pdf"}, dir.path()).exitCode, 0);
        const QImage up = rendered(dir.filePath("up.pdf"), dir.path(), "up");
        const QImage again = rendered(dir.filePath("again.pdf"), dir.path(), "again");
        const QImage down = rendered(dir.filePath("down.pdf"), dir.path(), "down");
        QVERIFY(!up.isNull());
        // QImage equality compares pixels, so running the same command twice must render
        // byte-identical figures.
        QCOMPARE(up, again);
        // Both pages have two figures, so the same layout and the same rendered size are expected.
        QCOMPARE(up.size(), down.size());
        // The first figure of "upward" is taken before the presses and the first of "downward"
        // after them, so the pixels must differ.
        QVERIFY(up != down);
    }

    // The page chooses the grid that gives the largest figures, never larger
    // than the cap nor smaller than legible.
    void gridGivesTheLargestFigures_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSize>("figure");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("expectedColumns");

        // A count of 0 columns asks the layout to choose; the last column holds the grid the
        // layout must pick.
        QTest::newRow("six tall figures: two columns") << 6 << QSize(329, 369) << 0 << 2;
        QTest::newRow("one figure: alone") << 1 << QSize(329, 369) << 0 << 1;
        QTest::newRow("three wide figures: two columns") << 3 << QSize(441, 369) << 0 << 2;
        QTest::newRow("columns given") << 6 << QSize(329, 369) << 3 << 3;
        // A column count above the figure count is reduced to the figure count.
        QTest::newRow("more columns than figures") << 2 << QSize(329, 369) << 5 << 2;
    }

    void gridGivesTheLargestFigures()
    {
        QFETCH(int, count);
        QFETCH(QSize, figure);
        QFETCH(int, columns);
        QFETCH(int, expectedColumns);
        const HandoutLayout layout = handoutLayout(count, figure, columns);
        QCOMPARE(layout.columns, expectedColumns);
        // Rows are the ceiling of count over columns. For example, 6 figures in 2 columns give
        // (6+1)/2 = 3 rows, and 2 figures in 2 columns give 1 row.
        QCOMPARE(layout.rows, (count + expectedColumns - 1) / expectedColumns);
        // millimetresPerPixel is the figure scale; 0.4 is the upper bound the test accepts.
        QVERIFY(layout.millimetresPerPixel <= 0.4);
        // When the layout chooses, every forced column count from 1 to count must give a scale no
        // larger than the chosen one.
        if (columns == 0)
            for (int other = 1; other <= count; ++other)
                QVERIFY(handoutLayout(count, figure, other).millimetresPerPixel <= layout.millimetresPerPixel);
    }

    void refusedCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");

        const QStringList mono{"--menu", "MonoToutThyristors"};
        QTest::newRow("figures without a handout") << (mono + QStringList{"--figure", "--png", "@x.png"})
                                                   << "give --handout FILE.pdf";
        QTest::newRow("handout without figures") << (mono + QStringList{"--handout", "@x.pdf"})
                                                 << "--handout needs figures";
        QTest::newRow("caption of no figure")
            << (mono + QStringList{"--figure", "--caption", "late", "--handout", "@x.pdf"}) << "--caption names";
        QTest::newRow("figure before any window") << QStringList{"--figure", "--handout", "@x.pdf"}
                                                  << "--figure needs a window";
        QTest::newRow("sweep without its counts") << (mono + QStringList{"--sweep", "BPPlus", "--handout", "@x.pdf"})
                                                  << "BUTTON:PRESSES:FIGURES";
        QTest::newRow("sweep of no figure") << (mono + QStringList{"--sweep", "BPPlus:1:0", "--handout", "@x.pdf"})
                                            << "a number of figures from 1 to 50";
        // A command with no handout at all is still refused when a press count is out of range.
        QTest::newRow("press of no press") << (mono + QStringList{"--press", "BPPlus:0"})
                                           << "a number of presses from 1 to 1000";
        QTest::newRow("press count not a number") << (mono + QStringList{"--press", "BPPlus:two"})
                                                  << "a number of presses";
        QTest::newRow("unknown button in a sweep")
            << (mono + QStringList{"--sweep", "BPPlusCouple:1:2", "--handout", "@x.pdf"}) << "'BPPlusCouple'";
        QTest::newRow("columns out of range")
            << (mono + QStringList{"--figure", "--columns", "7", "--handout", "@x.pdf"}) << "from 1 to 6";
        QTest::newRow("unknown area")
            << (mono + QStringList{"--figure", "--handout-area", "schema", "--handout", "@x.pdf"})
            << "oscillograms or page";
        // Forty figures are within the sweep's 1 to 50 range, yet they are refused as illegible on
        // one page.
        QTest::newRow("too many figures to read")
            << (mono + QStringList{"--sweep", "BPPlus:1:40", "--handout", "@x.pdf"}) << "too small to read";
        // Five columns are within the 1 to 6 range, yet five figures at that width are refused.
        QTest::newRow("too many columns to read")
            << (mono + QStringList{"--figure", "--figure", "--figure", "--figure", "--figure", "--columns", "5",
                                   "--handout", "@x.pdf"})
            << "too small to read";
    }

    void refusedCommandLines()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const ToolRun run = runTool(arguments, dir.path());
        // A refused command line exits with 2. Its error is exactly one line, and no output file
        // is created.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
        QVERIFY(!QFile::exists(dir.filePath("x.png")));
    }

    // BUTTON:N is N presses, each one the window's own step.
    void countedPressIsThatManyPresses()
    {
        QTemporaryDir dir;
        // Four counted presses, with the state and op log written to their own files.
        QCOMPARE(runTool({"--menu", "TriToutThyristors", "--press", "BPMoins:4", "--state", "@counted.json", "--ops",
                          "@counted.ops"},
                         dir.path())
                     .exitCode,
                 0);
        // The same four presses given one by one must produce identical state and op logs.
        QCOMPARE(runTool({"--menu", "TriToutThyristors", "--press", "BPMoins", "--press", "BPMoins", "--press",
                          "BPMoins", "--press", "BPMoins", "--state", "@one.json", "--ops", "@one.ops"},
                         dir.path())
                     .exitCode,
                 0);
        QCOMPARE(readFile(dir.filePath("counted.json")), readFile(dir.filePath("one.json")));
        QCOMPARE(readFile(dir.filePath("counted.ops")), readFile(dir.filePath("one.ops")));
        // After four presses on this window, the angle control's text reads "x = 50°".
        QCOMPARE(controlOf(readState(dir.filePath("counted.json")), "TextAngle").value("text").toString(),
                 QString("x = 50°"));
    }
};

// Builds the application and runs each private slot, with each _data slot feeding its test's rows.
QTEST_MAIN(HandoutTest)
#include "handout_test.moc"
