// The inverter models against the closed forms of a 120° block wave and of a
// two-level PWM voltage, the period at the set speed, the
// direction of rotation, and the oscillograms the window Ondul draws (every
// vertex within 1.5 px of the model mapped with the drawing's own origin and
// scale).
#include "core/colour.h"
#include "core/recordingcanvas.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "inverters/onduldrawing.h"
#include "measures/invertermodels.h"
#include "modelpixels.h"

#include <QtTest>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

SharedState stateAt(double speed, bool direction1, int amplitude)
{
    SharedState state;
    state.Pi = ProgramPi;
    state.Reglage = speed;
    state.SensRotation = !direction1;
    state.Ordonnee1 = direction1 ? 190 : 310;
    state.Ordonnee2 = direction1 ? 310 : 190;
    state.Couleur1 = Palette::Navy;
    state.Couleur2 = direction1 ? Palette::Green : Palette::Maroon;
    state.Couleur3 = direction1 ? Palette::Maroon : Palette::Green;
    state.AmplitudeTension = amplitude;
    state.AmplitudeCourant = amplitude;
    return state;
}

struct Study {
    const char *item;
    const char *names[3]; // top, middle, bottom axis
    void (*draw)(Canvas &, SharedState &);
};

const Study Studies[] = {
    {"Tension", {"u12", "u23", "u31"}, OndulDrawing::GrapheTension},
    {"Courant", {"i1", "i2", "i3"}, OndulDrawing::GrapheCourant},
};

const std::vector<double> Speeds{10, 20, 30, 40, 50, 55, 60, 70, 80, 90, 100};

} // namespace

class InverterModelsTest : public QObject {
    Q_OBJECT
private slots:
    void blockWaves();
    void periodFollowsTheSpeed();
    void directionOfRotation();
    void stoppedMotor();
    void modelFollowsTheDrawing();
    void pwmPhaseVoltage();
    void pwmFollowsTheDrawing();
};

void InverterModelsTest::blockWaves()
{
    // 120° blocks: RMS √(2/3), fundamental 2√3/π, THD 31.08 %, no even or
    // triple harmonics.
    for (const Study &study : Studies) {
        for (double speed : {10.0, 50.0, 100.0}) {
            const StudyModel model = *inverterModel(study.item, stateAt(speed, true, 25));
            QCOMPARE(int(model.traces.size()), 3);
            for (const PeriodicTrace &trace : model.traces) {
                const TraceQuantities q = measure(trace);
                QVERIFY(std::abs(q.mean) < 1e-12);
                QVERIFY(std::abs(q.rms - std::sqrt(2.0 / 3)) < 1e-9);
                QVERIFY(std::abs(q.fundamental - 2 * std::sqrt(3.0) / Pi) < 1e-9);
                QVERIFY2(std::abs(q.thd - 0.3108) <= 1e-3 * 0.3108, QByteArray::number(q.thd, 'g', 9));
                for (int n : {2, 3, 4, 6, 9, 12})
                    QVERIFY(q.harmonics[std::size_t(n - 1)] < 1e-9);
                QVERIFY(std::abs(q.harmonics[4] - q.fundamental / 5) < 1e-9);
            }
            // The three line quantities sum to zero at every instant.
            for (double t = 0.01; t < 2 * Pi; t += 0.1) {
                double sum = 0;
                for (const PeriodicTrace &trace : model.traces)
                    sum += trace.valueAt(t);
                QCOMPARE(sum, 0.0);
            }
        }
    }
}

void InverterModelsTest::periodFollowsTheSpeed()
{
    for (double speed : Speeds) {
        const StudyModel model = *inverterModel("Tension", stateAt(speed, true, 25));
        QVERIFY(std::abs(2 * Pi * model.millisecondsPerTimeUnit - 2000 / speed) < 1e-9);
    }
}

void InverterModelsTest::directionOfRotation()
{
    // The window draws u23 240° behind u12 in direction 1; turning the other
    // way, the waves of the middle and bottom axes swap and u23 is 120° behind.
    for (const bool direction1 : {true, false}) {
        const StudyModel model = *inverterModel("Tension", stateAt(50, direction1, 25));
        const double first = measure(*model.trace("u12")).fundamentalPhase;
        const double second = measure(*model.trace("u23")).fundamentalPhase;
        const double lag = std::fmod(first - second + 4 * Pi, 2 * Pi);
        QVERIFY2(std::abs(lag - (direction1 ? 4 * Pi / 3 : 2 * Pi / 3)) < 1e-9, QByteArray::number(lag));
    }
}

void InverterModelsTest::stoppedMotor()
{
    const StudyModel model = *inverterModel("Courant", stateAt(0, true, 25));
    QVERIFY(std::isnan(model.millisecondsPerTimeUnit));
    for (const PeriodicTrace &trace : model.traces) {
        QCOMPARE(measure(trace).rms, 0.0);
        QVERIFY(std::isnan(measure(trace).thd));
    }
    QVERIFY(!inverterModel("MLI", stateAt(0, true, 25)).has_value());
    QVERIFY(!inverterModel("Hacheur", stateAt(50, true, 25)).has_value());
}

void InverterModelsTest::pwmPhaseVoltage()
{
    // V1 is always ±E/2: RMS E/2. Its fundamental follows the reference, k/12
    // of E, a little smaller and later: the carrier overshoots its crest by up
    // to k pixels and V1 switches at the first 0.1-pixel step past a crossing
    // (at these speeds: 0.95 to 0.99 of the reference, 0 to 0.11 rad late).
    for (double speed : Speeds) {
        const StudyModel model = *inverterModel("MLI", stateAt(speed, true, 25));
        const TraceQuantities v1 = measure(*model.trace("V1"));
        const TraceQuantities reference = measure(*model.trace("Fondamental de V1"));
        QVERIFY(std::abs(v1.rms - 0.5) < 1e-12);
        QCOMPARE(v1.ripple, 1.0);
        QVERIFY(std::abs(reference.fundamental - speed / 18 / 12) < 1e-12);
        const double ratio = v1.fundamental / reference.fundamental;
        QVERIFY2(ratio > 0.93 && ratio <= 1,
                 QByteArray::number(speed) + ": " + QByteArray::number(v1.fundamental) + " against " +
                     QByteArray::number(reference.fundamental));
        QVERIFY2(v1.fundamentalPhase > -0.15 && v1.fundamentalPhase < 0.01, QByteArray::number(v1.fundamentalPhase));
        QVERIFY(std::abs(2 * Pi * model.millisecondsPerTimeUnit - 2000 / speed) < 1e-9);
    }
}

void InverterModelsTest::pwmFollowsTheDrawing()
{
    for (double speed : Speeds) {
        SharedState state = stateAt(speed, true, 25);
        RecordingCanvas canvas;
        OndulDrawing::GrapheMLI(canvas, state);
        DrawnTraces drawn;
        addByColour(drawn, canvas, {{Palette::Navy, "V1"}, {Palette::Maroon, "Fondamental de V1"}});
        // From x = 200 at k/98 rad per pixel; V1 is 100 px per E about y = 110,
        // the reference 180 px per E about y = 270. Four periods cover the
        // 410 px drawn at every speed from 10 %.
        const double k = speed / 18;
        const std::map<std::string, PixelMap> maps{
            {"V1", {200, 1e6, 0, 0, 110, 100, 0, k / 98}},
            {"Fondamental de V1", {200, 1e6, 0, 0, 270, 180, 0, k / 98}},
        };
        QCOMPARE(drawn.size(), maps.size());
        const StudyModel model = *pwmInverterModel(state, 4);
        for (const auto &[name, vertices] : drawn) {
            const std::vector<PointF> curve = modelCurve(*model.trace(name), maps.at(name));
            for (PointF p : vertices) {
                const double d = distanceToCurve(p, curve);
                QVERIFY2(d <= 1.5, QByteArray("MLI ") + name.c_str() + " at " + QByteArray::number(speed) +
                                       " %: vertex (" + QByteArray::number(p.x) + ", " + QByteArray::number(p.y) +
                                       ") is " + QByteArray::number(d) + " px from the model");
            }
        }
    }
}

void InverterModelsTest::modelFollowsTheDrawing()
{
    const double axes[3] = {70, 190, 310};
    for (const Study &study : Studies) {
        for (const bool direction1 : {true, false}) {
            for (double speed : Speeds) {
                for (int amplitude : {5, 25, 50}) {
                    SharedState state = stateAt(speed, direction1, amplitude);
                    RecordingCanvas canvas;
                    study.draw(canvas, state);
                    DrawnTraces drawn;
                    addByColour(drawn, canvas,
                                {{Palette::Navy, study.names[0]},
                                 {Palette::Green, study.names[1]},
                                 {Palette::Maroon, study.names[2]}});
                    // Periods of 3T px from x = 200, T = Fix(2000 / speed).
                    const double period = 3 * Fix(2000 / speed);
                    std::map<std::string, PixelMap> maps;
                    for (int k = 0; k < 3; ++k)
                        maps[study.names[k]] = {200, period, 0, 0, axes[k], double(amplitude), 2 * Pi, 2 * Pi / period};
                    QCOMPARE(drawn.size(), maps.size());
                    const StudyModel model = *inverterModel(study.item, state);
                    for (const auto &[name, vertices] : drawn) {
                        const std::vector<PointF> curve = modelCurve(*model.trace(name), maps.at(name));
                        for (PointF p : vertices) {
                            const double d = distanceToCurve(p, curve);
                            QVERIFY2(d <= 1.5, QByteArray(study.item) + " " + name.c_str() + " at " +
                                                   QByteArray::number(speed) + " %: vertex (" +
                                                   QByteArray::number(p.x) + ", " + QByteArray::number(p.y) +
                                                   ") is " + QByteArray::number(d) + " px from the model");
                        }
                    }
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(InverterModelsTest)
#include "invertermodels_test.moc"
