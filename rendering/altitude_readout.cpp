// The altitude readout box on the altitude tape: the thousands and hundreds as leading digits,
// the hundreds to units on a drum of rows 000 to 900 that rolls 0.18 px per foot.
#include "rendering/page.h"

namespace {

struct AltitudeReadoutLayout {
    Box box;
    IntPoint window[4];  // the box's corners
    float rollingBase;
};

constexpr AltitudeReadoutLayout kPfdAltitudeReadout = {
    .box = {408, 180, 60, 23},
    .window = {{408, 180}, {468, 180}, {468, 203}, {408, 203}},
    .rollingBase = 182,
};

constexpr AltitudeReadoutLayout kFlirAltitudeReadout = {
    .box = {408, 250, 60, 23},
    .window = {{408, 250}, {468, 250}, {468, 273}, {408, 273}},
    .rollingBase = 252,
};

RollingDigits Drum(float base) {
    return {.x = 432,
            .width = 45,
            .height = 18,
            .base = base,
            .rowHeight = 18,
            .scale = 0.18f,
            .format = L"%03.0f",
            .valueStep = 100};
}

// Hundreds of feet, its last digit under the drum's first.
constexpr double kFeetPerLeadingUnit = 100;
constexpr int kLeadingCapacity = 4;
constexpr float kLeadingLeft = 410;
constexpr float kLeadingWidth = 32;
constexpr float kLeadingHeight = 18;

}  // namespace

void DrawAltitudeReadout(DisplayCanvas& display, FlightLayout layout) {
    const AltitudeReadoutLayout& readout =
        layout == FlightLayout::Pfd ? kPfdAltitudeReadout : kFlirAltitudeReadout;
    const float altitude = simValueCache.indicatedAltitudeFt;
    const float remainder = simValueCache.indicatedAltitudeMod1000Ft;
    display.graphics->FillRectangle(display.blackBrush.get(), readout.box.ToRectF());
    ClipToPolygon(display, readout.window, [&] {
        DrawRollingDigits(display, Drum(readout.rollingBase), remainder, display.fontArial18.get(),
                          display.formatNear.get(), display.greenBrush.get());
        DrawValue(display, L"%03.0f", {altitude / kFeetPerLeadingUnit}, kLeadingCapacity,
                  display.fontArial18.get(),
                  {kLeadingLeft, readout.rollingBase, kLeadingWidth, kLeadingHeight},
                  display.formatNear.get(), display.greenBrush.get());
    });
    display.graphics->DrawRectangle(display.greenPen1.get(), readout.box.ToRectF());
}
