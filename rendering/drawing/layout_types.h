// Plain geometry that the pages keep their layouts in, as constant tables. Any thread.
#pragma once

#include "platform/os.h"

// A rectangle of the surface: left, top, width, height, in pixels.
struct Box {
    float x;
    float y;
    float width;
    float height;

    Gdiplus::RectF ToRectF() const { return Gdiplus::RectF(x, y, width, height); }
};

struct IntPoint {
    int x;
    int y;
};

struct IntLine {
    IntPoint from;
    IntPoint to;
};

// An arc of the ellipse in an integer box, from the ray at startAngle turning by sweepAngle
// (degrees, clockwise on the screen).
struct IntArc {
    int x;
    int y;
    int width;
    int height;
    float startAngle;
    float sweepAngle;
};

// A point of a filled shape, in surface pixels or in the coordinates of a turned frame.
struct FloatPoint {
    float x;
    float y;
};

// A digit drum of a rolling readout: row k = 0 to 10 shows valueStep x (k mod 10) in `format`,
// in the box (x, base - k x rowHeight + frac x scale, width, height), frac being the remainder
// value the readout rolls with. Row 10 repeats row 0 one row above row 9.
struct RollingDigits {
    float x;
    float width;
    float height;
    float base;
    float rowHeight;
    float scale;
    const wchar_t* format;
    double valueStep;
};

// A readout box with a digit drum: the box and its corners (the clip), the drum, and the leading
// digits in a counted format in their own box.
struct RollingReadout {
    Box box;
    IntPoint window[4];
    RollingDigits drum;
    const wchar_t* leadingFormat;
    int leadingCapacity;
    Box leadingBox;
};

// The rounded outline of a status sub-page box: left, top, right, bottom and the corner size d
// (integers); one straight edge line along the left edge (x = left, from edgeFrom up to edgeTo)
// or the right edge (x = right, from edgeFrom down to edgeTo), then the four corner arcs.
enum class RoundedEdge { Left, Right };

struct RoundedBox {
    int left;
    int top;
    int right;
    int bottom;
    int d;
    RoundedEdge edge;
    int edgeFrom;
    int edgeTo;
};

// A literal and the box it is drawn in.
struct PlacedText {
    const wchar_t* text;
    Box box;
};
