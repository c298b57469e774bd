// The airspeed readout box on the airspeed tape, pointing at the attitude indicator: leading
// digits and a drum of units that rolls 18 px per knot. The PFD leads with the whole speed (its
// last digit under the drum), the FLIR with the tens. Each drum row's box is 12 px wide and
// shows only the first character of 0, 10, ..., 90.
#include "rendering/frame/page.h"

namespace {

// Rows 0, 10, ..., 90 of 18 px, 18 px per knot of the remainder below 10 kt.
constexpr RollingDigits Drum(float base) {
    return {.x = 78,
            .width = 12,
            .height = 18,
            .base = base,
            .rowHeight = 18,
            .scale = 18,
            .format = L"%01.0f",
            .valueStep = 10};
}

struct AirspeedReadoutLayout {
    RollingReadout readout;
    double leadingDivisor;
    FloatPoint pointer[3];
};

constexpr AirspeedReadoutLayout kPfdAirspeedReadout = {
    .readout = {.box = {52, 180, 45, 23},
                .window = {{52, 180}, {97, 180}, {97, 203}, {52, 203}},
                .drum = Drum(182),
                .leadingFormat = L"%03.0f",
                .leadingCapacity = 4,
                .leadingBox = {57, 182, 36, 18}},
    .leadingDivisor = 1,
    .pointer = {{97, 180}, {105, 191}, {97, 203}},
};

constexpr AirspeedReadoutLayout kFlirAirspeedReadout = {
    .readout = {.box = {52, 250, 45, 23},
                .window = {{52, 250}, {97, 250}, {97, 273}, {52, 273}},
                .drum = Drum(252),
                .leadingFormat = L"%02.0f",
                .leadingCapacity = 3,
                .leadingBox = {57, 252, 36, 18}},
    .leadingDivisor = 10,
    .pointer = {{97, 250}, {105, 261}, {97, 273}},
};

}  // namespace

void DrawAirspeedReadout(DisplayCanvas& display, FlightLayout layout) {
    const AirspeedReadoutLayout& airspeed =
        layout == FlightLayout::Pfd ? kPfdAirspeedReadout : kFlirAirspeedReadout;
    DrawRollingReadout(display, airspeed.readout, simValueCache.airspeedBoxMod10Kt,
                       simValueCache.airspeedIndicatedKt / airspeed.leadingDivisor);
    FillPoints(display, display.greenBrush.get(), airspeed.pointer);
}
