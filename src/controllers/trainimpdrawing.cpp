#include "trainimpdrawing.h"

#include "core/canvas.h"
#include "core/colour.h"
#include "core/rounding.h"
#include "core/sharedstate.h"
#include "core/supplycurves.h"

#include <cmath>

namespace {

constexpr double Left = 190;
constexpr double Right = 620;

// ---- burst firing ----------------------------------------------------------

constexpr double BurstSupplyAxis = 70;
constexpr double BurstUdAxis = 190;
constexpr double BurstUcAxis = 310;
// Width of the burst drawing: no cell point lies beyond Left + this.
constexpr double BurstWidth = 430;
constexpr double CellWidth = 26;

double burstSine(double i) { return Int(50 * std::sin(0.24 * i)); }

// One supply period at DecalageTrain, a sine or a flat line on its base;
// a clipped cell stops at the end of the drawing. The next cell starts 26
// pixels further.
void cell(Canvas &c, SharedState &ep, double base, bool sine, bool clipped, Rgb colour)
{
    for (double i = 0; i <= CellWidth; i += 2) {
        if (clipped && ep.DecalageTrain + i > BurstWidth)
            break;
        const double y = sine ? base - burstSine(i) : base;
        c.lineTo(float(Left + ep.DecalageTrain + i), float(y), colour);
    }
    ep.DecalageTrain += CellWidth;
}

// Cells numbered from `from` to `to`, as many as the loop counts.
void cells(Canvas &c, SharedState &ep, double from, double to, double base, bool sine, bool clipped, Rgb colour)
{
    for (double k = from; k <= to; ++k)
        cell(c, ep, base, sine, clipped, colour);
}

// ---- cycloconverter --------------------------------------------------------

constexpr double CycloSupplyAxis = 80;
constexpr double CycloUcAxis = 300;
constexpr double CycloLastX = 615;

} // namespace

namespace TrainImpDrawing {

void Graphe(Canvas &c, SharedState &ep)
{
    for (double y : {BurstSupplyAxis, BurstUdAxis, BurstUcAxis})
        c.line(float(Left), float(y), float(Right), float(y), Palette::Axis);
    c.label("V", 205, 20, Palette::Navy);
    c.label("Ud", 203, 140, Palette::Green);
    c.label("Uc", 203, 260, Palette::Maroon);

    c.moveTo(float(Left), float(BurstSupplyAxis));
    for (double i = 0; i <= BurstWidth; i += 2)
        c.lineTo(float(Left + i), float(BurstSupplyAxis - burstSine(i)), Palette::Navy);

    // Conducting periods: Ud flat, Uc the supply; blocked periods the reverse.
    // One burst period of ten cells, then the start of the next.
    const Rgb green = Palette::Green;
    ep.DecalageTrain = 0;
    c.moveTo(float(Left), float(BurstUdAxis));
    double n = ep.Reglage / 10;
    cells(c, ep, 1, n, BurstUdAxis, false, false, green);
    cells(c, ep, n, 9, BurstUdAxis, true, false, green);
    cells(c, ep, 1, n, BurstUdAxis, false, true, green);
    cells(c, ep, n, 9, BurstUdAxis, true, true, green);

    const Rgb maroon = Palette::Maroon;
    ep.DecalageTrain = 0;
    c.moveTo(float(Left), float(BurstUcAxis));
    n = ep.Reglage / 10;
    cells(c, ep, 1, n, BurstUcAxis, true, false, maroon);
    cells(c, ep, n, 9, BurstUcAxis, false, false, maroon);
    cells(c, ep, 1, n, BurstUcAxis, true, true, maroon);
    cells(c, ep, n, 9, BurstUcAxis, false, true, maroon);
}

void Sinus(Canvas &c, const SharedState &ep)
{
    c.line(float(Left), float(CycloSupplyAxis), float(Right), float(CycloSupplyAxis), Palette::Axis);
    c.line(float(Left), float(CycloUcAxis), float(Right), float(CycloUcAxis), Palette::Axis);

    const double pi = ep.Pi;
    const SupplyCurve curves[] = {
        {"U12", 190, 55, 52, pi / 6, Palette::Teal, 190, 15},
        {"U23", 190, 132, 52, 3 * pi / 2, Palette::Red, 215, 15},
        {"U31", 190, 55, 52, 5 * pi / 6, Palette::Navy, 245, 15},
    };
    static SupplyCurves network(431, [](const SupplyCurve &curve, int i) {
        return float(CycloSupplyAxis - Int(curve.amplitude * std::sin(0.16 * i + curve.phase)));
    });
    network.draw(c, pi, float(Left), curves);
    c.label("Uc", 200, 220, Palette::Maroon);
}

void CycloGraphe(Canvas &c, SharedState &ep)
{
    const double pi = ep.Pi;
    const double r = ep.Reglage;
    ep.AnglePixel = 12.9;
    // The line voltage of each run, and how much shorter than AnglePixel it is.
    const double phases[3] = {pi / 6, 3 * pi / 2, 5 * pi / 6};
    const double shortening[3] = {0, r, 2 * r};

    double i = 0;
    c.moveTo(float(Left), 275);
    for (;;) {
        for (int k = 0; k < 3; ++k) {
            const double end = i + ep.AnglePixel - shortening[k];
            while (i <= end) {
                const double y = CycloUcAxis - Int(52 * std::sin(0.16 * i + phases[k]));
                if (Left + i > CycloLastX)
                    return;
                c.lineTo(float(Left + i), float(y), Palette::Maroon);
                i = i + 1;
            }
        }
    }
}

} // namespace TrainImpDrawing
