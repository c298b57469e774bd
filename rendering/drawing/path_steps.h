// Outlines kept as constant tables: joined lines and arcs, runs of joined points, rounded boxes.
// Each is built in the display's scratchPath, drawn or filled, and the path is emptied again.
// Render thread of the display.
#pragma once

#include <span>

#include "rendering/frame/page.h"

// One piece of a path: a line from (a, b) to (c, d), or an arc on the ellipse box (a, b, c, d)
// from `start` sweeping `sweep` degrees. The path joins each piece to the end of the one
// before with a straight segment.
struct PathStep {
    bool arc;
    float a;
    float b;
    float c;
    float d;
    float start;
    float sweep;
};

constexpr PathStep PathLine(float x1, float y1, float x2, float y2) {
    return {false, x1, y1, x2, y2, 0, 0};
}
constexpr PathStep PathArc(float x, float y, float width, float height, float start, float sweep) {
    return {true, x, y, width, height, start, sweep};
}

void DrawPathSteps(DisplayCanvas& display, const Gdiplus::Pen* pen,
                   std::span<const PathStep> steps);
void FillPathSteps(DisplayCanvas& display, const Gdiplus::Brush* brush,
                   std::span<const PathStep> steps);

// The points joined by straight lines, open at the end; filling closes the figure.
void DrawJoinedPoints(DisplayCanvas& display, const Gdiplus::Pen* pen,
                      std::span<const IntPoint> points);
void FillJoinedPoints(DisplayCanvas& display, const Gdiplus::Brush* brush,
                      std::span<const IntPoint> points);

// The rounded outline of RoundedBoxPath, drawn.
void DrawRoundedBox(DisplayCanvas& display, const Gdiplus::Pen* pen, const RoundedBox& box);
