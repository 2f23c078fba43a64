#include "tridrawing.h"
#include "oscillogramband.h"

#include "core/canvas.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "core/supplycurves.h"

#include <cmath>

namespace {

using namespace OscillogramBand;

// Offset (counter plus OrigineX) of the last point a trace may draw.
constexpr double LastOffset = 314;

// Every computed point of a trace goes through here. Past the last offset the
// trace ends (returns false, nothing drawn); a point at or before the start of
// the axis only becomes the current point, so the first line drawn starts from
// the last point skipped; any other point is joined to the current point.
bool plot(Canvas &c, double d, double x, double y, Rgb colour, bool yFirst)
{
    if (d > LastOffset)
        return false;
    if (d > 0) {
        c.lineTo(float(x), float(y), colour);
    } else if (yFirst) {
        c.setCurrentY(float(y));
        c.setCurrentX(float(x));
    } else {
        c.moveTo(float(x), float(y));
    }
    return true;
}

// The pieces of the Ud trace that differ between the routines.
struct SwitchTrace {
    double period;     // width of one supply period, and step of OrigineX
    double lastOfB;    // last counter value of piece B, less the delay
    double cA, cB, cDrop; // x = offset + c in piece A, piece B and the drop
};

// Ud: per period, U12 (piece A), U13 (piece B), a drop to the axis and the
// zero piece while the switch conducts.
void drawSwitchVoltage(Canvas &c, SharedState &ep, const SwitchTrace &t)
{
    const double ap = ep.AnglePixel;
    const double pi = ep.Pi;
    const Rgb colour = Palette::Green;

    ep.OrigineX = -t.period;
    for (;;) {
        double i;
        for (i = ap + 52; i <= ap + 104; ++i) {
            const double d = i + ep.OrigineX;
            const double v = Fix(52 * std::sin(0.04 * i + 7 * pi / 3));
            if (!plot(c, d, d + t.cA, UdAxis - v, colour, false))
                return;
        }
        for (i = ap + 105; i <= ap + t.lastOfB; ++i) {
            const double d = i + ep.OrigineX;
            const double v = -Fix(52 * std::sin(0.04 * i + 9 * pi / 3));
            if (!plot(c, d, d + t.cB, UdAxis - v, colour, false))
                return;
        }
        // The counter is now one past piece B. The drop to the axis and the
        // zero piece are drawn once visible, even past the end of the axis.
        const double d = i + ep.OrigineX;
        if (d > 0) {
            c.lineTo(float(d + t.cDrop), float(UdAxis), colour);
            c.lineTo(float(d + 352), float(UdAxis), colour);
        }
        ep.OrigineX += t.period;
    }
}

// One piece of an output cell: counter from `from` to `to`, value v(i).
// With `floorAtAxis`, negative values are drawn on the axis.
template<typename Value>
bool outputPiece(Canvas &c, const SharedState &ep, double from, double to, Value value,
                 bool floorAtAxis)
{
    for (double i = from; i <= to; ++i) {
        const double d = i + ep.OrigineX;
        const double v = value(i);
        const double y = (floorAtAxis && v < 0) ? UcAxis : UcAxis - v;
        if (!plot(c, d, d + Left, y, Palette::Maroon, true))
            return false;
    }
    return true;
}

void printLabels(Canvas &c, float udX, float udY)
{
    c.label("Ud", udX, udY, Palette::Green);
    c.label("Uc", 300, 235, Palette::Maroon);
}

constexpr SwitchTrace HalfWaveSwitch{156, 156, 301, 300, 299};
constexpr SwitchTrace BridgeSwitch{158, 157, 300, 299, 298};

} // namespace

namespace TriDrawing {

void Sinus(Canvas &c, const SharedState &ep)
{
    for (double y : {SupplyAxis, UdAxis, UcAxis})
        c.line(float(Left), float(y), float(Right), float(y), Palette::Axis);

    const double pi = ep.Pi;
    const SupplyCurve curves[] = {
        {"V1", 300, 65, 30, pi / 6, Palette::Blue, 305, 37},
        {"V2", 300, 110, 30, -pi / 2, Palette::Maroon, 365, 37},
        {"V3", 300, 65, 30, -7 * pi / 6, Palette::Green, 415, 37},
        {"U12", 300, 35, 52, pi / 3, Palette::Teal, 310, 15},
        {"U23", 300, 126, 52, 5 * pi / 3, Palette::Red, 360, 15},
        {"U31", 300, 80, 52, pi, Palette::Teal, 410, 15},
    };
    static SupplyCurves network(315, [](const SupplyCurve &curve, int i) {
        return float(SupplyAxis - Fix(curve.amplitude * std::sin(0.04 * i + curve.phase)));
    });
    network.draw(c, pi, float(Left), curves);
}

void GrapheTriphaseSimple(Canvas &c, SharedState &ep)
{
    printLabels(c, 360, 145);
    drawSwitchVoltage(c, ep, HalfWaveSwitch);

    const double ap = ep.AnglePixel;
    const double pi = ep.Pi;
    const auto v1 = [pi](double i) { return Fix(30 * std::sin(0.04 * i + pi / 6)); };
    ep.OrigineX = -104;
    while (outputPiece(c, ep, ap, ap + 52, v1, false))
        ep.OrigineX += 52;
}

void GrapheTriphaseTout(Canvas &c, SharedState &ep)
{
    printLabels(c, 300, 190);
    drawSwitchVoltage(c, ep, BridgeSwitch);

    const double ap = ep.AnglePixel;
    const double pi = ep.Pi;
    const auto u12 = [pi](double i) { return Fix(52 * std::sin(0.04 * i + pi / 3)); };
    ep.OrigineX = -104;
    while (outputPiece(c, ep, ap, ap + 26, u12, false))
        ep.OrigineX += 26;
}

void GrapheTriphaseMixte(Canvas &c, SharedState &ep)
{
    printLabels(c, 300, 190);
    drawSwitchVoltage(c, ep, BridgeSwitch);

    const double ap = ep.AnglePixel;
    const double pi = ep.Pi;
    const auto u12 = [pi](double i) { return Fix(52 * std::sin(0.04 * i + pi / 3)); };
    const auto u13 = [pi](double i) { return Fix(52 * std::sin(0.04 * i + 2 * pi)); };
    ep.OrigineX = -104;
    if (ep.Reglage <= 60) {
        // Below 60 degrees a cell holds the end of U12 and the start of U13.
        while (outputPiece(c, ep, ap, 26, u12, true) && outputPiece(c, ep, 26, 52 + ap, u13, true))
            ep.OrigineX += 52;
    } else {
        while (outputPiece(c, ep, ap, 52 + ap, u13, true))
            ep.OrigineX += 52;
    }
}

} // namespace TriDrawing
