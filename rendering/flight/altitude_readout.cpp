// The altitude readout box on the altitude tape: the thousands and hundreds as leading digits,
// the hundreds to units on a drum of rows 000 to 900 that rolls 0.18 px per foot. The leading
// digits' last one falls on the drum's first.
#include "rendering/frame/page.h"

namespace {

// Rows 000 to 900 of 18 px, 0.18 px per foot of the remainder below 1000 ft.
constexpr RollingDigits Drum(float base) {
    return {.x = 432,
            .width = 45,
            .height = 18,
            .base = base,
            .rowHeight = 18,
            .scale = 0.18f,
            .format = L"%03.0f",
            .valueStep = 100};
}

constexpr RollingReadout kPfdAltitudeReadout = {
    .box = {408, 180, 60, 23},
    .window = {{408, 180}, {468, 180}, {468, 203}, {408, 203}},
    .drum = Drum(182),
    .leadingFormat = L"%03.0f",
    .leadingCapacity = 4,
    .leadingBox = {410, 182, 32, 18},
};

constexpr RollingReadout kFlirAltitudeReadout = {
    .box = {408, 250, 60, 23},
    .window = {{408, 250}, {468, 250}, {468, 273}, {408, 273}},
    .drum = Drum(252),
    .leadingFormat = L"%03.0f",
    .leadingCapacity = 4,
    .leadingBox = {410, 252, 32, 18},
};

constexpr double kFeetPerLeadingUnit = 100;

}  // namespace

void DrawAltitudeReadout(DisplayCanvas& display, FlightLayout layout) {
    const RollingReadout& readout =
        layout == FlightLayout::Pfd ? kPfdAltitudeReadout : kFlirAltitudeReadout;
    DrawRollingReadout(display, readout, simValueCache.indicatedAltitudeMod1000Ft,
                       simValueCache.indicatedAltitudeFt / kFeetPerLeadingUnit);
}
