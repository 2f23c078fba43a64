// The phase-angle controller models against the closed forms of the RMS
// output and power factor on a resistive load, and against the oscillograms
// the window Grad draws (every vertex within 1.5 px of the model mapped with
// the drawing's own origin and scale).
#include "controllers/graddrawing.h"
#include "controllers/trainimpdrawing.h"
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "measures/controllermodels.h"
#include "modelpixels.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
const double Root2 = std::sqrt(2.0);
const double Root3 = std::sqrt(3.0);

const std::vector<double> MonophaseDelays{0, 10, 30, 45, 60, 90, 120, 150, 170, 180};
const std::vector<double> TriphaseDelays{0, 10, 30, 45, 59, 60, 75, 90, 91, 100, 120, 149, 150, 165, 180};

QByteArray where(const char *item, double delay, double actual, double expected)
{
    return QByteArray(item) + " at x = " + QByteArray::number(delay) + ": " + QByteArray::number(actual, 'g', 9) +
           " instead of " + QByteArray::number(expected, 'g', 9);
}

// RMS of Uc per V on a resistor.
double monophaseRms(double x)
{
    return std::sqrt(std::max(0.0, 1 - x / Pi + std::sin(2 * x) / (2 * Pi)));
}

double triphaseRms(double x)
{
    if (x < Pi / 3)
        return std::sqrt(1 - 3 * x / (2 * Pi) + 3 * std::sin(2 * x) / (4 * Pi));
    if (x < Pi / 2)
        return std::sqrt(0.5 + Root3 * 3 * std::sin(2 * x + Pi / 6) / (4 * Pi));
    if (x < 5 * Pi / 6)
        return std::sqrt(1.25 - 3 * x / (2 * Pi) + 3 * std::sin(2 * x + Pi / 3) / (4 * Pi));
    return 0;
}

// The routines place the firing on a whole pixel, Int(x·78/180), and draw
// sines at 0.04 rad per pixel: the delay they draw is 0.04·AnglePixel rad, up
// to 2.7° short of x, which moves a vertical edge by up to 1.2 px. The model
// is compared at the delay drawn.
double drawnDelay(double delay)
{
    return anglePixelOf(delay) * 0.04 * 180 / Pi;
}

void checkVertices(const StudyModel &model, const DrawnTraces &drawn, const std::map<std::string, PixelMap> &maps,
                   double delay)
{
    QCOMPARE(drawn.size(), maps.size());
    for (const auto &[name, vertices] : drawn) {
        QVERIFY(vertices.size() >= 2);
        const std::vector<PointF> curve = modelCurve(*model.trace(name), maps.at(name));
        for (PointF p : vertices) {
            const double d = distanceToCurve(p, curve);
            QVERIFY2(d <= 1.5, QByteArray::fromStdString(model.study + " " + name) + " at x = " +
                                   QByteArray::number(delay) + ": vertex (" + QByteArray::number(p.x) + ", " +
                                   QByteArray::number(p.y) + ") is " + QByteArray::number(d) + " px from the model");
        }
    }
}

// The five patterns of the three-phase routine, by delay in degrees.
int triphasePattern(double delay)
{
    if (delay <= 0)
        return 0;
    if (delay < 60)
        return 1;
    if (delay <= 90)
        return 2;
    return delay < 150 ? 3 : 4;
}

SharedState stateAt(double delay)
{
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = delay;
    state.AnglePixel = anglePixelOf(delay);
    return state;
}

} // namespace

class ControllerModelsTest : public QObject {
    Q_OBJECT
private slots:
    void rmsOutputAndPowerFactor();
    void everyStudyHasItsTraces();
    void monophaseFollowsTheDrawing();
    void triphaseFollowsTheDrawing();
    void burstFiring();
    void burstFiringFollowsTheDrawing();
    void cycloconverter();
    void cycloconverterFollowsTheDrawing();
};

void ControllerModelsTest::rmsOutputAndPowerFactor()
{
    struct Case {
        const char *item;
        double (*rms)(double);
        const std::vector<double> &delays;
    };
    for (const Case &c : {Case{"Monophase", monophaseRms, MonophaseDelays},
                          Case{"Triphase", triphaseRms, TriphaseDelays}}) {
        for (double delay : c.delays) {
            const double x = delay * Pi / 180;
            const StudyModel model = *controllerModel(c.item, delay);
            const double rms = measure(*model.trace("Uc")).rms;
            QVERIFY2(std::abs(rms - c.rms(x)) <= 1e-3 * std::max(c.rms(x), 1e-3), where(c.item, delay, rms, c.rms(x)));
            // On a resistor P = Uc²/R and S = V·Uc/R: the power factor is Uc/V.
            if (c.rms(x) > 1e-6) {
                const SupplyQuantities s = *model.supply();
                QVERIFY2(std::abs(s.powerFactor - c.rms(x)) <= 1e-3 * c.rms(x),
                         where(c.item, delay, s.powerFactor, c.rms(x)));
                QVERIFY(s.displacementFactor > 0 && s.displacementFactor <= 1 + 1e-12);
            }
        }
    }
    // Uc and Ud share the supply between them.
    for (double delay : TriphaseDelays) {
        const StudyModel model = *controllerModel("Triphase", delay);
        const TraceQuantities uc = measure(*model.trace("Uc"));
        QVERIFY(std::abs(uc.mean) < 1e-12);
    }
}

void ControllerModelsTest::everyStudyHasItsTraces()
{
    QCOMPARE(int(controllerModel("Monophase", 90)->traces.size()), 4);
    QCOMPARE(int(controllerModel("Triphase", 90)->traces.size()), 9);
    for (const char *name : {"V", "Ud", "Uc", "i"})
        QVERIFY2(controllerModel("Monophase", 90)->trace(name), name);
    for (const char *name : {"V1", "V2", "V3", "U12", "U23", "U31", "Ud", "Uc", "i1"})
        QVERIFY2(controllerModel("Triphase", 90)->trace(name), name);
    QVERIFY(!controllerModel("MonoToutThyristors", 90).has_value());
    // The fundamental of the supply is the reference of every phase.
    QVERIFY(std::abs(measure(*controllerModel("Triphase", 0)->trace("V1")).fundamentalPhase) < 1e-12);
}

void ControllerModelsTest::monophaseFollowsTheDrawing()
{
    const double perUnit = 50 / Root2;
    const double wide = 1e6;
    for (double delay : MonophaseDelays) {
        SharedState state = stateAt(delay);
        RecordingCanvas canvas;
        GradDrawing::GradMonophase(canvas, state);
        DrawnTraces drawn;
        addByColour(drawn, canvas, {{Palette::Navy, "V"}, {Palette::Green, "Ud"}, {Palette::Maroon, "Uc"}});
        const std::map<std::string, PixelMap> maps{
            {"V", {300, wide, 0, 0, 80, perUnit}},
            {"Ud", {300, 157, 0, 0, 190, perUnit}},
            {"Uc", {300, 157, 0, 0, 300, perUnit}},
        };
        checkVertices(*controllerModel("Monophase", drawnDelay(delay)), drawn, maps, delay);
    }
}

void ControllerModelsTest::triphaseFollowsTheDrawing()
{
    const double perUnit = 30 / Root2;
    const double wide = 1e6;
    for (double delay : TriphaseDelays) {
        SharedState state = stateAt(delay);
        RecordingCanvas network, routine;
        GradDrawing::Sinus(network, state);
        GradDrawing::GradTri(routine, state);
        DrawnTraces drawn;
        addLabelledRuns(drawn, network);
        addByColour(drawn, routine, {{Palette::Green, "Ud"}, {Palette::Maroon, "Uc"}});

        std::map<std::string, PixelMap> maps;
        for (const char *name : {"V1", "V2", "V3", "U12", "U23", "U31"})
            maps[name] = {300, wide, 0, 0, 80, perUnit};
        // Half-period cells of 78 px with alternating sign; from 60° on, the
        // routine starts one cell left of the axis.
        const double a = state.AnglePixel;
        if (delay == 0 || delay >= 150) {
            maps["Ud"] = {300, wide, 0, 0, 190, perUnit};
            maps["Uc"] = {300, wide, 0, 0, 300, perUnit};
        } else if (delay < 60) {
            maps["Ud"] = {300, 78, 0, 0, 190, perUnit, Pi};
            maps["Uc"] = {300, 78, 0, 0, 300, perUnit, Pi};
        } else if (delay <= 90) {
            maps["Ud"] = {222, 78, a - 26, -Pi, 190, perUnit, Pi};
            maps["Uc"] = {222, 78, a, -Pi, 300, perUnit, Pi};
        } else {
            // Ud starts its first line from (222, 190), the start of that cell.
            maps["Ud"] = {222, 78, 0, -Pi, 190, perUnit, Pi};
            maps["Uc"] = {222, 78, 13, -Pi, 300, perUnit, Pi};
        }
        // The routine picks its pattern from the delay in degrees and places it by
        // the delay in pixels: where the pixels fall in another pattern's range
        // (60° and 91°, drawn at 59.6° and 89.4°), the pattern drawn is the one
        // of the degrees, and so is the model it is compared with.
        const double compared =
            triphasePattern(drawnDelay(delay)) == triphasePattern(delay) ? drawnDelay(delay) : delay;
        checkVertices(*controllerModel("Triphase", compared), drawn, maps, delay);
    }
}

void ControllerModelsTest::burstFiring()
{
    // n periods out of ten: RMS and power factor √(n/10), the supply-frequency
    // current in phase with the voltage; the pattern lasts 200 ms.
    for (int n = 0; n <= 10; ++n) {
        const StudyModel model = *controllerModel("TrainOnde", 10.0 * n);
        const double expected = std::sqrt(n / 10.0);
        const TraceQuantities uc = measure(*model.trace("Uc"));
        QVERIFY2(std::abs(uc.rms - expected) < 1e-9, where("TrainOnde", 10 * n, uc.rms, expected));
        QVERIFY(std::abs(measure(*model.trace("Ud")).rms - std::sqrt(1 - n / 10.0)) < 1e-9);
        QVERIFY(std::abs(periodInMilliseconds(model.trace("Uc")->period) - 200) < 1e-9);
        if (n == 0)
            continue;
        const SupplyQuantities s = *model.supply();
        QVERIFY2(std::abs(s.powerFactor - expected) < 1e-9, where("TrainOnde", 10 * n, s.powerFactor, expected));
        QVERIFY(std::abs(s.displacementFactor - 1) < 1e-9);
        // Everything but the 50 Hz component is distortion: √(10/n − 1).
        // (A square root of rounding errors: 1e-6 where the THD is 0.)
        QVERIFY2(std::abs(s.lineCurrentThd - std::sqrt(10.0 / n - 1)) < 1e-6,
                 where("TrainOnde", 10 * n, s.lineCurrentThd, std::sqrt(10.0 / n - 1)));
    }
}

void ControllerModelsTest::burstFiringFollowsTheDrawing()
{
    // One supply period per 26-pixel cell at 0.24 rad per pixel, from x = 190;
    // 50 pixels for the crest.
    const double perUnit = 50 / Root2;
    for (int n = 0; n <= 10; ++n) {
        SharedState state = stateAt(10.0 * n);
        RecordingCanvas canvas;
        TrainImpDrawing::Graphe(canvas, state);
        DrawnTraces drawn;
        addByColour(drawn, canvas, {{Palette::Navy, "V"}, {Palette::Green, "Ud"}, {Palette::Maroon, "Uc"}});
        const std::map<std::string, PixelMap> maps{
            {"V", {190, 1e6, 0, 0, 70, perUnit, 0, 0.24}},
            {"Ud", {190, 26, 0, 0, 190, perUnit, 2 * Pi, 0.24}},
            {"Uc", {190, 26, 0, 0, 310, perUnit, 2 * Pi, 0.24}},
        };
        checkVertices(*controllerModel("TrainOnde", 10.0 * n), drawn, maps, 10.0 * n);
    }
}

const std::vector<double> CycloSettings{1, 1.5, 2, 2.5, 3, 3.5, 4};

// Samples per cycle of three runs, as the window's table gives them.
int cycloCycle(double r)
{
    const std::map<double, int> cycles{{1, 36}, {1.5, 35}, {2, 33}, {2.5, 32}, {3, 30}, {3.5, 29}, {4, 27}};
    return cycles.at(r);
}

void ControllerModelsTest::cycloconverter()
{
    const double supplyPixels = 2 * Pi / 0.16;
    for (double r : CycloSettings) {
        const StudyModel model = *controllerModel("Cycloconvertisseur", r);
        const int cycle = cycloCycle(r);
        // The runs slide by Q − L pixels a cycle: one output period is
        // L·Q/(Q − L) pixels, Q pixels being 20 ms.
        const double expectedMs = 20.0 * cycle / (supplyPixels - cycle);
        const PeriodicTrace &uc = *model.trace("Uc");
        QVERIFY2(std::abs(periodInMilliseconds(uc.period) - expectedMs) < 1e-9,
                 where("Cycloconvertisseur", r, periodInMilliseconds(uc.period), expectedMs));
        // Pieces of line voltages, each the crest √6 at most.
        const TraceQuantities q = measure(uc);
        QVERIFY(q.maximum <= std::sqrt(6.0) + 1e-12 && q.minimum >= -std::sqrt(6.0) - 1e-12);
        QVERIFY2(q.rms > 0.9 * Root3 && q.rms < 1.1 * Root3, where("Cycloconvertisseur", r, q.rms, Root3));
        // The output frequency grows with r.
        if (r > 1)
            QVERIFY(uc.period < controllerModel("Cycloconvertisseur", r - 0.5)->trace("Uc")->period);
    }
    QVERIFY(!controllerModel("Cycloconvertisseur", 0).has_value());
}

void ControllerModelsTest::cycloconverterFollowsTheDrawing()
{
    // The network and Uc at 0.16 rad per pixel from x = 190; 52 pixels for
    // the crest of a line voltage, √6 per-unit.
    const double perUnit = 52 / std::sqrt(6.0);
    const double wide = 1e6;
    for (double r : CycloSettings) {
        SharedState state = stateAt(r);
        RecordingCanvas network, output;
        TrainImpDrawing::Sinus(network, state);
        TrainImpDrawing::CycloGraphe(output, state);
        DrawnTraces drawn;
        addLabelledRuns(drawn, network);
        addByColour(drawn, output, {{Palette::Maroon, "Uc"}});
        std::map<std::string, PixelMap> maps;
        for (const char *name : {"U12", "U23", "U31", "Uc"})
            maps[name] = {190, wide, 0, 0, std::string(name) == "Uc" ? 300.0 : 80.0, perUnit, 0, 0.16};
        // Enough output periods to cover the 430 pixels drawn.
        checkVertices(*cycloconverterModel(state, 6), drawn, maps, r);
    }
}

QTEST_APPLESS_MAIN(ControllerModelsTest)
#include "controllermodels_test.moc"
