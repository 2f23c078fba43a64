// The chopper models against the closed forms (mean output a·E, (1 − a)·E
// and (2a − 1)·E, currents shared between switches and diodes),
// against the oscillograms the window Hach draws (every vertex within 1.5 px
// of the model mapped with the drawing's own origin and scale), and against
// the window's calculator.
#include "choppers/hachdrawing.h"
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/recordingface.h"
#include "engine/study.h"
#include "measures/choppermodels.h"
#include "calculatorresult.h"
#include "modelpixels.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Duty ratios in percent.
const std::vector<double> SeriesDuties{10, 25, 50, 55, 75, 90};
const std::vector<double> ParallelDuties{10, 11, 33, 50, 67, 89};
// Clustered around 50, where the mean output 2a − 1 changes sign.
const std::vector<double> ReversibleDuties{10, 30, 45, 49, 50, 51, 55, 70, 90};

// The duty is printed as the fraction a, so a duty of 25 reads "a = 0.25".
QByteArray where(const char *item, double duty, const char *trace, double actual, double expected)
{
    return QByteArray(item) + " " + trace + " at a = " + QByteArray::number(duty / 100) + ": " +
           QByteArray::number(actual, 'g', 9) + " instead of " + QByteArray::number(expected, 'g', 9);
}

// The routine draws voltages in navy and currents in dark red, one band of
// the window each: a vertex belongs to the trace of its band.
DrawnTraces drawnBands(const RecordingCanvas &canvas, bool series)
{
    DrawnTraces traces;
    for (const DrawOp &op : canvas.operations()) {
        if (op.kind != DrawOp::Kind::Line)
            continue;
        // Each line goes to the band that holds its midpoint's y.
        const float y = (op.y1 + op.y2) / 2;
        std::string name;
        if (op.colour == Palette::Navy)
            name = (!series || y <= 90) ? "Uc" : "Uh";
        else if (op.colour == Palette::Maroon)
            name = y <= 205 ? "im" : y <= 265 ? "ih" : "id";
        else
            continue;
        // Both ends of each line are kept, so a vertex shared by two lines appears twice; this
        // only repeats a distance check.
        traces[name].push_back({op.x1, op.y1});
        traces[name].push_back({op.x2, op.y2});
    }
    return traces;
}


} // namespace

class ChopperModelsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EP.Pi = ProgramPi; }
    void closedForms();
    void modelFollowsTheDrawing();
    void reversibleClosedForms();
    void reversibleFollowsTheDrawing();
    void calculatorAgrees();
};

void ChopperModelsTest::closedForms()
{
    struct Expected {
        const char *trace;
        // Each mean is a function of a alone, normalised to E or to the mean current.
        double (*mean)(double a);
    };
    struct Case {
        const char *item;
        const std::vector<double> &duties;
        std::vector<Expected> means;
    };
    const std::vector<Case> cases{
        {"Serie", SeriesDuties,
         {{"Uc", [](double a) { return a; }},
          {"Uh", [](double a) { return 1 - a; }},
          {"im", [](double) { return 1.0; }},
          {"ih", [](double a) { return a; }},
          {"id", [](double a) { return 1 - a; }}}},
        {"Parallele", ParallelDuties,
         {{"Uc", [](double a) { return 1 - a; }},
          {"im", [](double) { return 1.0; }},
          {"ih", [](double a) { return a; }},
          {"id", [](double a) { return 1 - a; }}}},
    };
    for (const Case &c : cases) {
        for (double duty : c.duties) {
            const double a = duty / 100;
            const StudyModel model = *chopperModel(c.item, duty);
            // The model has exactly the traces listed, five for Serie and four for Parallele.
            QCOMPARE(model.traces.size(), c.means.size());
            for (const Expected &e : c.means) {
                const double mean = measure(*model.trace(e.trace)).mean;
                // A relative tolerance; for example Serie's Uh at a = 0.1 expects 0.9 and allows
                // 0.0009. None of these expected means is zero for the duties used.
                QVERIFY2(std::abs(mean - e.mean(a)) <= 1e-3 * e.mean(a), where(c.item, duty, e.trace, mean, e.mean(a)));
            }
            // A two-level voltage: RMS √(on-fraction), fundamental (2/π)·sin(π·a).
            const TraceQuantities uc = measure(*model.trace("Uc"));
            // Serie conducts for the fraction a and Parallele for 1 − a. For example Serie at a =
            // 0.25 expects an RMS of 0.5.
            const double on = std::string(c.item) == "Serie" ? a : 1 - a;
            QVERIFY(std::abs(uc.rms - std::sqrt(on)) < 1e-9);
            // sin(π·a) equals sin(π·(1 − a)), so a single formula covers both items.
            QVERIFY(std::abs(uc.fundamental - 2 / M_PI * std::sin(M_PI * a)) < 1e-9);
            QCOMPARE(uc.ripple, 1.0);
            // The ripple the window draws: 20 − 2k pixels for a mean of 30.
            const double k = std::abs(50 - duty) / 10;
            QVERIFY(std::abs(measure(*model.trace("im")).ripple - (20 - 2 * k) / 30) < 1e-12);
            QVERIFY(std::isnan(model.millisecondsPerTimeUnit));
            QVERIFY(!model.supply().has_value());
        }
    }
    // An item that is not a chopper gives no model.
    QVERIFY(!chopperModel("Tension", 50).has_value());
}

void ChopperModelsTest::reversibleClosedForms()
{
    for (double duty : ReversibleDuties) {
        const double a = duty / 100;
        const StudyModel model = *chopperModel("Reversible", duty);
        // The model has Uc, the load current i and four switch pairs.
        QCOMPARE(int(model.traces.size()), 6);
        const double uc = measure(*model.trace("Uc")).mean;
        // The tolerance is floored at 0.01 of a unit so that it does not shrink to nothing near a
        // = 0.5. For example a = 0.49 expects −0.02 and allows 2e−5.
        QVERIFY2(std::abs(uc - (2 * a - 1)) <= 1e-3 * std::max(std::abs(2 * a - 1), 0.01),
                 where("Reversible", duty, "Uc", uc, 2 * a - 1));
        // Uc switches between +1 and −1, so its RMS is 1 at every duty.
        QVERIFY(std::abs(measure(*model.trace("Uc")).rms - 1) < 1e-12);
        // The motor runs one way above a = 0.5, the other way below, and stops at 0.5.
        const double current = measure(*model.trace("i")).mean;
        const double expected = duty > 50 ? 1 : duty < 50 ? -1 : 0;
        QVERIFY2(std::abs(current - expected) < 1e-12, where("Reversible", duty, "i", current, expected));
        // The pairs carry the current between them, each while it has its sign.
        const double forward = measure(*model.trace("i(T2) i(T'1)")).mean + measure(*model.trace("i(D1) i(D'2)")).mean;
        const double backward = measure(*model.trace("i(T1) i(T'2)")).mean + measure(*model.trace("i(D2) i(D'1)")).mean;
        // The mean current is what the forward pairs carry minus what the backward pairs carry.
        QVERIFY(std::abs(forward - backward - current) < 1e-12);
        for (const char *pair : {"i(T2) i(T'1)", "i(D1) i(D'2)", "i(T1) i(T'2)", "i(D2) i(D'1)"})
            QVERIFY2(measure(*model.trace(pair)).minimum >= 0, pair);
    }
    // Stopped: each pair conducts for a quarter period, a triangle of I0/3.
    const StudyModel stopped = *chopperModel("Reversible", 50);
    for (const char *pair : {"i(T2) i(T'1)", "i(D1) i(D'2)", "i(T1) i(T'2)", "i(D2) i(D'1)"})
        QVERIFY(std::abs(measure(*stopped.trace(pair)).mean - 1.0 / 3 / 8) < 1e-12);
}

void ChopperModelsTest::reversibleFollowsTheDrawing()
{
    for (double duty : ReversibleDuties) {
        // Each duty gets a fresh state with only the setting changed.
        SharedState state;
        state.Reglage = duty;
        RecordingCanvas canvas;
        HachDrawing::GrapheReversible(canvas, state);
        DrawnTraces drawn;
        for (const DrawOp &op : canvas.operations()) {
            if (op.kind != DrawOp::Kind::Line)
                continue;
            const float y = (op.y1 + op.y2) / 2;
            std::string name;
            if (op.colour == Palette::Navy)
                name = "Uc";
            else if (op.colour == Palette::Maroon)
                name = "i";
            else if (op.colour == Palette::Green)
                name = y <= 200 ? "i(T2) i(T'1)" : y <= 250 ? "i(D1) i(D'2)" : y <= 320 ? "i(T1) i(T'2)" : "i(D2) i(D'1)";
            else
                continue;
            drawn[name].push_back({op.x1, op.y1});
            drawn[name].push_back({op.x2, op.y2});
        }
        // Periods of 100 px from x = 300; E is 20 px, I0 30 px.
        const std::map<std::string, PixelMap> maps{
            {"Uc", {300, 100, 0, 0, 50, 20, 1, 0.01}},
            {"i", {300, 100, 0, 0, 120, 30, 1, 0.01}},
            {"i(T2) i(T'1)", {300, 100, 0, 0, 190, 30, 1, 0.01}},
            {"i(D1) i(D'2)", {300, 100, 0, 0, 240, 30, 1, 0.01}},
            {"i(T1) i(T'2)", {300, 100, 0, 0, 310, 30, 1, 0.01}},
            {"i(D2) i(D'1)", {300, 100, 0, 0, 360, 30, 1, 0.01}},
        };
        // Equal counts mean the drawing has no band the model lacks and lacks none it has, so
        // maps.at below finds every name.
        QCOMPARE(drawn.size(), maps.size());
        const StudyModel model = *chopperModel("Reversible", duty);
        for (const auto &[name, vertices] : drawn) {
            const std::vector<PointF> curve = modelCurve(*model.trace(name), maps.at(name));
            for (PointF p : vertices) {
                // Every vertex must lie within 1.5 px of the sampled model.
                const double d = distanceToCurve(p, curve);
                QVERIFY2(d <= 1.5, QByteArray("Reversible ") + name.c_str() + " at a = " +
                                       QByteArray::number(duty / 100) + ": vertex (" + QByteArray::number(p.x) +
                                       ", " + QByteArray::number(p.y) + ") is " + QByteArray::number(d) +
                                       " px from the model");
            }
        }
    }
}

void ChopperModelsTest::modelFollowsTheDrawing()
{
    for (const bool series : {true, false}) {
        const char *item = series ? "Serie" : "Parallele";
        for (double duty : series ? SeriesDuties : ParallelDuties) {
            SharedState state;
            state.Reglage = duty;
            RecordingCanvas canvas;
            if (series)
                HachDrawing::GrapheSerie(canvas, state);
            else
                HachDrawing::GrapheParallele(canvas, state);
            const DrawnTraces drawn = drawnBands(canvas, series);
            // Periods of 100 px from x = 300; E is 40 px, the mean current 30 px.
            std::map<std::string, PixelMap> maps{
                {"Uc", {300, 100, 0, 0, 80, 40, 1, 0.01}},
                {"im", {300, 100, 0, 0, 200, 30, 1, 0.01}},
                {"ih", {300, 100, 0, 0, 260, 30, 1, 0.01}},
                {"id", {300, 100, 0, 0, 320, 30, 1, 0.01}},
            };
            // Only the series drawing has the Uh band, which matches drawnBands.
            if (series)
                maps["Uh"] = {300, 100, 0, 0, 140, 40, 1, 0.01};
            QCOMPARE(drawn.size(), maps.size());
            const StudyModel model = *chopperModel(item, duty);
            for (const auto &[name, vertices] : drawn) {
                const std::vector<PointF> curve = modelCurve(*model.trace(name), maps.at(name));
                for (PointF p : vertices) {
                    const double d = distanceToCurve(p, curve);
                    QVERIFY2(d <= 1.5, QByteArray(item) + " " + name.c_str() + " at a = " +
                                           QByteArray::number(duty / 100) + ": vertex (" + QByteArray::number(p.x) +
                                           ", " + QByteArray::number(p.y) + ") is " + QByteArray::number(d) +
                                           " px from the model");
                }
            }
        }
    }
}

void ChopperModelsTest::calculatorAgrees()
{
    // The calculator rounds its result down to whole volts.
    for (const char *item : {"Serie", "Parallele", "Reversible"}) {
        for (double e : {6.0, 230.0, 400.0, 1000.0}) {
            for (double duty : {10.0, 35.0, 50.0, 90.0}) {
                // E and a are passed as text, in the form the calculator asks for them.
                const double calculated = calculatorResult(
                    item, {QByteArray::number(e).toStdString(), QByteArray::number(duty / 100).toStdString()});
                const double measured = measure(*chopperModel(item, duty)->trace("Uc")).mean * e;
                // Because the calculator rounds down, its result must lie at or below the model's
                // mean times E and less than 1 V under it. For example Serie with E = 230 and a =
                // 0.35 measures 80.5 and accepts 80.
                QVERIFY2(calculated <= measured + 1e-6 && measured - calculated < 1 + 1e-9,
                         where(item, duty, "Uc", calculated, measured) + " for E = " + QByteArray::number(e));
            }
        }
    }
}

// No QApplication is created, so these tests run without any widget.
QTEST_APPLESS_MAIN(ChopperModelsTest)
#include "choppermodels_test.moc"
