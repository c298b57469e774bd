// Linux GDI+: per-thread Pango state. Since a Pango font map is not meant to be shared between
// threads, every thread that draws text gets its own. Displays draw the same labels every frame,
// so the thread keeps its most recent layouts, already shaped and broken into lines.
#include "platform/gdiplus/text_context.h"

namespace Gdiplus::detail {
namespace {

constexpr std::size_t kKeptLayouts = 256;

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

bool SameShape(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy;
}

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The text, the family and the numbers' bytes: equal keys lay out alike.
std::string Key(const TextSpec& request) {
    std::string key;
    key.reserve(request.text.size() + request.family.size() + 32);
    key += request.text;
    key += '\0';
    key += request.family;
    key += '\0';
    AppendBytes(key, request.pixels);
    AppendBytes(key, request.style);
    AppendBytes(key, request.width);
    AppendBytes(key, request.alignment);
    return key;
}

}  // namespace

TextContext& TextContext::ForThisThread() {
    thread_local TextContext context;
    return context;
}

TextContext::TextContext()
    : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_)) {
    SetHint(hint_);
}

TextContext::~TextContext() {
    for (Entry& entry : recent_) g_object_unref(entry.layout);
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

PangoLayout* TextContext::Layout(cairo_t* cr, TextRenderingHint hint, const TextSpec& request) {
    if (hint != hint_) SetHint(hint);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    if (!updated_ || !SameShape(matrix, shape_)) {
        pango_cairo_update_context(cr, context_);
        shape_ = matrix;
        updated_ = true;
    }
    std::string key = Key(request);
    auto found = index_.find(key);
    if (found != index_.end()) {
        recent_.splice(recent_.begin(), recent_, found->second);
        return recent_.front().layout;
    }
    if (recent_.size() == kKeptLayouts) {
        g_object_unref(recent_.back().layout);
        index_.erase(recent_.back().key);
        recent_.pop_back();
    }
    recent_.push_front({std::move(key), NewLayout(request)});
    index_.emplace(recent_.front().key, recent_.begin());
    return recent_.front().layout;
}

void TextContext::SetHint(TextRenderingHint hint) {
    hint_ = hint;
    cairo_font_options_t* options = cairo_font_options_create();
    ApplyHint(options, hint);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    updated_ = false;
}

PangoLayout* TextContext::NewLayout(const TextSpec& request) {
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, request.family.c_str());
    pango_font_description_set_absolute_size(description, request.pixels * PANGO_SCALE);
    pango_font_description_set_weight(description, (request.style & FontStyleBold) != 0
                                                       ? PANGO_WEIGHT_BOLD
                                                       : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, (request.style & FontStyleItalic) != 0
                                                      ? PANGO_STYLE_ITALIC
                                                      : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, request.text.data(), static_cast<int>(request.text.size()));
    pango_layout_set_width(layout, request.width);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // GDI+ breaks a word that does not fit without adding a hyphen, and advances wrapped lines
    // by the family's line spacing (ascent, descent and line gap), where Pango would leave out
    // the gap.
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_line_spacing(layout, 1.0F);
    pango_layout_set_alignment(layout, request.alignment);
    return layout;
}

}  // namespace Gdiplus::detail
