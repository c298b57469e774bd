/*
 * Draws a wide text into a layout box; its length comes from wcslen, so the text must end in a
 * terminator.
 */
#include <cwchar>

#include "rendering/frame/page.h"

void DrawLabel(DisplayCanvas& display, const wchar_t* text, const Gdiplus::Font* font,
               const Box& box, const Gdiplus::StringFormat* format, const Gdiplus::Brush* brush) {
    display.graphics->DrawString(text, static_cast<INT>(std::wcslen(text)), font, box.ToRectF(),
                                 format, brush);
}
