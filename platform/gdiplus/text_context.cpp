// Linux GDI+: per-thread Pango state. Since a Pango font map is not meant to be shared between
// threads, every thread that draws text gets its own, with one layout reused by all its texts.
#include "platform/gdiplus/text_context.h"

namespace Gdiplus::detail {
namespace {

void ApplyHint(cairo_font_options_t* options, TextRenderingHint hint) {
    switch (hint) {
        case TextRenderingHintSingleBitPerPixel:
        case TextRenderingHintSingleBitPerPixelGridFit:
            cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
            break;
        case TextRenderingHintAntiAlias:
            cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
            break;
        default:
            cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
            break;
    }
}

}  // namespace

TextContext& TextContext::ForThisThread() {
    thread_local TextContext context;
    return context;
}

TextContext::TextContext()
    : fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_)),
      layout_(nullptr) {
    SetHint(hint_);
    layout_ = pango_layout_new(context_);
}

TextContext::~TextContext() {
    g_object_unref(layout_);
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

PangoLayout* TextContext::Layout(cairo_t* cr, TextRenderingHint hint, const std::string& family,
                                 double pixels, INT style) {
    if (hint != hint_) SetHint(hint);
    pango_cairo_update_layout(cr, layout_);
    SetFont(family, pixels, style);
    return layout_;
}

void TextContext::SetHint(TextRenderingHint hint) {
    hint_ = hint;
    cairo_font_options_t* options = cairo_font_options_create();
    ApplyHint(options, hint);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    if (layout_ != nullptr) pango_layout_context_changed(layout_);
}

void TextContext::SetFont(const std::string& family, double pixels, INT style) {
    if (family == family_ && pixels == pixels_ && style == style_) return;
    family_ = family;
    pixels_ = pixels;
    style_ = style;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    pango_font_description_set_weight(
        description, (style & FontStyleBold) != 0 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(
        description, (style & FontStyleItalic) != 0 ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
}

}  // namespace Gdiplus::detail
