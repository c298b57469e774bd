// Table outlines into scratchPath, drawn or filled, then emptied.
#include "rendering/drawing/path_steps.h"

namespace {

// An arc step reads (a, b, c, d) as the ellipse's box, and a line step reads them as its two
// endpoints; start and sweep matter only for arcs.
void AddSteps(Gdiplus::GraphicsPath& path, std::span<const PathStep> steps) {
    for (const PathStep& step : steps) {
        if (step.arc) {
            path.AddArc(step.a, step.b, step.c, step.d, step.start, step.sweep);
        } else {
            path.AddLine(step.a, step.b, step.c, step.d);
        }
    }
}

// Only neighbours are joined, so n points give n - 1 lines, and fewer than two points add nothing.
void AddJoinedPoints(Gdiplus::GraphicsPath& path, std::span<const IntPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        path.AddLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
}

// Builds the outline with `build`, draws it with `pen` or fills it with `brush`, and empties
// the path.
template <typename Build>
void Stroke(DisplayCanvas& display, const Gdiplus::Pen* pen, Build&& build) {
    // Nothing empties the path before building, so the scratch path must be empty on entry or its
    // old figures are drawn too; the reset afterwards restores that state.
    build(*display.scratchPath);
    display.graphics->DrawPath(pen, display.scratchPath.get());
    display.scratchPath->Reset();
}

// Works like Stroke but fills; FillPath closes open figures, so an open run of points still fills
// as a closed shape.
template <typename Build>
void Fill(DisplayCanvas& display, const Gdiplus::Brush* brush, Build&& build) {
    build(*display.scratchPath);
    display.graphics->FillPath(brush, display.scratchPath.get());
    display.scratchPath->Reset();
}

}  // namespace

void DrawPathSteps(DisplayCanvas& display, const Gdiplus::Pen* pen,
                   std::span<const PathStep> steps) {
    Stroke(display, pen, [&](Gdiplus::GraphicsPath& path) { AddSteps(path, steps); });
}

void FillPathSteps(DisplayCanvas& display, const Gdiplus::Brush* brush,
                   std::span<const PathStep> steps) {
    Fill(display, brush, [&](Gdiplus::GraphicsPath& path) { AddSteps(path, steps); });
}

void DrawJoinedPoints(DisplayCanvas& display, const Gdiplus::Pen* pen,
                      std::span<const IntPoint> points) {
    Stroke(display, pen, [&](Gdiplus::GraphicsPath& path) { AddJoinedPoints(path, points); });
}

void FillJoinedPoints(DisplayCanvas& display, const Gdiplus::Brush* brush,
                      std::span<const IntPoint> points) {
    Fill(display, brush, [&](Gdiplus::GraphicsPath& path) { AddJoinedPoints(path, points); });
}

void DrawRoundedBox(DisplayCanvas& display, const Gdiplus::Pen* pen, const RoundedBox& box) {
    // The lambda ignores its argument because RoundedBoxPath resets and writes display.scratchPath
    // itself, and that is the same path Stroke then draws and empties.
    Stroke(display, pen, [&](Gdiplus::GraphicsPath&) { RoundedBoxPath(display, box); });
}
