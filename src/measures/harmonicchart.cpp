/*
 * Lays out and draws the harmonic bar chart with the canvas's lines and labels. draw first takes
 * largestRatio of the trace's quantities. From that and the frame, geometry derives the plot area,
 * the bar slots and a per-cent scale; the title, grid, bars and axes are then drawn in that order.
 * Text widths are estimated from character counts and the frame's text height.
 */
#include "harmonicchart.h"

#include "core/numbers.h"
#include "engine/numberformat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace HarmonicChart {

namespace {

constexpr int Ranks = TraceQuantities::HarmonicCount;
// An average character of the faces' sans-serif fonts, in text lines.
constexpr float CharacterWidth = 0.5f;

// An estimate from the character count: it keeps labels clear of the plot without measuring any
// font.
float textWidth(const std::string &text, float textHeight)
{
    // Counts characters, not bytes: "é" and "°" are two bytes in UTF-8.
    std::size_t characters = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++characters;
    return float(characters) * CharacterWidth * textHeight;
}

// Whole pixels put one-pixel lines on exact columns and rows.
float snap(float v) { return std::round(v); }

// A per cent value as the user reads it, with `decimals` figures after the separator.
std::string percent(double ratio, int decimals)
{
    // E.g. ratio 0.1234 with 1 decimal gives 123.4 / 10 = 12.3.
    const double scale = std::pow(10.0, decimals);
    return formatNumber(std::round(ratio * 100 * scale) / scale, decimalSeparator()) + " %";
}

// Steps of the scale that keep its grid to a few lines: 25 %, 50 %, 100 %,
// 200 %, 500 %...
double stepFor(double top)
{
    // E.g. top 1 gives 0.25 (4 lines), top 3 gives 0.5, top 7 gives 1, top 12 gives 2.
    if (top / 0.25 <= 8)
        return 0.25;
    if (top / 0.5 <= 8)
        return 0.5;
    // Then 1, 2, 5 times a power of ten.
    for (double decade = 1;; decade *= 10)
        for (double factor : {1.0, 2.0, 5.0})
            if (top / (factor * decade) <= 8 || !std::isfinite(top))
                return factor * decade;
}

void drawGrid(Canvas &canvas, const Geometry &g, float textHeight)
{
    const float right = g.plotLeft + g.plotWidth;
    // lround absorbs float error in scaleTop / scaleStep.
    const int lines = int(std::lround(g.scaleTop / g.scaleStep));
    for (int k = 0; k <= lines; ++k) {
        const double ratio = k * g.scaleStep;
        const float y = snap(g.baseline() - float(ratio / g.scaleTop) * g.plotHeight);
        // k = 0 is the baseline, where the axis is drawn, so it gets only its "0 %" label.
        if (k > 0)
            canvas.line(g.plotLeft, y, right, y, GridColour);
        const std::string label = percent(ratio, 0);
        // Right-aligned 0.4 of a line left of the plot, centred on its grid line.
        canvas.label(label, g.plotLeft - textHeight * 0.4f - textWidth(label, textHeight), y - textHeight / 2,
                     TextColour);
    }
}

void drawAxes(Canvas &canvas, const Geometry &g, float textHeight)
{
    const float right = g.plotLeft + g.plotWidth;
    canvas.line(g.plotLeft, g.plotTop, g.plotLeft, g.baseline(), AxisColour);
    canvas.line(g.plotLeft, g.baseline(), right, g.baseline(), AxisColour);
    for (int rank = 1; rank <= Ranks; ++rank) {
        // Ranks are labelled only at 1 and at multiples of 5.
        if (rank != 1 && rank % 5 != 0)
            continue;
        // The middle pixel column of a bar barWidth columns wide, so the tick matches the bar.
        const float centre = float(g.barLeft(rank)) + float(g.barWidth - 1) / 2;
        canvas.line(centre, g.baseline(), centre, g.baseline() + textHeight * 0.3f, AxisColour);
        const std::string label = std::to_string(rank);
        canvas.label(label, centre - textWidth(label, textHeight) / 2, g.baseline() + textHeight * 0.35f,
                     TextColour);
    }
    const std::string rankTitle = "rang";
    canvas.label(rankTitle, right - textWidth(rankTitle, textHeight), g.baseline() + textHeight * 1.35f,
                 TextColour);
}

void drawBars(Canvas &canvas, const Geometry &g, const TraceQuantities &q)
{
    for (int rank = 1; rank <= Ranks; ++rank) {
        const double ratio = q.harmonics[std::size_t(rank - 1)] / q.fundamental;
        const float height = float(ratio / g.scaleTop) * g.plotHeight;
        // The negated test also skips NaN heights.
        if (!(height >= 0.5f))
            continue;
        const float top = g.baseline() - height;
        const Rgb colour = rank == 1 ? FundamentalColour : HarmonicColour;
        const int left = g.barLeft(rank);
        // Filled as one vertical line per pixel column, the chart drawing with lines only.
        for (int x = left; x < left + g.barWidth; ++x)
            canvas.line(float(x), g.baseline(), float(x), top, colour);
    }
}

} // namespace

int Geometry::barLeft(int rank) const
{
    const float slotLeft = plotLeft + slot * float(rank - 1);
    // Centres the bar in its slot: slot 12 and barWidth 8 start the bar 2 pixels in.
    return int(std::lround(slotLeft + (slot - float(barWidth)) / 2));
}

double largestRatio(const TraceQuantities &quantities)
{
    // A NaN THD or a fundamental that is not positive means there is nothing to chart.
    if (std::isnan(quantities.thd) || !(quantities.fundamental > 0))
        return 0;
    const double largest = *std::max_element(quantities.harmonics.begin(), quantities.harmonics.end());
    // At least 1, so the scale always reaches 100 %.
    return std::max(1.0, largest / quantities.fundamental);
}

Geometry geometry(const Frame &frame, double largest)
{
    Geometry g;
    const float t = frame.textHeight;
    // Room for the title above, the scale's labels ("100 %") on the left, the
    // ranks and "rang" below.
    g.plotLeft = snap(frame.left + textWidth("1000 %", t) + t);
    g.plotTop = snap(frame.top + t * 2);
    // At least one pixel per rank, so slot and barWidth stay at least 1.
    g.plotWidth = std::max(float(Ranks), snap(frame.left + frame.width - t * 0.5f - g.plotLeft));
    g.plotHeight = std::max(1.0f, snap(frame.top + frame.height - t * 2.6f - g.plotTop));
    g.slot = g.plotWidth / float(Ranks);
    g.barWidth = std::max(1, int(std::floor(g.slot * 0.7f)));
    const double top = std::max(1.0, largest);
    g.scaleStep = stepFor(top);
    // E.g. top 1.3: step 0.25, ceil(5.2) = 6, scale top 1.5. The 1e-9 keeps an exact multiple such
    // as 1.0 from going up one step through float error.
    g.scaleTop = std::ceil(top / g.scaleStep - 1e-9) * g.scaleStep;
    return g;
}

void draw(Canvas &canvas, const TraceMeasures &trace, const Frame &frame)
{
    const TraceQuantities &q = trace.quantities;
    const double largest = largestRatio(q);
    // Computed even for 0, which gives a scale top of 1, so the note and the axes still have a
    // place.
    const Geometry g = geometry(frame, largest);
    const float t = frame.textHeight;

    std::string title = "Harmoniques de " + trace.name + " en % du fondamental";
    if (largest > 0)
        title += "    THD = " + percent(q.thd, 1);
    canvas.label(title, frame.left, frame.top, TextColour);

    if (largest > 0) {
        drawGrid(canvas, g, t);
        drawBars(canvas, g, q);
    } else {
        const std::string note = trace.name + " n'a pas de fondamental : pas d'harmoniques à montrer.";
        canvas.label(note, g.plotLeft + t, g.plotTop + g.plotHeight / 2 - t / 2, TextColour);
    }
    // Axes come last, over the bars' feet and the grid.
    drawAxes(canvas, g, t);
}

} // namespace HarmonicChart
