// A canvas that keeps every drawing operation since the last clear, in order.
// The window surfaces replay it on screen and on paper; tests read it.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

struct DrawOp {
    enum class Kind { Line, Pixel, Text };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0; // start of a line, the pixel, or the text's place
    float x2 = 0, y2 = 0; // end of a line
    Rgb colour;
    std::string text;

    friend bool operator==(const DrawOp &, const DrawOp &) = default;
};

// Which operations are lines drawn again, unchanged, later in the drawing:
// painting them at their last time alone gives the same picture, since
// whatever was painted over them in between is painted over again. Only long
// lines are worth looking for (the PWM inverter at rest redraws its 415-pixel
// reference on each of its 4100 passes), and only a few distinct ones are
// remembered. The pictures of the window (desktop and browser) skip them.
std::vector<bool> linesDrawnAgainLater(const std::vector<DrawOp> &ops);

class RecordingCanvas : public Canvas {
public:
    void line(float x1, float y1, float x2, float y2, Rgb colour) override;
    void lineTo(float x2, float y2, Rgb colour) override;
    void pset(float x, float y, Rgb colour) override;
    void print(const std::string &text) override;
    void clear() override;

    PointF currentPoint() const override { return m_current; }
    void setCurrentX(float x) override { m_current.x = x; }
    void setCurrentY(float y) override { m_current.y = y; }

    Rgb foreColour() const override { return m_fore; }
    void setForeColour(Rgb colour) override { m_fore = colour; }

    // Height of one printed text line; the window sets it from its font.
    void setLineHeight(float h) { m_lineHeight = h; }
    float lineHeight() const { return m_lineHeight; }

    const std::vector<DrawOp> &operations() const { return m_ops; }
    // Counts bumped at every change, so that a view knows when to repaint.
    unsigned long long revision() const { return m_revision; }

protected:
    virtual void changed() {}

private:
    void add(DrawOp op);

    std::vector<DrawOp> m_ops;
    PointF m_current;
    Rgb m_fore;
    float m_lineHeight = 13;
    unsigned long long m_revision = 0;
};
