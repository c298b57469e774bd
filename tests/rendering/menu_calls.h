// The drawing calls of the page-selection menus, for the tests of the menus and of the pages that
// draw them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/rendering/call_sequence.h"

namespace testing_support {

using zel::gdiplus::Expect;

// A label's text and its box, given as x, y, width and height.
struct MenuEntry {
    const wchar_t* text;
    float x, y, w, h;
};

// A menu label: with "*" when marked, white when highlighted, else in the display's green.
inline Expect MenuLabel(const MenuEntry& label, bool marked, bool highlighted, float size,
                        std::uint32_t green = kArgbGreen) {
    // The mark follows the text, so a marked "ICE" is expected as "ICE*".
    std::wstring text = label.text;
    if (marked) text += L"*";
    return Expect::String(text)
        .Box(label.x, label.y, label.w, label.h)
        .Argb(highlighted ? kArgbWhite : green)
        .Family(L"Arial")
        .Size(size)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(Gdiplus::StringAlignmentNear);
}

inline constexpr MenuEntry kScreenLabels[] = {
    {L"PFD", 85, 8, 55, 20},   {L"NAV", 155, 8, 55, 20},  {L"FLIR", 230, 8, 55, 20},
    {L"STAT", 300, 8, 65, 20}, {L"SYST", 375, 8, 65, 20},
};
// Each black box starts at its label's corner but is smaller: "PFD" has a 55 x 20 label over a 43
// x 18 box.
inline constexpr float kScreenBlackBoxes[][4] = {
    {85, 8, 43, 18}, {155, 8, 45, 18}, {230, 8, 45, 18}, {300, 8, 53, 18}, {375, 8, 53, 18},
};

// For each entry, its black box comes before its label. The selected entry is both marked and
// white; a selector outside 0..4 marks and whitens none.
inline std::vector<Expect> ScreenMenu(int selected, std::uint32_t green = kArgbGreen) {
    std::vector<Expect> calls;
    for (int i = 0; i < 5; ++i) {
        const float* box = kScreenBlackBoxes[i];
        calls.push_back(
            Expect("FillRectangle").Argb(kArgbBlack).Args({box[0], box[1], box[2], box[3]}));
        calls.push_back(MenuLabel(kScreenLabels[i], i == selected, i == selected, 18, green));
    }
    return calls;
}

// bracket holds five x, y points of the bracket path. arrows holds six lines, each as x1, y1, x2,
// y2: three for the arrow at the top and three for the one at the bottom. The arrow pen is 2 px on
// the PFD and 1 px on the CDU.
struct StatusMenuPicture {
    MenuEntry labels[5];
    float bracket[10];  // the path's points
    float arrows[6][4];
    float arrowPenWidth;
};

inline constexpr StatusMenuPicture kPfdStatusMenu = {
    {{L"FUEL", 445, 60, 58, 18},
     {L"FCS", 445, 80, 48, 18},
     {L"ENG", 445, 100, 48, 18},
     {L"ICE", 445, 120, 48, 18},
     {L"ELEC", 445, 140, 58, 18}},
    {490, 55, 508, 55, 508, 158, 508, 163, 490, 163},
    {{499, 57, 499, 80},
     {493, 69, 499, 57},
     {505, 69, 499, 57},
     {499, 138, 499, 161},
     {493, 149, 499, 161},
     {505, 149, 499, 161}},
    2,
};

inline constexpr StatusMenuPicture kCduStatusMenu = {
    {{L"FUEL", 648, 50, 58, 18},
     {L"FCS", 655, 68, 40, 18},
     {L"ENG", 653, 85, 42, 18},
     {L"ICE", 660, 102, 58, 18},
     {L"ELEC", 645, 120, 58, 18}},
    {681, 40, 701, 40, 701, 143, 701, 148, 681, 148},
    {{694, 42, 694, 67},
     {688, 54, 694, 42},
     {700, 54, 694, 42},
     {694, 121, 694, 146},
     {688, 134, 694, 146},
     {700, 134, 694, 146}},
    1,
};

// The labels, the bracket in the 1 px green pen, then the arrows; the bracket and the arrows
// always at full alpha.
inline std::vector<Expect> StatusMenu(const StatusMenuPicture& menu, int marked, int highlighted,
                                      std::uint32_t green = kArgbGreen) {
    // marked and highlighted are separate because the CDU marks the sub-page it is given but
    // whitens the one in its own cache.
    std::vector<Expect> calls;
    for (int i = 0; i < 5; ++i) {
        calls.push_back(MenuLabel(menu.labels[i], i == marked, i == highlighted, 16, green));
    }
    const float* b = menu.bracket;
    // The bracket uses kArgbGreen itself, not the green parameter, so it keeps full alpha on a
    // dimmed display while the labels dim.
    calls.push_back(Expect("DrawPath")
                        .Argb(kArgbGreen)
                        .PenWidth(1)
                        .Args({b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9]}));
    for (const auto& a : menu.arrows) {
        calls.push_back(Expect("DrawLine")
                            .Argb(kArgbGreen)
                            .PenWidth(menu.arrowPenWidth)
                            .Args({a[0], a[1], a[2], a[3]}));
    }
    return calls;
}

}  // namespace testing_support
