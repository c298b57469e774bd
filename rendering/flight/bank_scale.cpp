// The bank scale above the attitude indicator: an arc of radius 150 with ticks at 15, 25, 38 and
// 58 degrees either side of the top and, on the PFD, four white marks that move with the
// airspeed.
#include <memory>

#include "rendering/frame/page.h"

namespace {

using PenMember = std::unique_ptr<Gdiplus::Pen> DisplayCanvas::*;

struct BankScaleLayout {
    FloatPoint centre;
    bool airspeedMarks;
    Box arcBox;         // the circle of the scale's radius about the centre
    PenMember thinPen;  // the arc's and the outermost ticks'
};

constexpr BankScaleLayout kPfdBankScale = {
    .centre = {256, 190},
    .airspeedMarks = true,
    .arcBox = {106, 40, 300, 300},
    .thinPen = &DisplayCanvas::greenPen1,
};

constexpr BankScaleLayout kFlirBankScale = {
    .centre = {256, 260},
    .airspeedMarks = false,
    .arcBox = {106, 110, 300, 300},
    .thinPen = &DisplayCanvas::greenPen2,
};

constexpr float kScaleRadius = 150;
constexpr float kArcStart = 212;  // 58 degrees left of the top
constexpr float kArcSweep = 116;

struct BankTick {
    float angle;
    float outerRadius;
    bool thin;
};

constexpr BankTick kTicks[] = {
    {-38, 165, false}, {0, 165, false},  {38, 165, false},  {-58, 155, true}, {58, 155, true},
    {-25, 160, false}, {25, 160, false}, {-15, 160, false}, {15, 160, false},
};

// A mark stands at offset + side x (airspeed / 15) degrees. The outer pair is not symmetric.
struct AirspeedMark {
    float side;
    float offset;
};

constexpr AirspeedMark kAirspeedMarks[] = {{1, 8}, {-1, -8}, {1, 20.5f}, {-1, -19.5f}};
constexpr float kKnotsPerDegree = 15;
constexpr float kMarkOuterRadius = 163;

void DrawRadialLine(DisplayCanvas& display, const Gdiplus::Pen* pen, FloatPoint centre, float angle,
                    float outerRadius) {
    RotateAbout(display, centre.x, centre.y, angle);
    display.graphics->DrawLine(pen, 0.0f, -kScaleRadius, 0.0f, -outerRadius);
    display.graphics->ResetTransform();
}

void DrawAirspeedMarks(DisplayCanvas& display, FloatPoint centre) {
    const float shift = simValueCache.airspeedIndicatedKt / kKnotsPerDegree;
    for (const AirspeedMark& mark : kAirspeedMarks) {
        DrawRadialLine(display, display.whitePen4.get(), centre, mark.offset + mark.side * shift,
                       kMarkOuterRadius);
    }
}

}  // namespace

void DrawBankScale(DisplayCanvas& display, FlightLayout layout) {
    const BankScaleLayout& scale = layout == FlightLayout::Pfd ? kPfdBankScale : kFlirBankScale;
    const Gdiplus::Pen* thinPen = (display.*scale.thinPen).get();
    if (scale.airspeedMarks) DrawAirspeedMarks(display, scale.centre);
    display.graphics->DrawArc(thinPen, scale.arcBox.ToRectF(), kArcStart, kArcSweep);
    for (const BankTick& tick : kTicks) {
        DrawRadialLine(display, tick.thin ? thinPen : display.greenPen4.get(), scale.centre,
                       tick.angle, tick.outerRadius);
    }
}
