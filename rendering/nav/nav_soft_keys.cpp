// The labels of the NAV page's bezel soft keys along both sides, group by group: black boxes,
// then brackets, then texts, all in fontArial18. A marked literal (the centring and map-mode
// selections) is drawn white, every other text green.
#include <span>

#include "rendering/frame/page.h"

namespace {

// An opening bracket has its arms pointing right, a closing one its arms pointing left; each is
// three separate lines.
enum class BracketSide { Opening, Closing };

// DrawBracket draws it as three green 1 px lines: a vertical stroke at x from top to bottom, plus
// two arms of length arm at top and bottom. The arms run right of x for Opening and left of x for
// Closing. For example, Opening(9, 220, 320, 10) puts its arms on x 9..19 at y 220 and y 320.
struct Bracket {
    BracketSide side;
    int x;
    int top;
    int bottom;
    int arm;
};

// What a soft-key text shows: a fixed label (or its marked form while `marked` holds), a
// waypoint identifier, or the range value.
enum class SoftKeyContent { Label, NextWaypoint, PreviousWaypoint, Range };

// Only Label content reads label, markedLabel and marked. The other contents take their text from
// the sim value cache and draw green. A null marked means the plain label is always drawn, and
// markedLabel is then never read.
struct SoftKeyText {
    SoftKeyContent content;
    const wchar_t* label;
    const wchar_t* markedLabel;
    bool (*marked)();
    Box box;
    TextFormat format;
};

// DrawNavSoftKeys draws a group's boxes, then its brackets, then its texts, so brackets and texts
// land on top of the black boxes. An empty span, as in the groups without brackets, just skips
// that step.
struct SoftKeyGroup {
    std::span<const Box> blackBoxes;
    std::span<const Bracket> brackets;
    std::span<const SoftKeyText> texts;
};

// These are members of DisplayCanvas, not objects, so one constant table serves every display.
// DrawSoftKeyText looks the member up on the display it is drawing.
constexpr TextFormat kNear = &DisplayCanvas::formatNear;
constexpr TextFormat kCenter = &DisplayCanvas::formatCenter;
constexpr TextFormat kFar = &DisplayCanvas::formatFar;

// Uses the same test as the NAV page and the own-aircraft symbol: a decenterY of exactly 0 is
// centred. Decentred is its negation, so exactly one of CTR and DCTR carries its star.
bool Centred() {
    return simValueCache.decenterY == 0;
}
bool Decentred() {
    return !Centred();
}
// Each map key is marked while terrainWarna equals its own constant. A value equal to none of the
// three constants leaves MAP1, MAP2 and OFF all unmarked.
bool MapMode1() {
    return simValueCache.terrainWarna == NAV_MAP_MAP1;
}
bool MapMode2() {
    return simValueCache.terrainWarna == NAV_MAP_MAP2;
}
bool MapOff() {
    return simValueCache.terrainWarna == NAV_MAP_OFF;
}

// A fixed label whose marked test stays null, so it is always drawn green.
constexpr SoftKeyText Text(const wchar_t* label, Box box, TextFormat format) {
    return {SoftKeyContent::Label, label, nullptr, nullptr, box, format};
}
// The label is swapped for its marked form, drawn white, while selected returns true. The test
// runs anew on every frame.
constexpr SoftKeyText Choice(const wchar_t* label, const wchar_t* marked, bool (*selected)(),
                             Box box, TextFormat format) {
    return {SoftKeyContent::Label, label, marked, selected, box, format};
}
// A text filled from the sim values; its label fields stay null and are never read for these
// contents.
constexpr SoftKeyText Content(SoftKeyContent content, Box box, TextFormat format) {
    return {content, nullptr, nullptr, nullptr, box, format};
}
constexpr Bracket Opening(int x, int top, int bottom, int arm) {
    return {BracketSide::Opening, x, top, bottom, arm};
}
// Closing(500, 111, 175, 10) has its arms on x 490..500. Paired with Opening(428, ...), it frames
// x 428..500.
constexpr Bracket Closing(int x, int top, int bottom, int arm) {
    return {BracketSide::Closing, x, top, bottom, arm};
}

// ---- Left column, all aligned left ----

constexpr Box kLeft1Boxes[] = {{13, 44, 63, 20}, {13, 65, 54, 20}, {13, 86, 54, 20}};
// Each black box sits 1 px right of and 1 px above its text box. Both step 21 px down: 44, 65, 86
// against 45, 66, 87.
constexpr SoftKeyText kLeft1Texts[] = {
    Text(L"NORM", {12, 45, 72, 18}, kNear),
    Text(L"DLC1", {12, 66, 72, 18}, kNear),
    Text(L"DLC2", {12, 87, 72, 18}, kNear),
};

constexpr Box kLeft2Boxes[] = {{13, 110, 47, 20}, {13, 131, 45, 20}, {13, 152, 45, 20}};
constexpr SoftKeyText kLeft2Texts[] = {
    Text(L"HDG", {12, 110, 60, 18}, kNear),
    Text(L"TRK", {12, 131, 60, 18}, kNear),
    Text(L"NUP", {12, 152, 60, 18}, kNear),
};

constexpr Box kLeft3Boxes[] = {{13, 175, 48, 20}, {13, 196, 57, 20}};
constexpr SoftKeyText kLeft3Texts[] = {
    Choice(L"CTR", L"CTR*", Centred, {12, 175, 60, 20}, kNear),
    Choice(L"DCTR", L"DCTR*", Decentred, {12, 196, 90, 20}, kNear),
};

// The second box is 60 px tall and masks both waypoint lines, at y 250 and y 270, with one fill.
constexpr Box kLeft4Boxes[] = {{13, 230, 46, 18}, {13, 251, 52, 60}};
// The bracket spans y 220..320, reaching past the black boxes, which end at y 311.
constexpr Bracket kLeft4Brackets[] = {Opening(9, 220, 320, 10)};
constexpr SoftKeyText kLeft4Texts[] = {
    Text(L"SEQ", {12, 230, 60, 18}, kNear),
    Content(SoftKeyContent::NextWaypoint, {12, 250, 80, 18}, kNear),
    Content(SoftKeyContent::PreviousWaypoint, {12, 270, 80, 18}, kNear),
};

// A single box covers both lines, UPD/ at y 334 and STOR at y 355.
constexpr Box kLeft5Boxes[] = {{7, 330, 62, 50}};
// An opening bracket at x 7 and a closing one at x 70 enclose the box, which runs from x 7 to x
// 69.
constexpr Bracket kLeft5Brackets[] = {Opening(7, 330, 380, 10), Closing(70, 330, 380, 10)};
constexpr SoftKeyText kLeft5Texts[] = {
    Text(L"UPD/", {12, 334, 70, 50}, kNear),
    Text(L"STOR", {12, 355, 70, 50}, kNear),
};

constexpr Box kLeft6Boxes[] = {{9, 387, 70, 60}};
constexpr SoftKeyText kLeft6Texts[] = {
    Text(L"MAP", {9, 387, 70, 50}, kNear),
    Text(L"CDU", {9, 408, 70, 50}, kNear),
    Text(L"ENTRY", {9, 429, 80, 50}, kNear),
};

// ---- Right column; brackets closing first, then opening ----

constexpr Box kRight1Boxes[] = {{445, 48, 55, 60}};
// These texts are right-aligned in boxes ending at x 505, 505 and 502. The star prefix of a marked
// form therefore grows leftward while the text's end stays put.
constexpr SoftKeyText kRight1Texts[] = {
    Choice(L"MAP1", L"*MAP1", MapMode1, {415, 48, 90, 18}, kFar),
    Choice(L"MAP2", L"*MAP2", MapMode2, {415, 69, 90, 18}, kFar),
    Choice(L"OFF", L"*OFF", MapOff, {430, 90, 72, 18}, kFar),
};

constexpr Box kRight2Boxes[] = {{428, 111, 71, 63}};
constexpr Bracket kRight2Brackets[] = {Closing(500, 111, 175, 10), Opening(428, 111, 175, 10)};
constexpr SoftKeyText kRight2Texts[] = {
    Text(L"CHART", {429, 114, 70, 50}, kNear),
    Text(L"TRN", {455, 134, 60, 50}, kNear),
    Text(L"IMAGE", {434, 154, 70, 50}, kNear),
};

// A single closing bracket with 5 px arms, taller (y 187..275) than its box (y 207..252).
constexpr Box kRight3Boxes[] = {{448, 207, 50, 45}};
constexpr Bracket kRight3Brackets[] = {Closing(500, 187, 275, 5)};
// The range value is centred in x 435..515, a box that reaches past the 512 px canvas edge.
constexpr SoftKeyText kRight3Texts[] = {
    Text(L"RNG", {448, 207, 60, 50}, kNear),
    Content(SoftKeyContent::Range, {435, 232, 80, 20}, kCenter),
};

constexpr Box kRight4Boxes[] = {{442, 283, 57, 47}};
constexpr Bracket kRight4Brackets[] = {Closing(500, 283, 330, 10), Opening(442, 283, 330, 10)};
constexpr SoftKeyText kRight4Texts[] = {
    Text(L"NAV", {455, 287, 60, 50}, kNear),
    Text(L"SYST", {444, 308, 60, 50}, kNear),
};

constexpr Box kRight5Boxes[] = {{442, 337, 57, 45}};
constexpr Bracket kRight5Brackets[] = {Closing(500, 337, 382, 10), Opening(442, 337, 382, 10)};
constexpr SoftKeyText kRight5Texts[] = {Text(L"EDIT", {451, 350, 60, 50}, kNear)};

constexpr Box kRight6Boxes[] = {{442, 390, 57, 48}};
constexpr Bracket kRight6Brackets[] = {Closing(500, 390, 438, 10), Opening(442, 390, 438, 10)};
constexpr SoftKeyText kRight6Texts[] = {
    Text(L"MAP", {453, 395, 60, 50}, kNear),
    Text(L"CTRL", {444, 415, 60, 50}, kNear),
};

// The left column runs top to bottom, then the right column. Each group fills its boxes before
// drawing its own texts, so a later group's black box would cover an earlier group's text wherever
// the two overlap.
constexpr SoftKeyGroup kGroups[] = {
    {kLeft1Boxes, {}, kLeft1Texts},
    {kLeft2Boxes, {}, kLeft2Texts},
    {kLeft3Boxes, {}, kLeft3Texts},
    {kLeft4Boxes, kLeft4Brackets, kLeft4Texts},
    {kLeft5Boxes, kLeft5Brackets, kLeft5Texts},
    {kLeft6Boxes, {}, kLeft6Texts},
    {kRight1Boxes, {}, kRight1Texts},
    {kRight2Boxes, kRight2Brackets, kRight2Texts},
    {kRight3Boxes, kRight3Brackets, kRight3Texts},
    {kRight4Boxes, kRight4Brackets, kRight4Texts},
    {kRight5Boxes, kRight5Brackets, kRight5Texts},
    {kRight6Boxes, kRight6Brackets, kRight6Texts},
};

// One decimal place: a zFactor of 2.5 reads 2.5, and 10 reads 10.0.
constexpr const wchar_t* kRangeFormat = L"%2.1f";
constexpr int kRangeCapacity = 4;

// Trace of Closing(500, 337, 382, 10): the top arm runs x 490..500 at y 337, the stroke runs y
// 337..382 at x 500, and the bottom arm runs x 490..500 at y 382.
void DrawBracket(DisplayCanvas& display, const Bracket& b) {
    const Gdiplus::Pen* pen = display.greenPen1.get();
    Gdiplus::Graphics& g = *display.graphics;
    if (b.side == BracketSide::Opening) {
        g.DrawLine(pen, b.x, b.top, b.x + b.arm, b.top);
        g.DrawLine(pen, b.x, b.top, b.x, b.bottom);
        g.DrawLine(pen, b.x, b.bottom, b.x + b.arm, b.bottom);
    } else {
        g.DrawLine(pen, b.x - b.arm, b.top, b.x, b.top);
        g.DrawLine(pen, b.x, b.top, b.x, b.bottom);
        g.DrawLine(pen, b.x - b.arm, b.bottom, b.x, b.bottom);
    }
}

void DrawSoftKeyText(DisplayCanvas& display, const SoftKeyText& text) {
    // The format member is resolved on this display, so each display uses its own StringFormat
    // objects.
    const Gdiplus::StringFormat* format = (display.*text.format).get();
    // The switch covers the four contents and has no default, so any other value draws nothing.
    switch (text.content) {
        case SoftKeyContent::Label: {
            // A selected label switches to markedLabel, and SelectionHighlight picks the white
            // brush for it.
            const bool selected = text.marked != nullptr && text.marked();
            DrawLabel(display, selected ? text.markedLabel : text.label, display.fontArial18.get(),
                      text.box, format, SelectionHighlight(display, selected));
            return;
        }
        case SoftKeyContent::NextWaypoint:
            // Waypoint identifiers are drawn from the cached text as they stand; nothing marks
            // them.
            return DrawCachedText(display, simValueCache.gpsWpNextId, display.fontArial18.get(),
                                  text.box, format, display.greenBrush.get());
        case SoftKeyContent::PreviousWaypoint:
            return DrawCachedText(display, simValueCache.gpsWpPrevId, display.fontArial18.get(),
                                  text.box, format, display.greenBrush.get());
        case SoftKeyContent::Range:
            return DrawValue(display, kRangeFormat, {simValueCache.zFactor.Get()}, kRangeCapacity,
                             display.fontArial18.get(), text.box, format, display.greenBrush.get());
    }
}

}  // namespace

// The NAV page calls this after its top menu on every frame. It sets no transform or clip, so
// every table coordinate is a canvas pixel.
void DrawNavSoftKeys(DisplayCanvas& display) {
    for (const SoftKeyGroup& group : kGroups) {
        for (const Box& box : group.blackBoxes) {
            display.graphics->FillRectangle(display.blackBrush.get(), box.ToRectF());
        }
        for (const Bracket& bracket : group.brackets) DrawBracket(display, bracket);
        for (const SoftKeyText& text : group.texts) DrawSoftKeyText(display, text);
    }
}
