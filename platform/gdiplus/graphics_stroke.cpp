// Linux GDI+: outlined shapes, stroked with the pen's colour and width. A pen of width 0 draws
// one pixel wide, as in GDI+. A shape with a coordinate that is not finite or lies beyond the
// surface's range draws nothing and reports why.
#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/graphics_state.h"
#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/value_convert.h"

namespace Gdiplus {

// Shared end of every outline: the call is recorded with the pen's colour and width before the
// geometry is checked, so refused shapes still show in the record; built carries any failure from
// building the path. Unlike FillShape there is no way to skip painting once the checks pass.
Status Graphics::StrokeShape(const Pen* pen, const char* op, detail::CallArgs args,
                             const detail::PathData& path, Status built) {
    if (state_ == nullptr || pen == nullptr) return status_.Set(InvalidParameter);
    if (auto* call = detail::Record(*state_, op, std::move(args))) {
        call->argb = pen->argb_;
        call->penWidth = pen->width_;
    }
    if (built != Ok) return status_.Set(built);
    const Status range = detail::CheckDeviceRange(path, state_->world);
    if (range != Ok) return status_.Set(range);
    cairo_t* cr = state_->cr;
    detail::TracePath(cr, path);
    // A width of 0 or below becomes 1. The width is taken in user space, so a world transform that
    // scales by 2 draws a width-1 pen two device pixels wide.
    cairo_set_line_width(cr, pen->width_ > 0 ? pen->width_ : 1.0);
    detail::SetSource(cr, pen->argb_);
    detail::SetOperator(*state_);
    // cairo_stroke consumes the path, so the next call starts from an empty one.
    cairo_stroke(cr);
    return Ok;
}

Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) {
    detail::PathData path;
    detail::AppendRectangle(path, rect);
    // The rectangle is a closed figure, so all four corners are joined; negative sizes are not
    // screened out here as they are for filling.
    return StrokeShape(pen, "DrawRectangle", {rect.X, rect.Y, rect.Width, rect.Height}, path);
}

Status Graphics::DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawRectangle(pen, RectF(x, y, width, height));
}

Status Graphics::DrawRectangle(const Pen* pen, const Rect& rect) {
    return DrawRectangle(pen, detail::ToRectF(rect));
}

Status Graphics::DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height) {
    return DrawRectangle(pen, Rect(x, y, width, height));
}

Status Graphics::DrawLine(const Pen* pen, const PointF& pt1, const PointF& pt2) {
    detail::PathData path;
    // On a fresh path the line is one figure from pt1 to pt2.
    detail::AppendLine(path, pt1, pt2);
    return StrokeShape(pen, "DrawLine", {pt1.X, pt1.Y, pt2.X, pt2.Y}, path);
}

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    return DrawLine(pen, PointF(x1, y1), PointF(x2, y2));
}

Status Graphics::DrawLine(const Pen* pen, const Point& pt1, const Point& pt2) {
    return DrawLine(pen, static_cast<REAL>(pt1.X), static_cast<REAL>(pt1.Y),
                    static_cast<REAL>(pt2.X), static_cast<REAL>(pt2.Y));
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
    return DrawLine(pen, Point(x1, y1), Point(x2, y2));
}

Status Graphics::DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle) {
    detail::PathData path;
    // An arc is left open, so no chord is drawn back to its start.
    const Status built = detail::AppendArc(path, rect, startAngle, sweepAngle);
    return StrokeShape(pen, "DrawArc",
                       {rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle}, path,
                       built);
}

Status Graphics::DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                         REAL sweepAngle) {
    return DrawArc(pen, RectF(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::DrawArc(const Pen* pen, const Rect& rect, REAL startAngle, REAL sweepAngle) {
    return DrawArc(pen, detail::ToRectF(rect), startAngle, sweepAngle);
}

Status Graphics::DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                         REAL sweepAngle) {
    return DrawArc(pen, Rect(x, y, width, height), startAngle, sweepAngle);
}

Status Graphics::DrawEllipse(const Pen* pen, const RectF& rect) {
    detail::PathData path;
    // A box with zero or negative width or height fails here and is reported after recording.
    const Status built = detail::AppendEllipse(path, rect);
    return StrokeShape(pen, "DrawEllipse", {rect.X, rect.Y, rect.Width, rect.Height}, path, built);
}

Status Graphics::DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height) {
    return DrawEllipse(pen, RectF(x, y, width, height));
}

Status Graphics::DrawEllipse(const Pen* pen, const Rect& rect) {
    return DrawEllipse(pen, detail::ToRectF(rect));
}

Status Graphics::DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height) {
    return DrawEllipse(pen, Rect(x, y, width, height));
}

Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
    if (path == nullptr) return status_.Set(InvalidParameter);
    // Only the points and their types matter for stroking; the path's fill mode is not used.
    return StrokeShape(pen, "DrawPath", detail::CallArgs(path->data_), path->data_);
}

}  // namespace Gdiplus
