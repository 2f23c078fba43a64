// The rectifier models against the textbook closed forms, against the
// oscillograms the windows draw (every vertex within 1.5 px of the model
// mapped with the drawing's own origin and scale), and against the windows'
// calculators.
#include "core/canvas.h"
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "engine/catalogue.h"
#include "engine/recordingface.h"
#include "engine/study.h"
#include "measures/rectifiermodels.h"
#include "calculatorresult.h"
#include "modelpixels.h"
#include "rectifiers/monodrawing.h"
#include "rectifiers/tridrawing.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
const double Root2 = std::sqrt(2.0);
const double Root3 = std::sqrt(3.0);

const std::vector<double> ControlledDelays{0, 10, 30, 45, 60, 61, 90, 100, 120, 150, 170};

TraceQuantities quantitiesOf(const std::string &item, double delay, const std::string &trace)
{
    const std::optional<StudyModel> model = rectifierModel(item, delay);
    if (!model || !model->trace(trace))
        qFatal("no trace %s in %s", trace.c_str(), item.c_str());
    return measure(*model->trace(trace));
}

SupplyQuantities supplyOf(const std::string &item, double delay)
{
    return *rectifierModel(item, delay)->supply();
}

// Relative error, against `scale` where the expected value passes through 0.
bool close(double actual, double expected, double scale = 0)
{
    return std::abs(actual - expected) <= 1e-3 * std::max(std::abs(expected), scale);
}

QByteArray where(const std::string &item, double delay, double actual, double expected)
{
    return QByteArray::fromStdString(item) + " at x = " + QByteArray::number(delay) + ": " +
           QByteArray::number(actual, 'g', 9) + " instead of " + QByteArray::number(expected, 'g', 9);
}

// ---- the drawing ----------------------------------------------------------

// 30 pixels for the supply's crest, √2 per-unit.
const double PixelsPerUnit = 30 / Root2;

using Routine = void (*)(Canvas &, SharedState &);

struct DrawnStudy {
    std::string item;
    bool threePhase;
    Routine routine;
    double udCell;     // width of a period cell of Ud
    double ucCell;     // width of an output cell of Uc
    bool controlled;
};

const std::vector<DrawnStudy> &drawnStudies()
{
    static const std::vector<DrawnStudy> studies{
        {"MonoDoubleNonCommande", false, MonoDrawing::GrapheMonoMixteAsymetrique, 158, 79, false},
        {"Symetrique", false, MonoDrawing::GrapheMonoMixteSymetrique, 158, 79, true},
        {"Asymetrique", false, MonoDrawing::GrapheMonoMixteAsymetrique, 158, 79, true},
        {"MonoToutThyristors", false, MonoDrawing::GrapheMonoTout, 158, 79, true},
        {"TriSimpleNonCommande", true, TriDrawing::GrapheTriphaseSimple, 156, 52, false},
        {"TriSimpleCommande", true, TriDrawing::GrapheTriphaseSimple, 156, 52, true},
        {"TriDoubleNonCommande", true, TriDrawing::GrapheTriphaseMixte, 158, 52, false},
        {"PontMixte", true, TriDrawing::GrapheTriphaseMixte, 158, 52, true},
        {"TriToutThyristors", true, TriDrawing::GrapheTriphaseTout, 158, 26, true},
    };
    return studies;
}

// Where each trace of a study lies in the window, read from its routine.
std::map<std::string, PixelMap> pixelMaps(const DrawnStudy &study, double anglePixel)
{
    const double wide = 1e6; // the supply curves are one long cell
    if (!study.threePhase)
        return {{"V", {300, wide, 0, 0, 80, PixelsPerUnit}},
                {"Ud", {300, study.udCell, 0, 0, 190, PixelsPerUnit}},
                {"Uc", {300, study.ucCell, 0, 0, 300, PixelsPerUnit}}};
    // The three-phase routines count i from the start of the period (Ud) or of
    // the cell (Uc); the supply angle at i is π/6 + 0.04·i, V1 rising at −π/6.
    std::map<std::string, PixelMap> maps{
        {"Ud", {300 - study.udCell, study.udCell, anglePixel + 52, Pi / 6, 190, PixelsPerUnit}},
        {"Uc", {300 - 104, study.ucCell, anglePixel, Pi / 6, 300, PixelsPerUnit}},
    };
    for (const char *name : {"V1", "V2", "V3", "U12", "U23", "U31"})
        maps[name] = {300, wide, 0, Pi / 6, 80, PixelsPerUnit};
    return maps;
}

DrawnTraces drawingOf(const DrawnStudy &study, double delay)
{
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = delay;
    state.AnglePixel = anglePixelOf(delay);
    RecordingCanvas supply, routine;
    if (study.threePhase)
        TriDrawing::Sinus(supply, state);
    else
        MonoDrawing::Sinus(supply);
    study.routine(routine, state);
    DrawnTraces traces;
    addLabelledRuns(traces, supply);
    addByColour(traces, routine, {{Palette::Green, "Ud"}, {Palette::Maroon, "Uc"}});
    return traces;
}


} // namespace

class RectifierModelsTest : public QObject {
    Q_OBJECT
private slots:
    // The splash sets the program's Pi before any study opens.
    void initTestCase() { EP.Pi = ProgramPi; }
    void meanOutputVoltages();
    void lineCurrents();
    void everyStudyHasItsTraces();
    void modelFollowsTheDrawing();
    void calculatorsAgree();
};

void RectifierModelsTest::meanOutputVoltages()
{
    // Mean of Uc per V (phase RMS); the three-phase bridges' U is √3·V.
    struct Case {
        const char *item;
        std::function<double(double)> mean;
        double scale;
    };
    const double monoDiodes = 2 * Root2 / Pi;
    const double triHalfWave = 3 * std::sqrt(6.0) / (2 * Pi);
    const double triBridge = 3 * Root2 / Pi * Root3;
    const std::vector<Case> cases{
        {"MonoDoubleNonCommande", [=](double) { return monoDiodes; }, monoDiodes},
        {"MonoToutThyristors", [=](double x) { return monoDiodes * std::cos(x); }, monoDiodes},
        {"Symetrique", [=](double x) { return monoDiodes / 2 * (1 + std::cos(x)); }, monoDiodes},
        {"Asymetrique", [=](double x) { return monoDiodes / 2 * (1 + std::cos(x)); }, monoDiodes},
        {"TriSimpleNonCommande", [=](double) { return triHalfWave; }, triHalfWave},
        {"TriSimpleCommande", [=](double x) { return triHalfWave * std::cos(x); }, triHalfWave},
        {"TriDoubleNonCommande", [=](double) { return triBridge; }, triBridge},
        {"TriToutThyristors", [=](double x) { return triBridge * std::cos(x); }, triBridge},
        {"PontMixte", [=](double x) { return triBridge / 2 * (1 + std::cos(x)); }, triBridge},
    };
    for (const Case &c : cases) {
        for (double delay : ControlledDelays) {
            const double mean = quantitiesOf(c.item, delay, "Uc").mean;
            const double expected = c.mean(delay * Pi / 180);
            QVERIFY2(close(mean, expected, c.scale), where(c.item, delay, mean, expected));
        }
    }
    // The fully controlled single-phase bridge's Uc is ±the supply: RMS V at every delay.
    for (double delay : ControlledDelays)
        QVERIFY(close(quantitiesOf("MonoToutThyristors", delay, "Uc").rms, 1));
}

void RectifierModelsTest::lineCurrents()
{
    // Single-phase diode bridge, smooth current: THD 48.34 %, power factor 0.9003.
    const SupplyQuantities mono = supplyOf("MonoDoubleNonCommande", 0);
    QVERIFY2(close(mono.lineCurrentThd, 0.4834), QByteArray::number(mono.lineCurrentThd, 'g', 9));
    QVERIFY2(close(mono.powerFactor, 0.9003), QByteArray::number(mono.powerFactor, 'g', 9));
    QVERIFY(close(mono.displacementFactor, 1));

    // Six-pulse bridge: THD 31.08 %, power factor (3/π)·cos x, displacement cos x.
    for (const char *item : {"TriDoubleNonCommande", "TriToutThyristors"}) {
        for (double delay : ControlledDelays) {
            if (std::string(item) == "TriDoubleNonCommande" && delay != 0)
                continue;
            const double x = delay * Pi / 180;
            const SupplyQuantities s = supplyOf(item, delay);
            QVERIFY2(close(s.lineCurrentThd, 0.3108), where(item, delay, s.lineCurrentThd, 0.3108));
            QVERIFY2(close(s.powerFactor, 3 / Pi * std::cos(x), 3 / Pi),
                     where(item, delay, s.powerFactor, 3 / Pi * std::cos(x)));
            QVERIFY2(close(s.displacementFactor, std::cos(x), 1), where(item, delay, s.displacementFactor, std::cos(x)));
            QVERIFY(close(s.distortionFactor, 3 / Pi));
        }
    }

    // Fully controlled single-phase bridge: square current shifted by x.
    // Half-controlled bridges: the current flows for π − x, shifted by x/2.
    for (double delay : ControlledDelays) {
        const double x = delay * Pi / 180;
        const SupplyQuantities full = supplyOf("MonoToutThyristors", delay);
        QVERIFY2(close(full.powerFactor, 2 * Root2 / Pi * std::cos(x), 1),
                 where("MonoToutThyristors", delay, full.powerFactor, 2 * Root2 / Pi * std::cos(x)));
        for (const char *item : {"Symetrique", "Asymetrique"}) {
            const SupplyQuantities half = supplyOf(item, delay);
            const double distortion = 2 * Root2 / Pi * std::cos(x / 2) / std::sqrt(1 - x / Pi);
            QVERIFY2(close(half.displacementFactor, std::cos(x / 2), 1),
                     where(item, delay, half.displacementFactor, std::cos(x / 2)));
            QVERIFY2(close(half.distortionFactor, distortion, 1),
                     where(item, delay, half.distortionFactor, distortion));
        }
    }

    // Half-wave rectifier: winding current Id for a third of the period,
    // its mean Id/3 counted in the RMS Id/√3.
    const TraceQuantities winding = quantitiesOf("TriSimpleCommande", 30, "i1");
    QVERIFY(close(winding.mean, 1.0 / 3));
    QVERIFY(close(winding.rms, 1 / Root3));
    QVERIFY(close(winding.fundamental, Root3 / Pi));
}

void RectifierModelsTest::everyStudyHasItsTraces()
{
    for (const DrawnStudy &study : drawnStudies()) {
        const StudyModel model = *rectifierModel(study.item, 30);
        QCOMPARE(model.study, study.item);
        const std::vector<std::string> names = study.threePhase
            ? std::vector<std::string>{"V1", "V2", "V3", "U12", "U23", "U31", "Ud", "Uc", "id", "i1"}
            : std::vector<std::string>{"V", "Ud", "Uc", "id", "i"};
        QCOMPARE(int(model.traces.size()), int(names.size()));
        for (const std::string &name : names) {
            const PeriodicTrace *trace = model.trace(name);
            QVERIFY2(trace, name.c_str());
            // The pieces tile the period.
            QCOMPARE(trace->pieces.front().from, trace->start);
            QCOMPARE(trace->pieces.back().to, trace->start + trace->period);
            for (std::size_t k = 1; k < trace->pieces.size(); ++k)
                QCOMPARE(trace->pieces[k].from, trace->pieces[k - 1].to);
        }
        QVERIFY(model.supply().has_value());
    }
    QVERIFY(!rectifierModel("Gradateur", 0).has_value());
    QCOMPARE(periodInMilliseconds(rectifierModel("TriToutThyristors", 0)->trace("Uc")->period), 20.0 / 6);
}

// The routines place the firing point on a whole pixel, AnglePixel =
// Int(x·78/180), and draw the sines at 0.04 rad per pixel: the delay they draw
// is 0.04·AnglePixel rad, up to 2.7° short of x (at 170°), which moves a
// vertical edge by up to 1.2 px. The model is therefore compared at the delay
// drawn. One more shortfall is the drawing's own: the zero piece of Ud in the
// symmetrical and fully controlled single-phase bridges lasts 78 px where a
// half-period is 78.54 px, so the vertex where the supply resumes may lie up
// to 2 px from the model (1.63 px at 150°); every other vertex is within 1.5 px.
double toleranceAt(const DrawnStudy &study, const std::string &trace, double anglePixel, PointF vertex)
{
    const bool zeroPieceOf78 = study.routine == MonoDrawing::GrapheMonoMixteSymetrique ||
                               study.routine == MonoDrawing::GrapheMonoTout;
    if (zeroPieceOf78 && trace == "Ud")
        for (double cell : {300.0, 458.0})
            if (vertex.x == float(cell + anglePixel + 78))
                return 2.0;
    return 1.5;
}

void RectifierModelsTest::modelFollowsTheDrawing()
{
    for (const DrawnStudy &study : drawnStudies()) {
        const std::vector<double> delays = study.controlled ? ControlledDelays : std::vector<double>{0};
        for (double delay : delays) {
            const double anglePixel = anglePixelOf(delay);
            const double drawnDelay = anglePixel * 0.04 * 180 / Pi;
            const StudyModel model = *rectifierModel(study.item, drawnDelay);
            const DrawnTraces drawn = drawingOf(study, delay);
            const std::map<std::string, PixelMap> maps = pixelMaps(study, anglePixel);
            QCOMPARE(drawn.size(), maps.size());
            for (const auto &[name, vertices] : drawn) {
                QVERIFY(vertices.size() > 20);
                const std::vector<PointF> curve = modelCurve(*model.trace(name), maps.at(name));
                for (PointF p : vertices) {
                    const double d = distanceToCurve(p, curve);
                    QVERIFY2(d <= toleranceAt(study, name, anglePixel, p),
                             QByteArray::fromStdString(study.item + " " + name) + " at x = " +
                                 QByteArray::number(delay) + ": vertex (" + QByteArray::number(p.x) + ", " +
                                 QByteArray::number(p.y) + ") is " + QByteArray::number(d) +
                                 " px from the model");
                }
            }
        }
    }
}

void RectifierModelsTest::calculatorsAgree()
{
    // Each calculator truncates its result to whole volts, with rounded
    // coefficients (1.11, 2.22, 1.48, 0.74): it agrees with the model's mean
    // within one volt and the coefficients' rounding.
    struct Case {
        const char *item;
        bool lineToLine;
        bool asksDelay;
    };
    const std::vector<Case> cases{
        {"MonoDoubleNonCommande", false, false}, {"Symetrique", false, true},
        {"Asymetrique", false, true},            {"MonoToutThyristors", false, true},
        {"TriSimpleNonCommande", true, false},   {"TriSimpleCommande", true, true},
        {"TriDoubleNonCommande", true, false},   {"PontMixte", true, true},
        {"TriToutThyristors", true, true},
    };
    for (const Case &c : cases) {
        for (double supply : {50.0, 230.0, 400.0, 1000.0}) {
            for (double delay : {0.0, 37.5, 90.0, 135.0, 180.0}) {
                if (!c.asksDelay && delay != 0)
                    continue;
                std::vector<std::string> answers{QByteArray::number(supply).toStdString()};
                if (c.asksDelay)
                    answers.push_back(QByteArray::number(delay).toStdString());
                const double calculated = calculatorResult(c.item, answers);
                const double phase = c.lineToLine ? supply / Root3 : supply;
                const double measured = quantitiesOf(c.item, delay, "Uc").mean * phase;
                QVERIFY2(std::abs(calculated - measured) < 1 + 1e-3 * supply,
                         where(c.item, delay, calculated, measured) + " for a supply of " +
                             QByteArray::number(supply));
            }
        }
    }
}

QTEST_APPLESS_MAIN(RectifierModelsTest)
#include "rectifiermodels_test.moc"
