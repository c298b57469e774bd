// Linux GDI+: filled shapes, composited with the brush's colour.
#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/graphics_state.h"

namespace Gdiplus {

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    if (state_ == nullptr || brush == nullptr) return status_.Set(InvalidParameter);
    if (auto* call = detail::Record(*state_, "FillRectangle")) {
        call->args = {x, y, width, height};
        call->argb = brush->argb_;
    }
    cairo_t* cr = state_->cr;
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    detail::SetSource(cr, brush->argb_);
    detail::SetOperator(*state_);
    cairo_fill(cr);
    return Ok;
}

Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillRectangle(const Brush* brush, const Rect& rect) {
    return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillRectangle(brush, static_cast<REAL>(x), static_cast<REAL>(y),
                         static_cast<REAL>(width), static_cast<REAL>(height));
}

}  // namespace Gdiplus
