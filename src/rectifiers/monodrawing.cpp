#include "monodrawing.h"
#include "oscillogramband.h"

#include "core/canvas.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "core/sharedstate.h"

#include <cmath>

namespace {

using namespace OscillogramBand;

constexpr double LastX = 615;      // no cell may start a trace beyond this
constexpr double PeriodCell = 158; // one supply period
constexpr double HalfCell = 79;    // one half-period

// Height in pixels of the supply sine at pixel index i of a cell.
double sample(double i)
{
    return Int(std::sin(0.04 * i) * 30);
}

// Follows the sine from index `from` to `to` of the cell at `origin`, above
// the axis at y = `base`, always drawing from the current point.
void sine(Canvas &c, double origin, double from, double to, double base, Rgb colour)
{
    for (double i = from; i <= to; ++i)
        c.lineTo(float(origin + Left + i), float(base - sample(i)), colour);
}

enum class Bridge { Asymmetrical, Symmetrical, FullyControlled };

// Voltage Ud: the supply up to the firing point, then zero until the end of the
// half-period (asymmetrical bridge) or for exactly 78 pixels (the two others),
// then the supply again up to the end of the period.
void drawUd(Canvas &c, SharedState &ep, Bridge bridge)
{
    const double a = ep.AnglePixel;
    const Rgb colour = Palette::Green;

    c.moveTo(float(Left), float(UdAxis));
    ep.OrigineX = 0;
    for (;;) {
        const double x0 = ep.OrigineX;
        sine(c, x0, 0, a, UdAxis, colour);
        // Drop to the axis at the firing point.
        c.line(float(x0 + Left + a), float(UdAxis - sample(a)), float(x0 + Left + a), float(UdAxis),
               colour);
        if (bridge == Bridge::Asymmetrical) {
            sine(c, x0, 78, 157, UdAxis, colour);
        } else {
            c.line(float(x0 + Left + a), float(UdAxis), float(x0 + Left + 78 + a), float(UdAxis),
                   colour);
            sine(c, x0, a + 78, 157, UdAxis, colour);
        }
        if (ep.OrigineX + Left + PeriodCell > LastX)
            return;
        ep.OrigineX += PeriodCell;
    }
}

// Output voltage of the half-controlled bridges: zero up to the firing point
// of each half-period, then the rectified supply.
void drawHalfControlledUc(Canvas &c, SharedState &ep)
{
    const double a = ep.AnglePixel;
    const Rgb colour = Palette::Maroon;

    c.moveTo(float(Left), float(UcAxis));
    ep.OrigineX = 0;
    for (;;) {
        const double x0 = ep.OrigineX;
        c.lineTo(float(Left + x0 + a), float(UcAxis), colour);
        sine(c, x0, a, 78, UcAxis, colour);
        c.line(float(x0 + Left + 78), float(UcAxis - sample(78)), float(x0 + Left + 78),
               float(UcAxis), colour);
        if (ep.OrigineX + Left + HalfCell > LastX)
            return;
        ep.OrigineX += HalfCell;
    }
}

// Output voltage of the fully controlled bridge: the negative half-wave up to
// the firing point, then the positive one.
void drawFullyControlledUc(Canvas &c, SharedState &ep)
{
    const double a = ep.AnglePixel;
    const Rgb colour = Palette::Maroon;

    c.moveTo(float(Left), float(UcAxis));
    ep.OrigineX = 0;
    for (;;) {
        const double x0 = ep.OrigineX;
        for (double i = 0; i <= a; ++i)
            c.lineTo(float(x0 + Left + i), float(UcAxis + sample(i)), colour);
        sine(c, x0, a, 78, UcAxis, colour);
        if (ep.OrigineX + Left + HalfCell > LastX)
            return;
        ep.OrigineX += HalfCell;
    }
}

} // namespace

namespace MonoDrawing {

void Sinus(Canvas &c)
{
    for (double y : {SupplyAxis, UdAxis, UcAxis})
        c.line(float(Left), float(y), float(Right), float(y), Palette::Axis);

    c.moveTo(float(Left), float(SupplyAxis));
    for (double i = 0; i <= 315; ++i)
        c.lineTo(float(Left + i), float(SupplyAxis - sample(i)), Palette::Navy);

    c.label("V", 300, 40, Palette::Navy);
    c.label("Ud", 300, 150, Palette::Green);
    c.label("Uc", 300, 260, Palette::Maroon);
}

void GrapheMonoMixteAsymetrique(Canvas &c, SharedState &ep)
{
    drawUd(c, ep, Bridge::Asymmetrical);
    drawHalfControlledUc(c, ep);
}

void GrapheMonoMixteSymetrique(Canvas &c, SharedState &ep)
{
    drawUd(c, ep, Bridge::Symmetrical);
    drawHalfControlledUc(c, ep);
}

void GrapheMonoTout(Canvas &c, SharedState &ep)
{
    drawUd(c, ep, Bridge::FullyControlled);
    drawFullyControlledUc(c, ep);
}

} // namespace MonoDrawing
