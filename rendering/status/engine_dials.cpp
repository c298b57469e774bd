// The nine dials of the ENG sub-page: a pie swept clockwise from 3 o'clock by the value, the
// 220-degree scale over it, and the value in a box at the dial's upper right. NG and MGT take
// the colour of their limits; the others are green.
#include <iterator>

#include "rendering/status/engine_status_parts.h"

namespace {

// Amber above the first limit, red above the second.
struct DialLimits {
    float amberAbove;
    float redAbove;
};
constexpr DialLimits kNgLimits = {98, 100};
constexpr DialLimits kMgtLimits = {766, 852};

constexpr float kScaleStart = 0;
constexpr float kScaleSweep = 220;
constexpr float kValueFrameWidth = 58;
constexpr float kValueFrameHeight = 30;
constexpr float kValueTextWidth = 45;
constexpr float kValueTextHeight = 16;

// A dial's label is drawn before it when the dial has one; a dial beside it shares it.
struct Dial {
    const wchar_t* label;
    const wchar_t* unit;
    EngineReading value;
    float degreesPerUnit;
    const DialLimits* limits;  // none: always green
    const wchar_t* format;
    int capacity;
};

constexpr Dial kDials[] = {
    {L"NP", nullptr, &EngineReadings::np1, 0.8f, nullptr, L"%3.0f", 4},
    {L"NR", nullptr, &EngineReadings::nr, 2.2f, nullptr, L"%3.0f", 4},
    {L"NP", nullptr, &EngineReadings::np2, 0.8f, nullptr, L"%3.0f", 4},
    {L"TRQ", nullptr, &EngineReadings::torque1, 2.2f, nullptr, L"%3.0f", 4},
    {nullptr, nullptr, &EngineReadings::torque2, 2.2f, nullptr, L"%3.0f", 4},
    {L"NG", nullptr, &EngineReadings::ng1, 2.2f, &kNgLimits, L"%3.0f", 4},
    {nullptr, nullptr, &EngineReadings::ng2, 2.2f, &kNgLimits, L"%3.0f", 4},
    {L"MGT", L"\u00B0C", &EngineReadings::mgt1, 0.252f, &kMgtLimits, L"%4.0f", 5},
    {nullptr, nullptr, &EngineReadings::mgt2, 0.252f, &kMgtLimits, L"%4.0f", 5},
};
constexpr int kDialCount = static_cast<int>(std::size(kDials));

// Where a dial stands: its label and unit (when it has them), its square, the top left of its
// value frame and of its value text.
struct DialPlace {
    Box label;
    Box unit;
    float x;
    float y;
    float frameX;
    float frameY;
    float textX;
    float textY;
};

struct DialsLayout {
    DialPlace dials[kDialCount];
    float diameter;
    std::unique_ptr<Gdiplus::Pen> DisplayCanvas::*scalePen;
};

constexpr DialsLayout kPfdDials = {
    {{{120, 158, 35, 16}, {}, 98, 85, 133, 88, 146, 95},
     {{218, 108, 35, 16}, {}, 198, 35, 233, 38, 246, 45},
     {{285, 158, 35, 16}, {}, 263, 85, 298, 88, 312, 95},
     {{208, 200, 42, 16}, {}, 108, 175, 143, 178, 157, 185},
     {{}, {}, 253, 175, 288, 178, 303, 185},
     {{212, 290, 35, 16}, {}, 108, 265, 143, 268, 156, 275},
     {{}, {}, 253, 265, 288, 268, 301, 275},
     {{205, 380, 42, 16}, {213, 394, 35, 16}, 108, 355, 143, 358, 152, 365},
     {{}, {}, 253, 355, 288, 358, 298, 365}},
    70,
    &DisplayCanvas::whitePen2,
};

constexpr DialsLayout kCduDials = {
    {{{195, 100, 32, 16}, {}, 170, 22, 208, 28, 221, 35},
     {{325, 100, 32, 16}, {}, 300, 22, 338, 28, 351, 35},
     {{455, 100, 32, 16}, {}, 430, 22, 468, 28, 481, 35},
     {{320, 130, 48, 16}, {}, 170, 112, 208, 118, 221, 125},
     {{}, {}, 430, 112, 468, 118, 481, 125},
     {{325, 220, 32, 16}, {}, 170, 202, 208, 208, 221, 215},
     {{}, {}, 430, 202, 468, 208, 481, 215},
     {{320, 300, 48, 16}, {330, 316, 32, 16}, 170, 292, 208, 298, 216, 305},
     {{}, {}, 430, 292, 468, 298, 476, 305}},
    76,
    &DisplayCanvas::whitePen1,
};

PaletteColor DialColour(const Dial& dial, float value) {
    if (dial.limits == nullptr) return PALETTE_GREEN;
    return LimitColor(value, dial.limits->amberAbove, dial.limits->redAbove);
}

void DrawDialLabels(DisplayCanvas& display, const Dial& dial, const DialPlace& place) {
    for (const PlacedText& label :
         {PlacedText{dial.label, place.label}, PlacedText{dial.unit, place.unit}}) {
        if (label.text == nullptr) continue;
        DrawLabel(display, label.text, display.fontArial16.get(), label.box,
                  display.formatNear.get(), display.greenBrush.get());
    }
}

void DrawDial(DisplayCanvas& display, const DialsLayout& layout, const Dial& dial,
              const DialPlace& place, float value) {
    Gdiplus::Graphics& g = *display.graphics;
    const PaletteColor colour = DialColour(dial, value);
    const Gdiplus::Brush* brush = RuleBrush(display, colour);
    const Gdiplus::RectF square(place.x, place.y, layout.diameter, layout.diameter);
    g.FillPie(brush, square, 0, value * dial.degreesPerUnit);
    g.DrawArc((display.*layout.scalePen).get(), square, kScaleStart, kScaleSweep);
    g.DrawRectangle(RulePen(display, colour), Gdiplus::RectF(place.frameX, place.frameY,
                                                             kValueFrameWidth, kValueFrameHeight));
    DrawValue(display, dial.format, {value}, dial.capacity, display.fontArial16.get(),
              {place.textX, place.textY, kValueTextWidth, kValueTextHeight},
              display.formatNear.get(), brush);
}

}  // namespace

void DrawEngineDials(DisplayCanvas& display, StatusLayout layout, const EngineReadings& readings) {
    const DialsLayout& dials = layout == StatusLayout::Pfd ? kPfdDials : kCduDials;
    for (int i = 0; i < kDialCount; ++i) {
        DrawDialLabels(display, kDials[i], dials.dials[i]);
        DrawDial(display, dials, kDials[i], dials.dials[i], readings.*kDials[i].value);
    }
}
