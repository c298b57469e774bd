// The airspeed readout box on the airspeed tape, pointing at the attitude indicator: leading
// digits and a drum of units that rolls 18 px per knot. The PFD leads with the whole speed (its
// last digit under the drum), the FLIR with the tens.
#include "rendering/page.h"

namespace {

struct AirspeedReadoutLayout {
    Box box;
    IntPoint window[4];  // the box's corners
    float rollingBase;
    const wchar_t* leadingFormat;
    double leadingDivisor;
    int leadingCapacity;
    FloatPoint pointer[3];
};

constexpr AirspeedReadoutLayout kPfdAirspeedReadout = {
    .box = {52, 180, 45, 23},
    .window = {{52, 180}, {97, 180}, {97, 203}, {52, 203}},
    .rollingBase = 182,
    .leadingFormat = L"%03.0f",
    .leadingDivisor = 1,
    .leadingCapacity = 4,
    .pointer = {{97, 180}, {105, 191}, {97, 203}},
};

constexpr AirspeedReadoutLayout kFlirAirspeedReadout = {
    .box = {52, 250, 45, 23},
    .window = {{52, 250}, {97, 250}, {97, 273}, {52, 273}},
    .rollingBase = 252,
    .leadingFormat = L"%02.0f",
    .leadingDivisor = 10,
    .leadingCapacity = 3,
    .pointer = {{97, 250}, {105, 261}, {97, 273}},
};

// Each row's box is 12 px wide and shows the first character of 0, 10, ..., 90 only.
RollingDigits Drum(float base) {
    return {.x = 78,
            .width = 12,
            .height = 18,
            .base = base,
            .rowHeight = 18,
            .scale = 18,
            .format = L"%01.0f",
            .valueStep = 10};
}

constexpr float kLeadingLeft = 57;
constexpr float kLeadingWidth = 36;
constexpr float kLeadingHeight = 18;

}  // namespace

void DrawAirspeedReadout(DisplayCanvas& display, FlightLayout layout) {
    const AirspeedReadoutLayout& readout =
        layout == FlightLayout::Pfd ? kPfdAirspeedReadout : kFlirAirspeedReadout;
    const float speed = simValueCache.airspeedIndicatedKt;
    const float remainder = simValueCache.airspeedBoxMod10Kt;
    display.graphics->FillRectangle(display.blackBrush.get(), readout.box.ToRectF());
    ClipToPolygon(display, readout.window, [&] {
        DrawRollingDigits(display, Drum(readout.rollingBase), remainder, display.fontArial18.get(),
                          display.formatNear.get(), display.greenBrush.get());
        DrawValue(display, readout.leadingFormat, {speed / readout.leadingDivisor},
                  readout.leadingCapacity, display.fontArial18.get(),
                  {kLeadingLeft, readout.rollingBase, kLeadingWidth, kLeadingHeight},
                  display.formatNear.get(), display.greenBrush.get());
    });
    display.graphics->DrawRectangle(display.greenPen1.get(), readout.box.ToRectF());
    FillPoints(display, display.greenBrush.get(), readout.pointer);
}
