// How a list shows its selected entry: marked with "*" and drawn in white.
#include "rendering/drawing/selection.h"

#include <algorithm>

#include "rendering/frame/page.h"

void SelectionMark(std::span<wchar_t> label) {
    const auto length =
        static_cast<std::size_t>(std::find(label.begin(), label.end(), L'\0') - label.begin());
    if (length + 2 > label.size()) return;
    label[length] = L'*';
    label[length + 1] = L'\0';
}

const Gdiplus::Brush* SelectionHighlight(const DisplayCanvas& display, bool selected) {
    return selected ? display.whiteBrush.get() : display.greenBrush.get();
}
