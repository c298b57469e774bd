#include <algorithm>
#include <iterator>

#include "rendering/frame/page.h"

void DrawCachedText(DisplayCanvas& display, const CachedWideText& text, const Gdiplus::Font* font,
                    const Box& box, const Gdiplus::StringFormat* format,
                    const Gdiplus::Brush* brush) {
    // The cached text is at most 15 characters and always terminated: it fits the buffer whole.
    const CachedWideText::Text copy = text.Get();
    static_assert(CachedWideText::kCapacity <= sizeof(DisplayCanvas::textBuffer) / sizeof(wchar_t));
    std::copy(std::begin(copy.chars), std::end(copy.chars), display.textBuffer);
    DrawLabel(display, display.textBuffer, font, box, format, brush);
}
