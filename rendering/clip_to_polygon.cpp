#include <vector>

#include "rendering/page.h"

// The polygon goes into the scratch path as one closed figure and from there into a region; the
// clipped drawing never uses the scratch path, which is emptied again when the clip ends.
void ClipToPolygon(DisplayCanvas& display, std::span<const IntPoint> points,
                   const std::function<void()>& drawClipped) {
    std::vector<Gdiplus::Point> polygon;
    polygon.reserve(points.size());
    for (const IntPoint& point : points) polygon.emplace_back(point.x, point.y);
    display.scratchPath->AddPolygon(polygon.data(), static_cast<INT>(polygon.size()));
    const Gdiplus::Region region(display.scratchPath.get());
    display.graphics->SetClip(&region, Gdiplus::CombineModeReplace);
    drawClipped();
    display.graphics->ResetClip();
    display.scratchPath->Reset();
}
