// Linux GDI+ internals: integer points and rectangles as their float forms. Any thread.
#pragma once

#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus::detail {

inline RectF ToRectF(const Rect& rect) {
    return RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y),
                 static_cast<REAL>(rect.Width), static_cast<REAL>(rect.Height));
}

inline std::vector<PointF> ToPointsF(const Point* points, INT count) {
    std::vector<PointF> converted;
    converted.reserve(static_cast<std::size_t>(count));
    for (INT i = 0; i < count; ++i) {
        converted.emplace_back(static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y));
    }
    return converted;
}

}  // namespace Gdiplus::detail
