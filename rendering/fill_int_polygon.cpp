/*
 * Fills the polygon through integer points with the brush, converting them to GDI+ Point values
 * because FillPolygon takes its own point type.
 */
#include <vector>

#include "rendering/page.h"

void FillIntPolygon(DisplayCanvas& display, const Gdiplus::Brush* brush,
                    std::span<const IntPoint> points) {
    std::vector<Gdiplus::Point> polygon;
    polygon.reserve(points.size());
    for (const IntPoint& point : points) polygon.emplace_back(point.x, point.y);
    display.graphics->FillPolygon(brush, polygon.data(), static_cast<INT>(polygon.size()));
}
