// The scratchpad line of the CDU radio page, and the number typed in it: the one value a page
// writes. The text is read once, byte by byte from the scratchpad that the panel thread types
// into, up to its first NUL and never beyond its 20 bytes; the number and the line both come from
// that one copy.
#include <algorithm>
#include <atomic>
#include <iterator>
#include <limits>
#include <string_view>

#include "module_core/scratchpad/cdu_scratchpad.h"
#include "rendering/cdu/entry_number.h"
#include "rendering/frame/page.h"

namespace {

constexpr Box kLineBox{40, 460, 200, 20};

// The text as it stands; returns its length.
std::size_t CopyScratchpad(char (&text)[CduScratchpad::kSize]) {
    std::size_t length = 0;
    for (const std::atomic<char>& c : cduScratchpad.entryText) {
        text[length] = c.load(std::memory_order_relaxed);
        if (text[length] == '\0') break;
        ++length;
    }
    return length;
}

// A number beyond the float range is kept as an infinity of its sign.
float ToEntryValue(double number) {
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (number > kMax) return kInfinity;
    if (number < -kMax) return -kInfinity;
    return static_cast<float>(number);
}

}  // namespace

void DrawCduScratchpadLine(DisplayCanvas& display) {
    char text[CduScratchpad::kSize];
    const std::size_t length = CopyScratchpad(text);
    cduEntryValue.store(ToEntryValue(ParseEntryNumber({text, length})), std::memory_order_relaxed);
    if (length == 0) return;
    std::fill(std::begin(display.textBuffer2), std::end(display.textBuffer2), L'\0');
    std::transform(text, text + length, display.textBuffer2,
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
    display.graphics->DrawString(display.textBuffer2, static_cast<INT>(length),
                                 display.fontArial20Bold.get(), kLineBox.ToRectF(),
                                 display.formatNear.get(), display.greenBrush.get());
}
