// Numbers as the pages show them: formatted C-style, then cut to the field's capacity.
#include <algorithm>
#include <cwchar>
#include <iterator>

#include "rendering/frame/page.h"

namespace {

// Room for any of the pages' formats with up to three values, each as wide as a double gets.
constexpr std::size_t kFormatRoom = 1024;
constexpr std::size_t kMaxValues = 3;

// The whole formatted text into `text`; an empty text when it does not fit.
void FormatValues(const wchar_t* format, std::initializer_list<double> values,
                  wchar_t (&text)[kFormatRoom]) {
    double v[kMaxValues] = {};
    std::copy_n(values.begin(), std::min(values.size(), kMaxValues), v);
    const int length = std::swprintf(text, kFormatRoom, format, v[0], v[1], v[2]);
    if (length < 0) text[0] = L'\0';
}

}  // namespace

void DrawValue(DisplayCanvas& display, const wchar_t* format, std::initializer_list<double> values,
               int capacity, const Gdiplus::Font* font, const Box& box,
               const Gdiplus::StringFormat* alignment, const Gdiplus::Brush* brush) {
    wchar_t whole[kFormatRoom];
    FormatValues(format, values, whole);
    // A counted text keeps its first capacity - 1 characters; a whole one goes into the second
    // buffer, as long as the buffer allows.
    wchar_t* target = capacity == kWholeText ? display.textBuffer2 : display.textBuffer;
    const std::size_t room = capacity == kWholeText
                                 ? std::size(display.textBuffer2)
                                 : std::min<std::size_t>(capacity, std::size(display.textBuffer));
    const std::size_t length = std::min(std::wcslen(whole), room - 1);
    std::wmemcpy(target, whole, length);
    target[length] = L'\0';
    display.graphics->DrawString(target, static_cast<INT>(length), font, box.ToRectF(), alignment,
                                 brush);
}
