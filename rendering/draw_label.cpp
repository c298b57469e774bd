/*
 * Draws a wide text into a box's rectangle with the given font, layout format and brush.
 */
#include <cwchar>

#include "module_core/d2dgauge.h"

void D2DGauge::DrawLabel(const wchar_t* text, const Gdiplus::Font* font, const Box& box,
                         const Gdiplus::StringFormat* format, const Gdiplus::Brush* brush) {
    // The text must end in a NUL, because wcslen counts the length up to it.
    graphics->DrawString(text, static_cast<INT>(std::wcslen(text)), font, box.ToRectF(), format,
                         brush);
}
