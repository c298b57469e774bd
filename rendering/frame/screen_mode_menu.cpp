// The top menu bar of every page of a multi-function display: one entry per screen mode, each
// on a black box of its own.
#include <iterator>

#include "rendering/frame/page.h"
#include "rendering/frame/menu_label.h"

namespace {

struct ScreenMenuEntry {
    const wchar_t* label;
    Box blackBox;
    Box textBox;
};

// By PfdScreenMode. Each box is filled just before its own label, so a marked label that is
// wider than its box is not covered by the next box.
constexpr ScreenMenuEntry kEntries[] = {
    {L"PFD", {85, 8, 43, 18}, {85, 8, 55, 20}},    {L"NAV", {155, 8, 45, 18}, {155, 8, 55, 20}},
    {L"FLIR", {230, 8, 45, 18}, {230, 8, 55, 20}}, {L"STAT", {300, 8, 53, 18}, {300, 8, 65, 20}},
    {L"SYST", {375, 8, 53, 18}, {375, 8, 65, 20}},
};

}  // namespace

void DrawScreenModeMenu(DisplayCanvas& display, std::int16_t page) {
    for (int i = 0; i < static_cast<int>(std::size(kEntries)); ++i) {
        const ScreenMenuEntry& entry = kEntries[i];
        const bool selected = i == page;
        const MenuLabel label(entry.label, selected);
        display.graphics->FillRectangle(display.blackBrush.get(), entry.blackBox.ToRectF());
        DrawLabel(display, label.text(), display.fontArial18.get(), entry.textBox,
                  display.formatNear.get(), SelectionHighlight(display, selected));
    }
}
