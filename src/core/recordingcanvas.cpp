/*
 * Records each drawing call as a DrawOp appended after the earlier ones. Every change bumps the
 * revision and then calls the changed() hook, so a subclass or view can repaint. Lines and pixels
 * leave the current point where they end, and text leaves it at the start of the next line.
 * clear() empties the record and puts the point back at the origin. linesDrawnAgainLater walks a
 * finished record backwards to mark long lines that appear again unchanged later on.
 */
#include "recordingcanvas.h"

#include "vectorunit.h"

#include <cmath>
#include <utility>

void RecordingCanvas::add(DrawOp op)
{
    m_ops.push_back(std::move(op));
    // The revision is bumped before changed() runs, so the hook already sees the new count.
    ++m_revision;
    changed();
}

void RecordingCanvas::line(float x1, float y1, float x2, float y2, Rgb colour)
{
    add({DrawOp::Kind::Line, x1, y1, x2, y2, colour, {}});
    m_current = {x2, y2};
}

void RecordingCanvas::lineTo(float x2, float y2, Rgb colour)
{
    line(m_current.x, m_current.y, x2, y2, colour);
}

void RecordingCanvas::pset(float x, float y, Rgb colour)
{
    add({DrawOp::Kind::Pixel, x, y, x, y, colour, {}});
    m_current = {x, y};
}

void RecordingCanvas::print(const std::string &text)
{
    add({DrawOp::Kind::Text, m_current.x, m_current.y, m_current.x, m_current.y, m_fore, text});
    // Text sends the pen to x 0, one line height down: printed at y 20 with height 13, the next
    // text lands at y 33.
    m_current = {0, m_current.y + m_lineHeight};
}

void RecordingCanvas::clear()
{
    // Every drawing starts here, often right after the window has painted.
    releaseVectorUpperHalves();
    m_ops.clear();
    m_current = {0, 0};
    ++m_revision;
    changed();
}

std::vector<bool> linesDrawnAgainLater(const std::vector<DrawOp> &ops)
{
    constexpr float LongLine = 64;
    constexpr std::size_t Remembered = 64;
    std::vector<bool> later(ops.size(), false);
    std::vector<const DrawOp *> seen;
    // Walking from the end means `seen` only ever holds lines that occur later than op. The last
    // occurrence of a repeated line is therefore never marked, and it is the one that gets
    // painted.
    for (std::size_t k = ops.size(); k-- > 0;) {
        const DrawOp &op = ops[k];
        // The length is |dx| + |dy|. A line from (0,0) to (30,20) measures 50, so it is skipped
        // and never marked.
        if (op.kind != DrawOp::Kind::Line || std::fabs(op.x2 - op.x1) + std::fabs(op.y2 - op.y1) < LongLine)
            continue;
        bool again = false;
        for (const DrawOp *other : seen) {
            if (other->x1 == op.x1 && other->y1 == op.y1 && other->x2 == op.x2 && other->y2 == op.y2
                && other->colour == op.colour) {
                again = true;
                break;
            }
        }
        if (again)
            later[k] = true;
        else if (seen.size() < Remembered)
            seen.push_back(&op);
    }
    return later;
}
