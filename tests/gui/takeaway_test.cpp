// A study window's figure taken away for a course document: Ctrl+C and
// "Copier l'image" put a PNG at twice the window's size and an SVG on the
// clipboard; "Enregistrer l'image…" writes PNG, SVG or PDF by the chosen
// type and remembers the folder. What is copied or saved is what
// kestrava-export writes for the same window.
#include "exporttool.h"

#include "app/kestrava.h"
#include "measures/studymeasures.h"
#include "ui/oscillogrammenu.h"
#include "ui/picture.h"
#include "ui/studyface.h"
#include "ui/takeaway.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The schematics' texts are drawn by Qt's SVG renderer, whose anti-aliasing
// depends on what the process drew before: both images get the pictures'
// areas blacked out, everything else must be the same pixel for pixel.
QImage withoutPictures(QImage image, QWidget *window, qreal scale)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    QPainter painter(&image);
    for (Picture *picture : window->findChildren<Picture *>())
        if (picture->isVisibleTo(window))
            painter.fillRect(QRectF(QPointF(picture->mapTo(window, QPoint(0, 0))) * scale,
                                    QSizeF(picture->size()) * scale),
                             Qt::black);
    return image;
}

QAction *action(QWidget *window, const char *name)
{
    for (QAction *entry : OscillogramMenu::of(window).menu()->actions())
        if (entry->objectName() == QLatin1String(name))
            return entry;
    return nullptr;
}

} // namespace

class TakeAwayTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        QVERIFY(QFileInfo(toolPath()).isExecutable());
        m_app = std::make_unique<Kestrava>();
        m_app->start();
        m_app->loadWindows();
    }

    void cleanup() { TakeAway::setFileChooser(nullptr); }

    // Ctrl+C in the window puts both formats on the clipboard; the PNG is
    // the exporter's at scale 2 and the SVG the exporter's, byte for byte.
    void copyPutsPngAndSvgOnTheClipboard_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("thyristor bridge") << QStringList{"--menu", "TriToutThyristors", "--press", "BPMoins"};
        QTest::newRow("series chopper") << QStringList{"--menu", "Serie", "--press", "BPPlus"};
        QTest::newRow("PWM inverter") << QStringList{"--menu", "MLI", "--press", "BPPlus"};
    }

    void copyPutsPngAndSvgOnTheClipboard()
    {
        QFETCH(QStringList, steps);
        StudyWindow *window = driveHere(*m_app, steps);
        QVERIFY(window);
        QApplication::clipboard()->clear();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);

        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY2(data->hasFormat("image/png") && data->hasFormat("image/svg+xml"),
                 qPrintable(data->formats().join(", ")));
        QVERIFY(data->hasImage());
        const QImage copied = QImage::fromData(data->data("image/png"), "PNG");
        QCOMPARE(copied.size(), window->size() * 2);

        QTemporaryDir dir;
        const ToolRun run = runTool(steps + QStringList{"--png", "@f.png", "--scale", "2", "--svg", "@f.svg"},
                                    dir.path());
        QCOMPARE(run.exitCode, 0);
        const QImage exported(dir.filePath("f.png"));
        QCOMPARE(withoutPictures(copied, window, 2), withoutPictures(exported, window, 2));
        QCOMPARE(data->data("image/svg+xml"), readFile(dir.filePath("f.svg")));
    }

    // The dialog's type decides the format; a name without an extension
    // takes the type's; the folder is remembered for the next time.
    void saveWritesTheChosenType_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "figure.png" << "Image PNG (*.png)" << "figure.png";
        QTest::newRow("svg") << "figure.svg" << "Image vectorielle SVG (*.svg)" << "figure.svg";
        QTest::newRow("pdf") << "figure.pdf" << "Document PDF (*.pdf)" << "figure.pdf";
        QTest::newRow("no extension, pdf chosen") << "figure" << "Document PDF (*.pdf)" << "figure.pdf";
        QTest::newRow("no extension, svg chosen") << "figure" << "Image vectorielle SVG (*.svg)" << "figure.svg";
    }

    void saveWritesTheChosenType()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        const QStringList steps{"--menu", "Monophase", "--press", "BPPlus"};
        StudyWindow *window = driveHere(*m_app, steps);
        QVERIFY(window);
        QTemporaryDir dir;
        QString offeredStart;
        QStringList offeredFilters;
        TakeAway::setFileChooser([&](QWidget *, const QString &, const QString &start, const QStringList &filters,
                                     QString *chosen) {
            offeredStart = start;
            offeredFilters = filters;
            *chosen = filter;
            return dir.filePath(name);
        });
        action(window, "EnregistrerImage")->trigger();
        const QString path = dir.filePath(written);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(offeredFilters, (QStringList{"Image PNG (*.png)", "Image vectorielle SVG (*.svg)",
                                              "Document PDF (*.pdf)"}));
        QCOMPARE(TakeAway::lastFolder(), dir.path());

        const ToolRun run = runTool(steps + QStringList{"--png", "@e.png", "--scale", "2", "--svg", "@e.svg", "--pdf",
                                                        "@e.pdf"},
                                    dir.path());
        QCOMPARE(run.exitCode, 0);
        const QByteArray saved = readFile(path);
        if (written.endsWith(".png")) {
            QCOMPARE(withoutPictures(QImage::fromData(saved, "PNG"), window, 2),
                     withoutPictures(QImage(dir.filePath("e.png")), window, 2));
        } else if (written.endsWith(".svg")) {
            QCOMPARE(saved, readFile(dir.filePath("e.svg")));
        } else {
            QVERIFY(saved.startsWith("%PDF"));
            // The same page: the same size and the same text, drawn the same.
            QCOMPARE(pdfText(path), pdfText(dir.filePath("e.pdf")));
            QVERIFY2(!pdfPageSize(path).isEmpty(), "pdfinfo (poppler-utils) reads the saved page");
            QCOMPARE(pdfPageSize(path), pdfPageSize(dir.filePath("e.pdf")));
        }

        // The next dialog opens in that folder.
        TakeAway::setFileChooser([&](QWidget *, const QString &, const QString &start, const QStringList &,
                                     QString *) {
            offeredStart = start;
            return QString();
        });
        action(window, "EnregistrerImage")->trigger();
        QCOMPARE(QFileInfo(offeredStart).absolutePath(), dir.path());
    }

    // Before its braking the parallel chopper cannot print: the figure is
    // then the whole window as on screen, not nothing.
    void unprintableWindowIsCopiedWhole()
    {
        StudyWindow *window = driveHere(*m_app, {"--menu", "Parallele"});
        QVERIFY(window);
        QVERIFY(!window->findChild<QPushButton *>("Imprimer")->isVisibleTo(window));
        QApplication::clipboard()->clear();
        action(window, "CopierImage")->trigger();
        const QImage copied = QImage::fromData(QApplication::clipboard()->mimeData()->data("image/png"), "PNG");
        QCOMPARE(copied.size(), window->size() * 2);
    }

    // The entries stand in the oscillograms' menu after the measurements,
    // in the order a user reads them.
    void entriesFollowTheMeasurements()
    {
        StudyWindow *window = driveHere(*m_app, {"--menu", "Serie"});
        QStringList texts;
        for (QAction *entry : OscillogramMenu::of(window).menu()->actions())
            texts.append(entry->isSeparator() ? QStringLiteral("|") : entry->text());
        QCOMPARE(texts, (QStringList{"Mesures et harmoniques…", "|", "Copier l'image", "Enregistrer l'image…",
                                     "Enregistrer les courbes (CSV)…"}));
        QCOMPARE(action(window, "CopierImage")->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    // "Enregistrer les courbes (CSV)…" writes the model's samples: the file
    // of kestrava-export's --samples, whose columns read back to the model.
    void curvesAreTheModelsSamples()
    {
        const QStringList steps{"--menu", "TriToutThyristors", "--press", "BPMoins", "--press", "BPMoins"};
        auto *window = static_cast<StudyFace *>(driveHere(*m_app, steps));
        QVERIFY(window);
        QTemporaryDir dir;
        QStringList offeredFilters;
        TakeAway::setFileChooser([&](QWidget *, const QString &, const QString &, const QStringList &filters,
                                     QString *) {
            offeredFilters = filters;
            return dir.filePath("courbes");
        });
        action(window, "EnregistrerCourbes")->trigger();
        QCOMPARE(offeredFilters, QStringList{"Fichier CSV (*.csv)"});
        const QByteArray saved = readFile(dir.filePath("courbes.csv"));
        QVERIFY(!saved.isEmpty());
        QCOMPARE(runTool(steps + QStringList{"--samples", "@e.csv"}, dir.path()).exitCode, 0);
        QCOMPARE(saved, readFile(dir.filePath("e.csv")));

        const std::optional<StudyModel> model =
            studyModel(window->study().menuItem(), window->study().state());
        QVERIFY(model);
        const QList<QByteArray> lines = saved.trimmed().split('\n');
        QVERIFY(lines.size() > 3600);
        const QList<QByteArray> header = lines.first().split(',');
        QCOMPARE(header.size(), qsizetype(model->traces.size() + 1));
        // Every 100th line: each column is its trace at that time.
        const double unitsPerMs = 1 / model->millisecondsPerTimeUnit;
        for (qsizetype i = 1; i < lines.size(); i += 100) {
            const QList<QByteArray> fields = lines.at(i).split(',');
            QCOMPARE(fields.size(), header.size());
            const double t = fields.first().toDouble() * unitsPerMs;
            for (std::size_t k = 0; k < model->traces.size(); ++k)
                QVERIFY2(std::abs(fields.at(qsizetype(k) + 1).toDouble() - model->traces[k].valueAt(t)) < 1e-6,
                         qPrintable(QString("line %1, %2").arg(i).arg(QString::fromStdString(model->traces[k].name))));
        }
    }

    // A file that cannot be written leaves the old one and says why.
    void unwritableFolderIsReported()
    {
        StudyWindow *window = driveHere(*m_app, {"--menu", "Serie"});
        QString reason;
        QVERIFY(!TakeAway::saveFigure(window, "/nonexistent-folder/figure.png", &reason));
        QVERIFY(!reason.isEmpty());
    }

private:
    static QString pdfText(const QString &path)
    {
        QProcess process;
        process.start("pdftotext", {path, "-"});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static QString pdfPageSize(const QString &path)
    {
        QProcess process;
        process.start("pdfinfo", {path});
        process.waitForFinished(30000);
        for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
            if (line.startsWith("Page size:"))
                return line;
        return {};
    }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<Kestrava> m_app;
};

QTEST_MAIN(TakeAwayTest)
#include "takeaway_test.moc"
