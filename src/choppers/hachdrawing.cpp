#include "hachdrawing.h"

#include "core/canvas.h"
#include "core/colour.h"
#include "core/sharedstate.h"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

constexpr double Left = 300;      // start of the first period
constexpr double Right = 620;     // end of the zero lines
constexpr double Period = 100;    // one chopping period
constexpr double LastOrigin = 300; // OrigineX once the three periods are drawn

// One chopping period: its start, the switching instant and its end.
struct Cell {
    double x0;
    double xs;
    double end;
};

// Runs `draw` for each of the three periods, with OrigineX as the loop
// variable the way every trace of this window counts its periods.
void eachPeriod(SharedState &ep, const std::function<void(const Cell &)> &draw)
{
    ep.OrigineX = 0;
    while (ep.OrigineX != LastOrigin) {
        const double x0 = Left + ep.OrigineX;
        draw({x0, x0 + ep.Reglage, x0 + Period});
        ep.OrigineX += Period;
    }
}

// The ripple of the currents: 0 at a = 0.5, up to 4 pixels at a = 0.1 or 0.9.
double rippleOf(const SharedState &ep) { return std::abs(50 - ep.Reglage) / 10; }

void line(Canvas &c, double x1, double y1, double x2, double y2, Rgb colour)
{
    c.line(float(x1), float(y1), float(x2), float(y2), colour);
}

void lineTo(Canvas &c, double x, double y, Rgb colour) { c.lineTo(float(x), float(y), colour); }

void zeroLines(Canvas &c, std::initializer_list<double> ys)
{
    for (double y : ys)
        line(c, Left, y, Right, y, Palette::Axis);
}

// im, ih and id, common to the series and parallel choppers: each current
// rises during the on-time and falls during the off-time, 20 + k to 40 - k
// pixels above its zero line (200, 260 and 320).
void chopperCurrents(Canvas &c, SharedState &ep)
{
    const double k = rippleOf(ep);
    const Rgb colour = Palette::Maroon;

    eachPeriod(ep, [&](const Cell &p) {
        line(c, p.x0, 180 - k, p.xs, 160 + k, colour);
        line(c, p.xs, 160 + k, p.end, 180 - k, colour);
    });

    eachPeriod(ep, [&](const Cell &p) {
        line(c, p.x0, 240 - k, p.xs, 220 + k, colour);
        lineTo(c, p.xs, 260, colour);
        lineTo(c, p.end, 260, colour);
        lineTo(c, p.end, 240 - k, colour);
    });

    eachPeriod(ep, [&](const Cell &p) {
        line(c, p.x0, 320, p.xs, 320, colour);
        line(c, p.xs, 320, p.xs, 280 + k, colour);
        line(c, p.xs, 280 + k, p.end, 300 - k, colour);
        lineTo(c, p.end, 320, colour);
    });
}

// A square wave drawn from the current point: `on` during the on-time,
// `off` during the rest of each period.
void squareWave(Canvas &c, SharedState &ep, double on, double off, Rgb colour)
{
    c.moveTo(float(Left), float(on));
    eachPeriod(ep, [&](const Cell &p) {
        lineTo(c, p.xs, on, colour);
        lineTo(c, p.xs, off, colour);
        lineTo(c, p.end, off, colour);
        lineTo(c, p.end, on, colour);
    });
}

enum class Direction { Stopped, Forward, Backward };

Direction directionOf(const SharedState &ep)
{
    if (ep.Reglage == 50)
        return Direction::Stopped;
    return ep.Reglage > 50 ? Direction::Forward : Direction::Backward;
}

// The motor current of the reversible chopper: above its zero line (120)
// for a > 0.5, below it for a < 0.5, across it at a = 0.5.
void reversibleCurrent(Canvas &c, SharedState &ep, Direction direction, double k)
{
    double low = 130;  // the level at the start and end of each period
    double high = 110; // the level at the switching instant
    if (direction == Direction::Forward) {
        low = 100;
        high = 80;
    } else if (direction == Direction::Backward) {
        low = 160;
        high = 140;
    }
    eachPeriod(ep, [&](const Cell &p) {
        line(c, p.x0, low - k, p.xs, high + k, Palette::Maroon);
        line(c, p.xs, high + k, p.end, low - k, Palette::Maroon);
    });
}

// A pair that does not conduct: its zero line in green over the three
// periods, once per period.
void idlePair(Canvas &c, SharedState &ep, double y)
{
    eachPeriod(ep, [&](const Cell &) { line(c, Left, y, Left + 3 * Period, y, Palette::Green); });
}

// T2 and T'1: the on-time, current positive.
void pairT2T1(Canvas &c, SharedState &ep, Direction direction, double k)
{
    const Rgb g = Palette::Green;
    if (direction == Direction::Backward)
        return idlePair(c, ep, 190);
    eachPeriod(ep, [&](const Cell &p) {
        if (direction == Direction::Forward) {
            line(c, p.x0, 170 - k, p.xs, 150 + k, g);
            lineTo(c, p.xs, 190, g);
            lineTo(c, p.end, 190, g);
            lineTo(c, p.end, 170 - k, g);
        } else {
            line(c, p.x0, 190, p.x0 + 25, 190, g);
            lineTo(c, p.x0 + 50, 180, g);
            lineTo(c, p.x0 + 50, 190, g);
            lineTo(c, p.end, 190, g);
        }
    });
}

// D1 and D'2: the off-time, current positive.
void pairD1D2(Canvas &c, SharedState &ep, Direction direction, double k)
{
    const Rgb g = Palette::Green;
    if (direction == Direction::Backward)
        return idlePair(c, ep, 240);
    eachPeriod(ep, [&](const Cell &p) {
        if (direction == Direction::Forward) {
            line(c, p.x0, 240, p.xs, 240, g);
            line(c, p.xs, 240, p.xs, 200 + k, g);
            line(c, p.xs, 200 + k, p.end, 220 - k, g);
            lineTo(c, p.end, 240, g);
        } else {
            line(c, p.x0, 240, p.x0 + 50, 240, g);
            lineTo(c, p.x0 + 50, 230, g);
            lineTo(c, p.x0 + 75, 240, g);
            lineTo(c, p.end, 240, g);
        }
    });
}

// T1 and T'2: the off-time, current negative.
void pairT1T2(Canvas &c, SharedState &ep, Direction direction, double k)
{
    const Rgb g = Palette::Green;
    if (direction == Direction::Forward)
        return idlePair(c, ep, 310);
    eachPeriod(ep, [&](const Cell &p) {
        if (direction == Direction::Backward) {
            line(c, p.x0, 310, p.xs, 310, g);
            lineTo(c, p.xs, 290 - k, g);
            line(c, p.xs, 290 - k, p.end, 270 + k, g);
            lineTo(c, p.end, 310, g);
        } else {
            line(c, p.x0, 310, p.x0 + 75, 310, g);
            lineTo(c, p.end, 300, g);
            lineTo(c, p.end, 310, g);
        }
    });
}

// D2 and D'1: the on-time, current negative.
void pairD2D1(Canvas &c, SharedState &ep, Direction direction, double k)
{
    const Rgb g = Palette::Green;
    if (direction == Direction::Forward)
        return idlePair(c, ep, 360);
    eachPeriod(ep, [&](const Cell &p) {
        if (direction == Direction::Backward) {
            line(c, p.x0, 320 + k, p.xs, 340 - k, g);
            lineTo(c, p.xs, 360, g);
            lineTo(c, p.end, 360, g);
            lineTo(c, p.end, 320 + k, g);
        } else {
            line(c, p.x0, 350, p.x0 + 25, 360, g);
            lineTo(c, p.end, 360, g);
            lineTo(c, p.end, 350, g);
        }
    });
}

} // namespace

namespace HachDrawing {

void GrapheSerie(Canvas &c, SharedState &ep)
{
    zeroLines(c, {80, 140, 200, 260, 320});
    c.label("Uc", 305, 25, Palette::Navy);
    c.label("Uh", 305, 85, Palette::Navy);
    c.label("im", 305, 145, Palette::Maroon);
    c.label("ih", 305, 205, Palette::Maroon);
    c.label("id", 305, 265, Palette::Maroon);

    squareWave(c, ep, 40, 80, Palette::Navy);   // Uc: E while the switch conducts
    squareWave(c, ep, 140, 100, Palette::Navy); // Uh: E across the open switch
    chopperCurrents(c, ep);
}

void GrapheParallele(Canvas &c, SharedState &ep)
{
    zeroLines(c, {80, 200, 260, 320});
    c.label("Uc", 305, 25, Palette::Navy);
    c.label("im", 305, 145, Palette::Maroon);
    c.label("ih", 305, 205, Palette::Maroon);
    c.label("id", 305, 265, Palette::Maroon);

    squareWave(c, ep, 80, 40, Palette::Navy); // Uc: 0 while the switch conducts
    chopperCurrents(c, ep);
}

void GrapheReversible(Canvas &c, SharedState &ep)
{
    zeroLines(c, {50, 120, 190, 240, 310, 360});
    c.label("Uc", 305, 15, Palette::Navy);
    c.label("i", 305, 75, Palette::Maroon);
    c.label("i(T2) i(T'1)", 305, 190, Palette::Black);
    c.label("i(D1) i(D'2)", 305, 240, Palette::Black);
    c.label("i(T1) i(T'2)", 305, 310, Palette::Black);
    c.label("i(D2) i(D'1)", 305, 360, Palette::Black);

    const Direction direction = directionOf(ep);
    const double k = rippleOf(ep);
    squareWave(c, ep, 30, 70, Palette::Navy); // Uc: +E during the on-time, -E after
    reversibleCurrent(c, ep, direction, k);
    pairT2T1(c, ep, direction, k);
    pairD1D2(c, ep, direction, k);
    pairT1T2(c, ep, direction, k);
    pairD2D1(c, ep, direction, k);
}

void StoppedMotor(Canvas &c)
{
    c.label("Uc", 305, 25, Palette::Navy);
    c.label("im", 305, 145, Palette::Maroon);
    c.label("ih", 305, 205, Palette::Maroon);
    c.label("id", 305, 265, Palette::Maroon);
    line(c, Left, 80, Right, 80, Palette::Navy);
    for (double y : {200.0, 260.0, 320.0})
        line(c, Left, y, Right, y, Palette::Maroon);
}

} // namespace HachDrawing
