// Linux GDI+ internals: each thread's own Pango font map, context and reusable text layout. A
// TextContext belongs to the thread that made it and is never shared.
#pragma once

#include <string>

// Before Pango: GLib defines TRUE and FALSE as macros only where they are not defined yet.
#include "platform/gdiplus/gdiplus_types.h"

#include <pango/pangocairo.h>

namespace Gdiplus::detail {

class TextContext {
  public:
    static TextContext& ForThisThread();
    ~TextContext();
    TextContext(const TextContext&) = delete;
    TextContext& operator=(const TextContext&) = delete;

    // The thread's layout, set up for drawing on cr with the given font and rendering hint.
    PangoLayout* Layout(cairo_t* cr, TextRenderingHint hint, const std::string& family,
                        double pixels, INT style);

  private:
    TextContext();
    void SetHint(TextRenderingHint hint);
    void SetFont(const std::string& family, double pixels, INT style);

    PangoFontMap* fontMap_;
    PangoContext* context_;
    PangoLayout* layout_;
    TextRenderingHint hint_ = TextRenderingHintSystemDefault;
    std::string family_;
    double pixels_ = 0;
    INT style_ = -1;
};

}  // namespace Gdiplus::detail
