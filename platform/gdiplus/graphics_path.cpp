// Linux GDI+: building paths, and regions made from paths and rectangles.
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/value_convert.h"

namespace Gdiplus {

GraphicsPath::GraphicsPath(FillMode fillMode) {
    data_.fillMode = fillMode;
}

// Drops all points, types and the open-figure state but keeps the fill mode, so the next point
// starts a new figure.
Status GraphicsPath::Reset() {
    const FillMode fillMode = data_.fillMode;
    data_ = detail::PathData{};
    data_.fillMode = fillMode;
    return Ok;
}

// Any other value sets InvalidParameter and leaves the path as it was.
Status GraphicsPath::SetFillMode(FillMode fillMode) {
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding) {
        return status_.Set(InvalidParameter);
    }
    data_.fillMode = fillMode;
    return Ok;
}

// The line joins the open figure, with a connecting line if the last point differs from pt1, or
// starts a new figure at pt1; it cannot fail.
Status GraphicsPath::AddLine(const PointF& pt1, const PointF& pt2) {
    detail::AppendLine(data_, pt1, pt2);
    return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
    return AddLine(PointF(x1, y1), PointF(x2, y2));
}

Status GraphicsPath::AddLine(const Point& pt1, const Point& pt2) {
    return AddLine(PointF(static_cast<REAL>(pt1.X), static_cast<REAL>(pt1.Y)),
                   PointF(static_cast<REAL>(pt2.X), static_cast<REAL>(pt2.Y)));
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2) {
    return AddLine(Point(x1, y1), Point(x2, y2));
}

// A box without positive width and height, or an angle that is not finite, returns
// InvalidParameter before any point is added.
Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle) {
    return status_.Set(detail::AppendArc(data_, rect, startAngle, sweepAngle));
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                            REAL sweepAngle) {
    return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle) {
    return AddArc(detail::ToRectF(rect), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
    return AddArc(Rect(x, y, width, height), startAngle, sweepAngle);
}

// Each polygon is a new closed figure, even if a figure is open.
Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
    return status_.Set(detail::AppendPolygon(data_, points, count));
}

Status GraphicsPath::AddPolygon(const Point* points, INT count) {
    if (points == nullptr || count < 0) return status_.Set(InvalidParameter);
    const std::vector<PointF> converted = detail::ToPointsF(points, count);
    return AddPolygon(converted.data(), count);
}

Region::Region() = default;

// A closed figure through the rectangle's four corners.
Region::Region(const RectF& rect) : infinite_(false) {
    detail::AppendRectangle(data_, rect);
}

Region::Region(const Rect& rect) : Region(detail::ToRectF(rect)) {}

// The path's points are copied into the region; a null path sets InvalidParameter and leaves the
// region finite with no points.
Region::Region(const GraphicsPath* path) : infinite_(false) {
    if (path == nullptr) {
        status_.Set(InvalidParameter);
        return;
    }
    data_ = path->data_;
}

}  // namespace Gdiplus
