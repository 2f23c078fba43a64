// The surface every drawing routine draws on.
//
// Coordinates are pixels of the window's client area, y downwards, in single
// precision; fractional values are allowed. A line leaves the current point at
// its end. Printing a text puts it at the current point in the foreground
// colour, then moves the current point to x = 0, one text line lower.
#pragma once

#include "colour.h"

#include <string>

struct PointF {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(PointF, PointF) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Line from (x1, y1) to (x2, y2).
    virtual void line(float x1, float y1, float x2, float y2, Rgb colour) = 0;
    // Line from the current point to (x2, y2).
    virtual void lineTo(float x2, float y2, Rgb colour) = 0;
    // One pixel; the current point moves there.
    virtual void pset(float x, float y, Rgb colour) = 0;
    // Text (UTF-8) at the current point in the foreground colour.
    virtual void print(const std::string &text) = 0;
    // Erase everything; the current point becomes (0, 0).
    virtual void clear() = 0;

    virtual PointF currentPoint() const = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;
    void moveTo(float x, float y)
    {
        setCurrentX(x);
        setCurrentY(y);
    }

    virtual Rgb foreColour() const = 0;
    virtual void setForeColour(Rgb colour) = 0;

    // Convenience for the many labels: colour, place, print.
    void label(const std::string &text, float x, float y, Rgb colour)
    {
        moveTo(x, y);
        setForeColour(colour);
        print(text);
    }
};
