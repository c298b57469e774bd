// Linux GDI+: DrawString. The text starts at the layout box's top edge, keeps GDI+'s padding of
// one sixth of the em at both ends, is aligned by the format, wraps at the box's width (a newline
// starts a new line) and is clipped to the box. A box of zero width or height does not limit
// the text in that direction; the format's flags can turn wrapping and clipping off. A box with
// a coordinate that is not finite or beyond the surface's range draws nothing and reports why.
#include <algorithm>
#include <climits>
#include <cwchar>

#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/graphics_state.h"
#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/text_context.h"
#include "platform/gdiplus/utf8.h"

namespace Gdiplus {
namespace {

constexpr double kPaddingPerEm = 1.0 / 6.0;

// Where a block of the given extent starts when aligned in [start, start + size); a size of 0
// aligns about start instead.
double Place(StringAlignment align, double start, double size, double extent, double padding) {
    switch (align) {
        case StringAlignmentCenter:
            return start + (size - extent) / 2;
        case StringAlignmentFar:
            return start + size - padding - extent;
        case StringAlignmentNear:
            break;
    }
    return start + padding;
}

PangoAlignment LineAlignment(StringAlignment align) {
    switch (align) {
        case StringAlignmentCenter:
            return PANGO_ALIGN_CENTER;
        case StringAlignmentFar:
            return PANGO_ALIGN_RIGHT;
        case StringAlignmentNear:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

void ClipToBox(cairo_t* cr, const RectF& box) {
    cairo_new_path(cr);
    cairo_rectangle(cr, box.X, box.Y, box.Width, box.Height);
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
    cairo_set_antialias(cr, antialias);
}

}  // namespace

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font,
                            const RectF& layoutRect, const StringFormat* stringFormat,
                            const Brush* brush) {
    if (state_ == nullptr || string == nullptr || font == nullptr || brush == nullptr ||
        font->resolved_.empty()) {
        return status_.Set(InvalidParameter);
    }
    const StringFormat defaultFormat;
    const StringFormat& format = stringFormat != nullptr ? *stringFormat : defaultFormat;
    const std::size_t count = length < 0 ? std::wcslen(string) : static_cast<std::size_t>(length);
    if (auto* call = detail::Record(*state_, "DrawString")) {
        call->args = {layoutRect.X, layoutRect.Y, layoutRect.Width, layoutRect.Height};
        call->argb = brush->argb_;
        call->text.assign(string, count);
        call->family = font->requested_;
        call->resolvedFamily = font->resolved_;
        call->fontSize = font->size_;
        call->fontStyle = font->style_;
        if (stringFormat != nullptr) {
            call->alignment = format.GetAlignment();
            call->lineAlignment = format.GetLineAlignment();
        }
    }
    detail::PathData box;
    detail::AppendRectangle(box, layoutRect);
    const Status range = detail::CheckDeviceRange(box, state_->world);
    if (range != Ok) return status_.Set(range);
    if (count == 0) return Ok;

    const double padding = font->pixels_ * kPaddingPerEm;
    const bool wraps =
        layoutRect.Width > 0 && (format.GetFormatFlags() & StringFormatFlagsNoWrap) == 0;
    const double lineWidth = wraps ? std::max(0.0, layoutRect.Width - 2 * padding) : 0.0;
    const std::string text = detail::ToUtf8(string, count);
    cairo_t* cr = state_->cr;
    PangoLayout* layout = detail::TextContext::ForThisThread().Layout(
        cr, state_->textHint,
        {text, font->resolved_, font->pixels_, font->style_,
         wraps ? static_cast<int>(std::min(lineWidth * PANGO_SCALE, double{INT_MAX})) : -1,
         LineAlignment(format.GetAlignment())});
    PangoRectangle extent;
    pango_layout_get_extents(layout, nullptr, &extent);
    const double width = wraps ? lineWidth : static_cast<double>(extent.width) / PANGO_SCALE;
    const double height = static_cast<double>(extent.height) / PANGO_SCALE;
    const double x = Place(format.GetAlignment(), layoutRect.X, layoutRect.Width, width, padding);
    const double y = Place(format.GetLineAlignment(), layoutRect.Y, layoutRect.Height, height, 0);

    const bool clips = layoutRect.Width > 0 && layoutRect.Height > 0 &&
                       (format.GetFormatFlags() & StringFormatFlagsNoClip) == 0;
    cairo_save(cr);
    if (clips) ClipToBox(cr, layoutRect);
    detail::SetSource(cr, brush->argb_);
    detail::SetOperator(*state_);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
    cairo_restore(cr);
    return Ok;
}

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const StringFormat* stringFormat, const Brush* brush) {
    return DrawString(string, length, font, RectF(origin.X, origin.Y, 0, 0), stringFormat, brush);
}

Status Graphics::DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                            const Brush* brush) {
    return DrawString(string, length, font, origin, nullptr, brush);
}

}  // namespace Gdiplus
