#include "onduldrawing.h"

#include "core/canvas.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "core/sharedstate.h"

#include <cmath>

namespace {

// Left end, right end and y of the three axes of the six-step drawings.
constexpr float AxisLeft = 190;
constexpr float AxisRight = 620;
constexpr float AxisY[] = {70, 190, 310};
// Where every trace starts, where the period starts, and where traces end.
constexpr double TraceStart = 205;
constexpr double PeriodStart = 200;
constexpr double TraceEnd = 615;

// One six-step trace: its axis, colour, the level it starts on (+1, 0, -1 in
// units of the amplitude) and, within a period of 3T, the four breakpoints
// (in units of T) with the level that follows each.
struct Step {
    double atT;
    int level;
};
struct SixStepTrace {
    double axis;
    Rgb colour;
    int startLevel;
    Step steps[4];
};

// Level +1 is drawn above the axis: screen y grows downwards.
double levelY(const SixStepTrace &trace, int level, double amplitude) { return trace.axis - level * amplitude; }

void drawTrace(Canvas &c, const SixStepTrace &trace, double t, double amplitude)
{
    int level = trace.startLevel;
    c.moveTo(float(TraceStart), float(levelY(trace, level, amplitude)));
    for (double k = 0;; k += 3 * t) {
        for (const Step &step : trace.steps) {
            const double x = PeriodStart + k + step.atT * t;
            const float y = float(levelY(trace, level, amplitude));
            if (x >= TraceEnd) {
                c.lineTo(float(TraceEnd), y, trace.colour);
                return;
            }
            c.lineTo(float(x), y, trace.colour);
            level = step.level;
            c.lineTo(float(x), float(levelY(trace, level, amplitude)), trace.colour);
        }
    }
}

// The voltage and current inverters share this drawing; only the amplitude
// of the levels differs.
void drawSixStep(Canvas &c, SharedState &ep, double amplitude)
{
    for (float y : AxisY)
        c.line(AxisLeft, y, AxisRight, y, Palette::Axis);

    // A width of at least one pixel per step: a stopped motor (Reglage 0) has
    // no period at all, and settings beyond what the buttons give would never
    // reach the end of the axis.
    const double t = ep.Reglage == 0 ? 0 : Fix(2000 / ep.Reglage);
    if (!(t >= 1)) {
        c.line(float(TraceStart), 70, float(TraceEnd), 70, Palette::Navy);
        c.line(float(TraceStart), 190, float(TraceEnd), 190, Palette::Green);
        c.line(float(TraceStart), 310, float(TraceEnd), 310, Palette::Maroon);
        return;
    }
    ep.OrigineX = t;

    const SixStepTrace traces[] = {
        {70, ep.Couleur1, +1, {{1, 0}, {1.5, -1}, {2.5, 0}, {3, +1}}},
        {double(ep.Ordonnee1), ep.Couleur2, 0, {{0.5, -1}, {1.5, 0}, {2, +1}, {3, 0}}},
        {double(ep.Ordonnee2), ep.Couleur3, -1, {{0.5, 0}, {1, +1}, {2, 0}, {2.5, -1}}},
    };
    for (const SixStepTrace &trace : traces)
        drawTrace(c, trace, t, amplitude);
}

void printLabels(Canvas &c, const char *const names[3], float nameX, const char *plus, const char *minus)
{
    const Rgb colours[] = {Palette::Navy, Palette::Green, Palette::Maroon};
    const float nameY[] = {20, 140, 260};
    for (int k = 0; k < 3; ++k)
        c.label(names[k], nameX, nameY[k], colours[k]);
    const float levelY[] = {35, 90, 155, 210, 275, 330};
    for (int k = 0; k < 6; ++k)
        c.label(k % 2 == 0 ? plus : minus, 190, levelY[k], Palette::Black);
}

} // namespace

namespace OndulDrawing {

void VoltageLabels(Canvas &c)
{
    static const char *const names[3] = {"u12", "u23", "u31"};
    printLabels(c, names, 186, "+E", "-E");
}

void CurrentLabels(Canvas &c)
{
    static const char *const names[3] = {"i1", "i2", "i3"};
    printLabels(c, names, 190, "+i", "-i");
}

void GrapheTension(Canvas &c, SharedState &ep) { drawSixStep(c, ep, ep.AmplitudeTension); }

void GrapheCourant(Canvas &c, SharedState &ep) { drawSixStep(c, ep, ep.AmplitudeCourant); }

void GrapheMLI(Canvas &c, const SharedState &ep)
{
    c.line(190, 110, 620, 110, Palette::Axis);
    c.line(190, 270, 620, 270, Palette::Axis);
    c.label("+E/2", 187, 45, Palette::Black);
    c.label("-E/2", 187, 160, Palette::Black);
    c.label("V1", 210, 30, Palette::Navy);

    int carrierDirection = 0; // 0: carrier y decreasing, 1: increasing
    double carrierY = 270;
    int output = 0;           // 0: V1 low, 1: V1 high
    double k = ep.Reglage / 18;
    c.label("Fondamental de V1", 190, float(257 - 15 * k), Palette::Maroon);

    // The counter is accumulated in tenths, as the passes are counted: 4100
    // passes, the last at i = 409.9 give or take the rounding of the sums.
    for (double i = 0; i <= 410; i += 0.1) {
        const double referenceY = 270 - Fix((k * 15) * std::sin(i * (k / 98)));
        const float x = float(200 + i);
        if (ep.Reglage == 0) {
            k = 0.3;
            c.line(200, 270, 615, 270, Palette::Maroon);
        } else {
            c.pset(x, float(referenceY), Palette::Maroon);
        }

        if (carrierDirection == 0 && carrierY > 180)
            carrierY = carrierY - k;
        if (carrierDirection == 1 && carrierY < 360)
            carrierY = carrierY + k;

        if (output == 0 && carrierY > referenceY)
            c.line(x, 60, x, 161, Palette::Navy);
        if (output == 1 && carrierY < referenceY)
            c.line(x, 60, x, 160, Palette::Navy);

        if (carrierY > referenceY) {
            c.pset(x, 60, Palette::Navy);
            output = 1;
        }
        if (carrierY < referenceY) {
            c.pset(x, 160, Palette::Navy);
            output = 0;
        }

        if (carrierDirection == 0 && carrierY <= 180)
            carrierDirection = 1;
        if (carrierDirection == 1 && carrierY >= 360)
            carrierDirection = 0;
    }
}

} // namespace OndulDrawing
