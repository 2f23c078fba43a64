#include "graddrawing.h"

#include "core/canvas.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "core/supplycurves.h"

#include <cmath>

namespace {

constexpr double Left = 300;
constexpr double Right = 620;
// No trace goes past this abscissa.
constexpr double LastX = 615;
constexpr double SupplyAxis = 80;
constexpr double UdAxis = 190;
constexpr double UcAxis = 300;

// ---- single-phase controller ----------------------------------------------

// The supply V, 50 pixels high, at sample i.
double supply(double i) { return Fix(50 * std::sin(0.04 * i)); }

void monoSwitchVoltage(Canvas &c, SharedState &ep)
{
    const Rgb colour = Palette::Green;
    const double a = ep.AnglePixel;
    c.moveTo(300, UdAxis);
    for (ep.OrigineX = 0; ep.OrigineX <= 314; ep.OrigineX += 157) {
        const double o = ep.OrigineX;
        // V while the first thyristor waits for its firing.
        for (double i = 0; i <= a; ++i) {
            if (o + 300 + i > LastX)
                return;
            c.lineTo(float(o + 300 + i), float(UdAxis - supply(i)), colour);
        }
        // The drop at firing, then zero while it conducts.
        if (o + 301 + a < LastX) {
            c.lineTo(float(o + 300 + a), float(UdAxis), colour);
            c.lineTo(float(o + 378), float(UdAxis), colour);
        }
        // V while the second thyristor waits (negative half-wave).
        for (double i = 79; i <= a + 79; ++i) {
            if (o + 300 + i > LastX)
                return;
            c.lineTo(float(o + 300 + i), float(UdAxis - supply(i)), colour);
        }
        c.lineTo(float(o + 379 + a), float(UdAxis), colour);
    }
}

void monoLoadVoltage(Canvas &c, SharedState &ep)
{
    const Rgb colour = Palette::Maroon;
    const double a = ep.AnglePixel;
    c.moveTo(300, UcAxis);
    for (ep.OrigineX = 0; ep.OrigineX <= 314; ep.OrigineX += 157) {
        const double o = ep.OrigineX;
        // Zero until the first firing; the last period runs to the end.
        if (o < 314)
            c.lineTo(float(o + 300 + a), float(UcAxis), colour);
        else
            c.lineTo(float(LastX), float(UcAxis), colour);
        for (double i = a; i <= 79; ++i) {
            if (o + 300 + i > LastX)
                return;
            c.lineTo(float(o + 300 + i), float(UcAxis - supply(i)), colour);
        }
        c.lineTo(float(o + 379 + a), float(UcAxis), colour);
        for (double i = a + 79; i <= 157; ++i) {
            if (o + 300 + i > LastX)
                return;
            c.lineTo(float(o + 300 + i), float(UcAxis - supply(i)), colour);
        }
    }
}

// ---- three-phase controller -----------------------------------------------

// The samples of one half-period cell, i pixels from its start.
struct ThreePhaseSamples {
    double pi;
    double p(double i) const { return Fix(30 * std::sin(0.04 * i)); }             // V1
    double h(double i) const { return Fix(45 * std::sin(0.04 * i)); }             // 3 V1 / 2
    double a(double i) const { return Fix(std::sin(0.04 * i + pi / 6) * 52 / 2); }     // U12 / 2
    double c(double i) const { return Fix(std::sin(0.04 * i + 5 * pi / 6) * 52 / 2); } // U31 / 2
};

// The current cell of a trace: its origin (kept in OrigineX) and its sign.
struct Cell {
    SharedState &ep;
    double sign;
    double x(double i) const { return 300 + ep.OrigineX + i; }
    void next()
    {
        sign = -sign;
        ep.OrigineX += 78;
    }
};

// A run of samples that starts left of the axis: samples at or left of
// x = 300 only move the current point, the others are joined by lines.
// Returns false at the first sample past the end (the trace ends there).
template <typename Y>
bool runClippedLeft(Canvas &c, const Cell &cell, double from, double to, Y y, Rgb colour)
{
    for (double i = from; i <= to; ++i) {
        if (cell.x(i) > LastX)
            return false;
        if (i + cell.ep.OrigineX <= 0)
            c.moveTo(float(cell.x(i)), float(y(i)));
        else
            c.lineTo(float(cell.x(i)), float(y(i)), colour);
    }
    return true;
}

// A run of samples joined by lines; false at the first sample past the end.
template <typename Y>
bool run(Canvas &c, const Cell &cell, double from, double to, Y y, Rgb colour)
{
    for (double i = from; i <= to; ++i) {
        if (cell.x(i) > LastX)
            return false;
        c.lineTo(float(cell.x(i)), float(y(i)), colour);
    }
    return true;
}

double clampedX(double x) { return x > LastX ? LastX : x; }

// x = 0: every thyristor conducts at once; Uc is V1, Ud zero.
void triAtZero(Canvas &c, const ThreePhaseSamples &v)
{
    c.moveTo(300, UcAxis);
    for (double i = 0; i <= 314; ++i)
        c.lineTo(float(300 + i), float(UcAxis - v.p(i)), Palette::Maroon);
    c.line(300, UdAxis, 614, UdAxis, Palette::Green);
}

// x >= 150: no thyristor can be fired; Ud is V1, Uc zero.
void triBlocked(Canvas &c, const ThreePhaseSamples &v)
{
    c.moveTo(300, UdAxis);
    for (double i = 0; i <= 314; ++i)
        c.lineTo(float(300 + i), float(UdAxis - v.p(i)), Palette::Green);
    c.line(300, UcAxis, 614, UcAxis, Palette::Maroon);
}

// 0 < x < 60: Ud is 3 V1 / 2 from 0 to x, then zero.
void ud0To60(Canvas &c, SharedState &ep, const ThreePhaseSamples &v)
{
    const Rgb green = Palette::Green;
    const double a = ep.AnglePixel;
    ep.OrigineX = 0;
    for (Cell ud{ep, 1};; ud.next()) {
        c.moveTo(float(300 + ep.OrigineX), float(UdAxis));
        // The point past the end is still joined.
        for (double i = 0; i <= a; ++i) {
            c.lineTo(float(ud.x(i)), float(UdAxis - ud.sign * v.h(i)), green);
            if (ud.x(i) > LastX)
                return;
        }
        c.lineTo(float(300 + ep.OrigineX + a), float(UdAxis), green);
        c.lineTo(float(clampedX(378 + ep.OrigineX)), float(UdAxis), green);
    }
}

// 0 < x < 60: Uc is zero until x, then V1, U12 / 2, V1, -U31 / 2, V1.
void uc0To60(Canvas &c, SharedState &ep, const ThreePhaseSamples &v)
{
    const Rgb maroon = Palette::Maroon;
    const double a = ep.AnglePixel;
    ep.OrigineX = 0;
    c.moveTo(300, UcAxis);
    for (Cell uc{ep, 1};; uc.next()) {
        // The point past the end is still joined.
        for (double i = 0; i <= a; ++i) {
            c.lineTo(float(uc.x(i)), float(UcAxis), maroon);
            if (uc.x(i) > LastX)
                return;
        }
        const double s = uc.sign;
        const auto phase = [&](double i) { return UcAxis - s * v.p(i); };
        if (!run(c, uc, a, 26, phase, maroon)
            || !run(c, uc, 26, a + 26, [&](double i) { return UcAxis - s * v.a(i); }, maroon)
            || !run(c, uc, a + 26, 52, phase, maroon)
            || !run(c, uc, 52, a + 52, [&](double i) { return UcAxis + s * v.c(i); }, maroon)
            || !run(c, uc, a + 52, 78, phase, maroon))
            return;
    }
}

// 60 <= x <= 90: Ud is 3 V1 / 2 from x - 60 to x, zero elsewhere.
void ud60To90(Canvas &c, SharedState &ep, const ThreePhaseSamples &v)
{
    const Rgb green = Palette::Green;
    const double a = ep.AnglePixel;
    ep.OrigineX = 0;
    c.line(300, float(UdAxis), float(274 + a), float(UdAxis), green);
    for (Cell ud{ep, 1};; ud.next()) {
        const double o = ep.OrigineX;
        c.moveTo(float(274 + a + o), float(UdAxis));
        if (!run(c, ud, a - 26, a, [&](double i) { return UdAxis - ud.sign * v.h(i); }, green))
            return;
        c.lineTo(float(301 + o + a > LastX ? LastX : 300 + o + a), float(UdAxis), green);
        c.lineTo(float(clampedX(352 + o + a)), float(UdAxis), green);
    }
}

// 60 <= x <= 90: Uc is U12 / 2 from x to x + 60, -U31 / 2 to x + 120.
void uc60To90(Canvas &c, SharedState &ep, const ThreePhaseSamples &v)
{
    const Rgb maroon = Palette::Maroon;
    const double a = ep.AnglePixel;
    // The first cell lies mostly left of the axis: it shows the tail of the
    // half-period before x = 300.
    ep.OrigineX = -78;
    bool first = true;
    for (Cell uc{ep, -1};; uc.next(), first = false) {
        const double o = ep.OrigineX;
        if (!first && 300 + o + a <= LastX)
            c.lineTo(float(300 + o + a), float(UcAxis), maroon);
        const double s = uc.sign;
        if (!runClippedLeft(c, uc, a, a + 26, [&](double i) { return UcAxis - s * v.a(i); }, maroon)
            || !runClippedLeft(c, uc, a + 26, a + 52, [&](double i) { return UcAxis + s * v.c(i); }, maroon))
            return;
        // Back to the axis at the last sample.
        if (353 + o + a < LastX)
            c.lineTo(float(352 + o + a), float(UcAxis), maroon);
    }
}

// 90 < x < 150: Ud is V1, 3 V1 / 2, V1, zero, V1, zero.
void ud90To150(Canvas &c, SharedState &ep, const ThreePhaseSamples &v)
{
    const Rgb green = Palette::Green;
    const double a = ep.AnglePixel;
    ep.OrigineX = -78;
    c.moveTo(222, float(UdAxis));
    for (Cell ud{ep, -1};; ud.next()) {
        const double o = ep.OrigineX;
        const double s = ud.sign;
        const auto phase = [&](double i) { return UdAxis - s * v.p(i); };
        // Not clipped on the left: the first cell starts at x = 222.
        if (!run(c, ud, 13, a - 26, phase, green)
            || !run(c, ud, a - 26, 39, [&](double i) { return UdAxis - s * v.h(i); }, green)
            || !run(c, ud, 39, a, phase, green))
            return;
        c.lineTo(float(300 + o + a < LastX ? 300 + o + a : LastX), float(UdAxis), green);
        c.lineTo(float(365 + o < LastX ? 365 + o : LastX), float(UdAxis), green);
        if (c.currentPoint().x < 300)
            c.moveTo(300, float(UdAxis));
        for (double i = 65; i <= a + 26; ++i) {
            if (ud.x(i) > LastX)
                return;
            if (i + o < 0)
                c.moveTo(300, float(UdAxis));
            else
                c.lineTo(float(ud.x(i)), float(phase(i)), green);
        }
        const double e = 326 + o + a;
        if (e < LastX) {
            if (e > 300)
                c.lineTo(float(e), float(UdAxis), green);
        } else {
            c.lineTo(float(LastX), float(UdAxis), green);
        }
        c.lineTo(float(391 + o < LastX ? 391 + o : LastX), float(UdAxis), green);
    }
}

// 90 < x < 150: Uc is zero, U12 / 2 from x to 150, zero, -U31 / 2 from
// x + 60 into the next half-period.
void uc90To150(Canvas &c, SharedState &ep, const ThreePhaseSamples &v)
{
    const Rgb maroon = Palette::Maroon;
    const double a = ep.AnglePixel;
    ep.OrigineX = -78;
    for (Cell uc{ep, -1};; uc.next()) {
        const double o = ep.OrigineX;
        const double s = uc.sign;
        const auto zero = [](double) { return UcAxis; };
        if (!runClippedLeft(c, uc, 13, a, zero, maroon)
            || !runClippedLeft(c, uc, a, 65, [&](double i) { return UcAxis - s * v.a(i); }, maroon)
            || !runClippedLeft(c, uc, 65, a + 26, zero, maroon))
            return;
        // The jump to -U31 / 2.
        if (a + 27 + o > 0)
            c.line(float(326 + o + a), float(UcAxis), float(326 + o + a), float(UcAxis + s * (v.c(a + 27) - 1)),
                   maroon);
        // -U31 / 2 as a row of single pixels, one per column.
        for (double i = a + 26; i <= 91; ++i) {
            if (uc.x(i) > LastX)
                return;
            const double y = UcAxis + s * v.c(i);
            if (i + o <= 0)
                c.moveTo(float(uc.x(i)), float(y));
            else
                c.pset(float(uc.x(i)), float(y), maroon);
        }
    }
}

} // namespace

namespace GradDrawing {

void Sinus(Canvas &c, const SharedState &ep)
{
    for (double y : {SupplyAxis, UdAxis, UcAxis})
        c.line(float(Left), float(y), float(Right), float(y), Palette::Axis);

    const double pi = ep.Pi;
    // A phase voltage 30 pixels high, a line voltage 52: the ratio sqrt(3).
    const SupplyCurve curves[] = {
        {"V1", 300, 80, 30, 0, Palette::Blue, 320, 37},
        {"V2", 300, 106, 30, -2 * pi / 3, Palette::Maroon, 372, 37},
        {"V3", 300, 55, 30, -4 * pi / 3, Palette::Green, 425, 37},
        {"U12", 300, 55, 52, pi / 6, Palette::Teal, 320, 15},
        {"U23", 300, 132, 52, 3 * pi / 2, Palette::Red, 372, 15},
        {"U31", 300, 55, 52, 5 * pi / 6, Palette::Navy, 424, 15},
    };
    static SupplyCurves network(315, [](const SupplyCurve &curve, int i) {
        return float(SupplyAxis - Int(curve.amplitude * std::sin(0.04 * i + curve.phase)));
    });
    network.draw(c, pi, float(Left), curves);
    c.label("Ud", 300, 150, Palette::Green);
    c.label("Uc", 300, 260, Palette::Maroon);
}

void GradMonophase(Canvas &c, SharedState &ep)
{
    for (double y : {SupplyAxis, UdAxis, UcAxis})
        c.line(float(Left), float(y), float(Right), float(y), Palette::Axis);
    c.label("V", 305, 25, Palette::Navy);
    c.label("Ud", 305, 135, Palette::Green);
    c.label("Uc", 305, 245, Palette::Maroon);

    c.moveTo(300, SupplyAxis);
    for (double i = 0; i <= 314; ++i)
        c.lineTo(float(300 + i), float(SupplyAxis - supply(i)), Palette::Navy);

    if (ep.Reglage == 180) {
        // Never fired: the pair takes the whole supply voltage.
        c.moveTo(300, UdAxis);
        for (double i = 0; i <= 314; ++i)
            c.lineTo(float(300 + i), float(UdAxis - supply(i)), Palette::Green);
        c.moveTo(300, UcAxis);
        c.lineTo(float(LastX), float(UcAxis), Palette::Maroon);
        return;
    }
    monoSwitchVoltage(c, ep);
    monoLoadVoltage(c, ep);
}

void GradTri(Canvas &c, SharedState &ep)
{
    const ThreePhaseSamples samples{ep.Pi};
    const double x = ep.Reglage;
    if (x >= 150)
        triBlocked(c, samples);
    else if (x > 90) {
        ud90To150(c, ep, samples);
        uc90To150(c, ep, samples);
    } else if (x >= 60) {
        ud60To90(c, ep, samples);
        uc60To90(c, ep, samples);
    } else if (x > 0) {
        ud0To60(c, ep, samples);
        uc0To60(c, ep, samples);
    }
    else
        triAtZero(c, samples);
}

} // namespace GradDrawing
