/*
 * Fills the polygon through float points with the brush, first copying them into GDI+ PointF
 * values because FillPolygon takes its own point type.
 */
#include <vector>

#include "rendering/frame/page.h"

void FillPoints(DisplayCanvas& display, const Gdiplus::Brush* brush,
                std::span<const FloatPoint> points) {
    std::vector<Gdiplus::PointF> polygon;
    polygon.reserve(points.size());
    for (const FloatPoint& point : points) polygon.emplace_back(point.x, point.y);
    display.graphics->FillPolygon(brush, polygon.data(), static_cast<INT>(polygon.size()));
}
