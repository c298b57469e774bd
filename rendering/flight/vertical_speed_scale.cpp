// The vertical speed scale right of the attitude indicator: ticks on an arc of radius 200, the
// labels 5, 2, 1 (thousands of feet per minute) up and down, the red arc of the sink rates while
// the airspeed is low, and the pointer. A climb turns the pointer up.
#include <iterator>

#include "rendering/frame/page.h"

namespace {

// The labels 5, 2, 1 (thousands of feet per minute) up, then down; their rows are the layout's.
struct ScaleLabel {
    const wchar_t* text;
    float x;
};

constexpr ScaleLabel kLabels[] = {{L"5", 474}, {L"2", 486}, {L"1", 495},
                                  {L"1", 495}, {L"2", 486}, {L"5", 474}};
constexpr float kLabelSize = 20;

struct VerticalSpeedLayout {
    FloatPoint centre;
    float labelRows[std::size(kLabels)];
    Box redArcBox;  // radius 200 about the centre moved 2 px right
};

constexpr VerticalSpeedLayout kPfdVerticalSpeed = {
    .centre = {290, 190},
    .labelRows = {74, 98, 137, 219, 258, 288},
    .redArcBox = {92, -10, 400, 400},
};

constexpr VerticalSpeedLayout kFlirVerticalSpeed = {
    .centre = {290, 260},
    .labelRows = {144, 168, 207, 289, 328, 358},
    .redArcBox = {92, 60, 400, 400},
};

// Ticks by their turn about the centre (90 points straight right: no vertical speed).
struct TickRun {
    float first;
    float step;
    int count;
    float outerRadius;
};

constexpr float kTickInner = 200;
constexpr TickRun kTickRuns[] = {
    {61, 2.2f, 27, 205},     // short ticks
    {61, 2.2f, 4, 210},      // long ticks at the top
    {111.6f, 2.2f, 4, 210},  // long ticks at the bottom
    {78.6f, 11, 3, 210},     // long ticks at 78.6, 89.6 and 100.6
};

constexpr float kRedArcBelowKt = 61;
constexpr float kRedArcStart = 8;
constexpr float kRedArcSweep = 21;

// The pointer turns 0.0105 degrees per ft/min up to 2000 ft/min (21 degrees), then 0.002667 up
// to 5000 ft/min (29 degrees), where it stops.
constexpr float kInnerFpm = 2000;
constexpr float kInnerAngle = 21;
constexpr float kInnerSlope = 0.0105f;
constexpr float kOuterFpm = 5000;
constexpr float kOuterAngle = 29;
constexpr float kOuterSlope = 0.002667f;

constexpr FloatPoint kPointer[] = {{183, 6}, {198, 0}, {183, -6}};

// A value that is not a number takes the lower limit.
float PointerAngle(float fpm) {
    float v = fpm > -kOuterFpm ? fpm : -kOuterFpm;
    v = v < kOuterFpm ? v : kOuterFpm;
    if (v > kInnerFpm) return (v - kOuterFpm) * kOuterSlope + kOuterAngle;
    if (v < -kInnerFpm) return (v + kOuterFpm) * kOuterSlope - kOuterAngle;
    if (v >= 0) return (v - kInnerFpm) * kInnerSlope + kInnerAngle;
    return (v + kInnerFpm) * kInnerSlope - kInnerAngle;
}

void DrawTicks(DisplayCanvas& display, FloatPoint centre) {
    for (const TickRun& run : kTickRuns) {
        for (int i = 0; i < run.count; ++i) {
            RotateAbout(display, centre.x, centre.y, run.first + run.step * i);
            display.graphics->DrawLine(display.greenPen1.get(), 0.0f, -kTickInner, 0.0f,
                                       -run.outerRadius);
            display.graphics->ResetTransform();
        }
    }
}

void DrawLabels(DisplayCanvas& display, const VerticalSpeedLayout& scale) {
    for (std::size_t row = 0; row < std::size(kLabels); ++row) {
        DrawLabel(display, kLabels[row].text, display.fontArial18.get(),
                  {kLabels[row].x, scale.labelRows[row], kLabelSize, kLabelSize},
                  display.formatNear.get(), display.greenBrush.get());
    }
}

}  // namespace

void DrawVerticalSpeedScale(DisplayCanvas& display, FlightLayout layout) {
    const VerticalSpeedLayout& scale =
        layout == FlightLayout::Pfd ? kPfdVerticalSpeed : kFlirVerticalSpeed;
    DrawTicks(display, scale.centre);
    DrawLabels(display, scale);
    if (simValueCache.airspeedIndicatedKt < kRedArcBelowKt) {
        display.graphics->DrawArc(display.redPen4.get(), scale.redArcBox.ToRectF(), kRedArcStart,
                                  kRedArcSweep);
    }
    RotateAbout(display, scale.centre.x, scale.centre.y,
                PointerAngle(simValueCache.verticalSpeedNegatedFpm));
    FillPoints(display, display.greenBrush.get(), kPointer);
    display.graphics->ResetTransform();
}
