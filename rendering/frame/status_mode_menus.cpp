// The status sub-page menus of the multi-function display and of the control and display unit:
// five labels in a column, a bracket beside them, and up and down arrows inside the bracket.
#include "rendering/frame/page.h"
#include "rendering/frame/menu_label.h"

namespace {

constexpr int kEntries = 5;

// By StatusMode.
constexpr const wchar_t* kLabels[kEntries] = {L"FUEL", L"FCS", L"ENG", L"ICE", L"ELEC"};

struct StatusMenuLayout {
    Box textBoxes[kEntries];
    IntLine bracket[3];  // one path; its lines are joined where they do not meet
    IntLine arrows[6];   // separate lines: the up arrow, then the down arrow
    std::unique_ptr<Gdiplus::Pen> DisplayCanvas::*arrowPen;
};

constexpr StatusMenuLayout kPfdMenu = {
    {{445, 60, 58, 18},
     {445, 80, 48, 18},
     {445, 100, 48, 18},
     {445, 120, 48, 18},
     {445, 140, 58, 18}},
    {{{490, 55}, {508, 55}}, {{508, 55}, {508, 158}}, {{508, 163}, {490, 163}}},
    {{{499, 57}, {499, 80}},
     {{493, 69}, {499, 57}},
     {{505, 69}, {499, 57}},
     {{499, 138}, {499, 161}},
     {{493, 149}, {499, 161}},
     {{505, 149}, {499, 161}}},
    &DisplayCanvas::greenPen2,
};

// The labels stand at staggered x positions beside the unit's keys.
constexpr StatusMenuLayout kCduMenu = {
    {{648, 50, 58, 18},
     {655, 68, 40, 18},
     {653, 85, 42, 18},
     {660, 102, 58, 18},
     {645, 120, 58, 18}},
    {{{681, 40}, {701, 40}}, {{701, 40}, {701, 143}}, {{701, 148}, {681, 148}}},
    {{{694, 42}, {694, 67}},
     {{688, 54}, {694, 42}},
     {{700, 54}, {694, 42}},
     {{694, 121}, {694, 146}},
     {{688, 134}, {694, 146}},
     {{700, 134}, {694, 146}}},
    &DisplayCanvas::greenPen1,
};

// `marked` gets the selection mark, `highlighted` the white brush; neither when out of range.
void DrawStatusMenu(DisplayCanvas& display, const StatusMenuLayout& layout, int marked,
                    int highlighted) {
    for (int i = 0; i < kEntries; ++i) {
        const MenuLabel label(kLabels[i], i == marked);
        DrawLabel(display, label.text(), display.fontArial16.get(), layout.textBoxes[i],
                  display.formatNear.get(), SelectionHighlight(display, i == highlighted));
    }
    Gdiplus::GraphicsPath& path = *display.scratchPath;
    for (const IntLine& line : layout.bracket) {
        path.AddLine(line.from.x, line.from.y, line.to.x, line.to.y);
    }
    display.graphics->DrawPath(display.greenPen1.get(), &path);
    path.Reset();
    const Gdiplus::Pen* arrowPen = (display.*layout.arrowPen).get();
    for (const IntLine& line : layout.arrows) {
        display.graphics->DrawLine(arrowPen, line.from.x, line.from.y, line.to.x, line.to.y);
    }
}

}  // namespace

void DrawStatusModeMenu(DisplayCanvas& display, std::int16_t status) {
    DrawStatusMenu(display, kPfdMenu, status, status);
}

// The entry of the unit's own status sub-page is the one drawn white, whatever is marked.
void DrawCduStatusModeMenu(DisplayCanvas& display, std::int16_t mark) {
    DrawStatusMenu(display, kCduMenu, mark, simValueCache.cduStatusMode);
}
