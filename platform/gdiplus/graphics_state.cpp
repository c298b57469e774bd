// Linux GDI+: Cairo set-up shared by the Graphics calls, and the record entry of a call.
#include "platform/gdiplus/graphics_state.h"

#include <utility>

namespace Gdiplus::detail {

// cairo_matrix_multiply applies world first and the shift second: with the identity world, point
// (3, 4) lands at (3.5, 4.5), the centre of pixel (3, 4).
void ApplyWorld(GraphicsState& state) {
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, 0.5, 0.5);
    cairo_matrix_t user;
    cairo_matrix_multiply(&user, &state.world, &shift);
    cairo_set_matrix(state.cr, &user);
}

// Each component from 0 to 255 becomes a fraction; Cairo takes these unpremultiplied.
void SetSource(cairo_t* cr, ARGB argb) {
    const Color color(argb);
    cairo_set_source_rgba(cr, color.GetRed() / 255.0, color.GetGreen() / 255.0,
                          color.GetBlue() / 255.0, color.GetAlpha() / 255.0);
}

void SetOperator(GraphicsState& state) {
    cairo_set_operator(state.cr, state.compositing == CompositingModeSourceCopy
                                     ? CAIRO_OPERATOR_SOURCE
                                     : CAIRO_OPERATOR_OVER);
}

zel::gdiplus::RecordedCall* Record(GraphicsState& state, const char* op, CallArgs args) {
    // While not recording, nothing is stored, and null tells the caller to skip its extra fields.
    if (!state.dc->recording) return nullptr;
    zel::gdiplus::RecordedCall& call = state.dc->record.emplace_back();
    call.op = op;
    call.args = std::move(args.numbers);
    call.pointTypes = std::move(args.pointTypes);
    const cairo_matrix_t& m = state.world;
    // Stored as floats in the order xx, yx, xy, yy, x0, y0.
    call.transform = {static_cast<float>(m.xx), static_cast<float>(m.yx), static_cast<float>(m.xy),
                      static_cast<float>(m.yy), static_cast<float>(m.x0), static_cast<float>(m.y0)};
    call.clip = state.clip;
    return &call;
}

}  // namespace Gdiplus::detail
