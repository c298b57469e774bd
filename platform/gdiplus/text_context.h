// Linux GDI+ internals: each thread's own Pango font map and context, with the text layouts it
// drew most recently kept for reuse. A TextContext belongs to the thread that made it and is
// never shared.
#pragma once

#include <list>
#include <string>
#include <unordered_map>

// Before Pango: GLib defines TRUE and FALSE as macros only where they are not defined yet.
#include "platform/gdiplus/gdiplus_types.h"

#include <pango/pangocairo.h>

namespace Gdiplus::detail {

struct TextSpec {
    const std::string& text;  // UTF-8
    const std::string& family;
    double pixels;
    INT style;
    int width;  // Pango units; -1 for no wrapping
    PangoAlignment alignment;
};

class TextContext {
  public:
    static TextContext& ForThisThread();
    ~TextContext();
    TextContext(const TextContext&) = delete;
    TextContext& operator=(const TextContext&) = delete;

    // A layout of the text, set up for drawing on cr with the rendering hint; valid until the
    // thread's next call.
    PangoLayout* Layout(cairo_t* cr, TextRenderingHint hint, const TextSpec& request);

  private:
    struct Entry {
        std::string key;
        PangoLayout* layout;
    };

    TextContext();
    void SetHint(TextRenderingHint hint);
    PangoLayout* NewLayout(const TextSpec& request);

    PangoFontMap* fontMap_;
    PangoContext* context_;
    TextRenderingHint hint_ = TextRenderingHintSystemDefault;
    // The linear part of the transform the context was last updated for; updating the context
    // makes every layout lay itself out anew, so it happens only when glyph shapes would change.
    cairo_matrix_t shape_{};
    bool updated_ = false;
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace Gdiplus::detail
