// Linux GDI+: filled shapes, composited with the brush's colour. A shape with a coordinate that
// is not finite or lies beyond the surface's range fills nothing and reports why.
#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/graphics_state.h"
#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/value_convert.h"

namespace Gdiplus {

// Shared end of every fill: the call is recorded with the brush's colour before any check of the
// geometry, so refused shapes still appear in the record. built is the status from building the
// path, and paints false stops after the checks with Ok and without touching the surface.
Status Graphics::FillShape(const Brush* brush, const char* op, detail::CallArgs args,
                           const detail::PathData& path, Status built, bool paints) {
    if (state_ == nullptr || brush == nullptr) return status_.Set(InvalidParameter);
    // Record returns null while not recording, so the colour is only set on an entry that exists.
    if (auto* call = detail::Record(*state_, op, std::move(args))) call->argb = brush->argb_;
    if (built != Ok) return status_.Set(built);
    const Status range = detail::CheckDeviceRange(path, state_->world);
    if (range != Ok) return status_.Set(range);
    if (!paints) return Ok;
    cairo_t* cr = state_->cr;
    // TracePath starts with a fresh Cairo path, so nothing left from an earlier call is filled.
    detail::TracePath(cr, path);
    cairo_set_fill_rule(
        cr, path.fillMode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    detail::SetSource(cr, brush->argb_);
    // SourceCopy maps to Cairo's SOURCE, which replaces the pixels with the brush colour and its
    // alpha; any other mode blends with OVER.
    detail::SetOperator(*state_);
    cairo_fill(cr);
    return Ok;
}

// A rectangle of negative width or height fills nothing (Cairo would fill it mirrored).
Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
    detail::PathData path;
    detail::AppendRectangle(path, rect);
    // A width of -5 makes paints false, so the call is recorded and range-checked but fills
    // nothing; a width of 0 still goes through Cairo.
    return FillShape(brush, "FillRectangle", {rect.X, rect.Y, rect.Width, rect.Height}, path, Ok,
                     rect.Width >= 0 && rect.Height >= 0);
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    return FillRectangle(brush, RectF(x, y, width, height));
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) {
    return FillRectangle(brush, detail::ToRectF(rect));
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillRectangle(brush, Rect(x, y, width, height));
}

Status Graphics::FillEllipse(const Brush* brush, const RectF& rect) {
    detail::PathData path;
    // AppendEllipse fails when the width or height is not above 0; that status is handed on as
    // built so the call is still recorded.
    const Status built = detail::AppendEllipse(path, rect);
    return FillShape(brush, "FillEllipse", {rect.X, rect.Y, rect.Width, rect.Height}, path, built);
}

Status Graphics::FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    return FillEllipse(brush, RectF(x, y, width, height));
}

Status Graphics::FillEllipse(const Brush* brush, const Rect& rect) {
    return FillEllipse(brush, detail::ToRectF(rect));
}

Status Graphics::FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillEllipse(brush, Rect(x, y, width, height));
}

Status Graphics::FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle) {
    detail::PathData path;
    // AppendPie also fails on angles that are not finite.
    const Status built = detail::AppendPie(path, rect, startAngle, sweepAngle);
    return FillShape(brush, "FillPie",
                     {rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle}, path,
                     built);
}

Status Graphics::FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height,
                         REAL startAngle, REAL sweepAngle) {
    return FillPie(brush, RectF(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::FillPie(const Brush* brush, const Rect& rect, REAL startAngle, REAL sweepAngle) {
    return FillPie(brush, detail::ToRectF(rect), startAngle, sweepAngle);
}

Status Graphics::FillPie(const Brush* brush, INT x, INT y, INT width, INT height, REAL startAngle,
                         REAL sweepAngle) {
    return FillPie(brush, Rect(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count,
                             FillMode fillMode) {
    detail::PathData path;
    // The fill mode is set on the path because FillShape picks Cairo's fill rule from it.
    path.fillMode = fillMode;
    // A null array or fewer than three points returns here, before FillShape, so no record entry
    // is made.
    if (detail::AppendPolygon(path, points, count) != Ok) return status_.Set(InvalidParameter);
    return FillShape(brush, "FillPolygon", detail::CallArgs(path), path);
}

Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count) {
    return FillPolygon(brush, points, count, FillModeAlternate);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count,
                             FillMode fillMode) {
    // Checked before conversion, which reads count points; counts of 0 to 2 pass here and are
    // refused by the PointF overload.
    if (points == nullptr || count < 0) return status_.Set(InvalidParameter);
    const std::vector<PointF> converted = detail::ToPointsF(points, count);
    return FillPolygon(brush, converted.data(), count, fillMode);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count) {
    return FillPolygon(brush, points, count, FillModeAlternate);
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
    if (path == nullptr) return status_.Set(InvalidParameter);
    // The path's own fill mode decides the fill rule.
    return FillShape(brush, "FillPath", detail::CallArgs(path->data_), path->data_);
}

}  // namespace Gdiplus
