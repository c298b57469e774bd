// How a list shows its selected entry: marked with "*" and drawn in white.
#include "rendering/selection.h"

#include <algorithm>

#include "module_core/d2dgauge.h"

void SelectionMark(std::span<wchar_t> label) {
    const auto length =
        static_cast<std::size_t>(std::find(label.begin(), label.end(), L'\0') - label.begin());
    if (length + 2 > label.size()) return;
    label[length] = L'*';
    label[length + 1] = L'\0';
}

const Gdiplus::Brush* D2DGauge::SelectionHighlight(bool selected) const {
    return selected ? whiteBrush.get() : greenBrush.get();
}
