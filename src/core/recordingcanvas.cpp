#include "recordingcanvas.h"

#include "vectorunit.h"

#include <utility>

void RecordingCanvas::add(DrawOp op)
{
    m_ops.push_back(std::move(op));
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
