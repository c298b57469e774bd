// The backup display's dials: the two proprotor thrust dials (NP), the proprotor speed dial (NR)
// on its white field, and the two engine torque dials. Each shows its value as a number in a
// frame and as a pie from three o'clock over a 220-degree scale.
#include "rendering/backup/backup_instruments.h"
#include "rendering/drawing/canvas_members.h"
#include "rendering/frame/page.h"

namespace {

using CacheValue = CachedFloat SimValueCache::*;

constexpr float kPieSize = 45;
constexpr float kFrameWidth = 36;
constexpr float kFrameHeight = 18;
constexpr float kScaleStart = 0;
constexpr float kScaleSweep = 220;

struct Dial {
    CacheValue value;
    Box textBox;
    IntPoint pie;          // the pie box's top left, kPieSize square
    double sweepPerUnit;   // degrees of pie per unit of the value
    const wchar_t* label;  // null: none
    Box labelBox;
    IntPoint frame;  // kFrameWidth x kFrameHeight
    bool onWhiteField;
};

constexpr Dial kDials[] = {
    {&SimValueCache::prop1ThrustScaled,
     {114, 107, 40, 20},
     {95, 102},
     0.8,
     L"NP",
     {110, 150, 28, 20},
     {118, 107},
     false},
    {&SimValueCache::prop1MaxRpmPct,
     {192, 92, 40, 20},
     {173, 88},
     2.2,
     L"NR",
     {186, 138, 28, 20},
     {196, 92},
     true},
    {&SimValueCache::prop2ThrustScaled,
     {268, 107, 40, 20},
     {249, 102},
     0.8,
     L"NP",
     {265, 150, 28, 20},
     {272, 107},
     false},
    {&SimValueCache::eng1TorquePct,
     {150, 182, 40, 20},
     {131, 178},
     2.2,
     L"ENG TRQ",
     {180, 210, 70, 40},
     {154, 182},
     false},
    {&SimValueCache::eng2TorquePct,
     {233, 182, 40, 20},
     {214, 178},
     2.2,
     nullptr,
     {},
     {237, 182},
     false},
};

constexpr Box kWhiteField = {165, 85, 72, 53};

// A dial on the white field is drawn in black; its label stays white below the field.
struct DialColours {
    BrushMember dial;
    PenMember outline;
};

constexpr DialColours kOnBlack = {&DisplayCanvas::whiteBrush, &DisplayCanvas::whitePen1};
constexpr DialColours kOnWhite = {&DisplayCanvas::blackBrush, &DisplayCanvas::blackPen1};

void DrawDial(DisplayCanvas& display, const Dial& dial) {
    const DialColours& colours = dial.onWhiteField ? kOnWhite : kOnBlack;
    const Gdiplus::Brush* brush = (display.*colours.dial).get();
    const Gdiplus::Pen* pen = (display.*colours.outline).get();
    Gdiplus::Graphics& g = *display.graphics;
    const float value = simValueCache.*dial.value;
    const Gdiplus::RectF pie(dial.pie.x, dial.pie.y, kPieSize, kPieSize);
    if (dial.onWhiteField) g.FillRectangle(display.whiteBrush.get(), kWhiteField.ToRectF());
    DrawValue(display, L"%3.0f", {value}, 4, display.fontArial18.get(), dial.textBox,
              display.formatCenter.get(), brush);
    g.FillPie(brush, pie, kScaleStart, static_cast<float>(value * dial.sweepPerUnit));
    if (dial.label != nullptr) {
        DrawLabel(display, dial.label, display.fontArial14.get(), dial.labelBox,
                  display.formatNear.get(), display.whiteBrush.get());
    }
    g.DrawRectangle(pen, Gdiplus::RectF(dial.frame.x, dial.frame.y, kFrameWidth, kFrameHeight));
    g.DrawArc(pen, pie, kScaleStart, kScaleSweep);
}

}  // namespace

void DrawBackupDials(DisplayCanvas& display) {
    for (const Dial& dial : kDials) DrawDial(display, dial);
}
