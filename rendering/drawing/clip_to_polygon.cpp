#include <vector>

#include "rendering/frame/page.h"

namespace {

void AddPolygon(DisplayCanvas& display, std::span<const IntPoint> points) {
    std::vector<Gdiplus::Point> polygon;
    polygon.reserve(points.size());
    for (const IntPoint& point : points) polygon.emplace_back(point.x, point.y);
    display.scratchPath->AddPolygon(polygon.data(), static_cast<INT>(polygon.size()));
}

// The figures in the scratch path become a region and the clip; the clipped drawing never uses
// the scratch path, which is emptied again when the clip ends.
void ClipToScratchPath(DisplayCanvas& display, const std::function<void()>& drawClipped) {
    const Gdiplus::Region region(display.scratchPath.get());
    display.graphics->SetClip(&region, Gdiplus::CombineModeReplace);
    drawClipped();
    display.graphics->ResetClip();
    display.scratchPath->Reset();
}

}  // namespace

void ClipToPolygon(DisplayCanvas& display, std::span<const IntPoint> points,
                   const std::function<void()>& drawClipped) {
    AddPolygon(display, points);
    ClipToScratchPath(display, drawClipped);
}

void ClipToPolygonAndArc(DisplayCanvas& display, std::span<const IntPoint> points,
                         const IntArc& arc, const std::function<void()>& drawClipped) {
    AddPolygon(display, points);
    display.scratchPath->AddArc(arc.x, arc.y, arc.width, arc.height, arc.startAngle,
                                arc.sweepAngle);
    ClipToScratchPath(display, drawClipped);
}
