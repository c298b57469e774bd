// The airspeed tape left of the attitude indicator, 1.8 px per knot: the red barber pole above
// the maximum speed, a tick every 10 kt, labels every 20 kt, and the magenta speed-select
// marker against the tape's right edge.
#include "rendering/frame/page.h"

namespace {

struct AirspeedTapeLayout {
    IntPoint window[4];
    FloatPoint barberPoleOrigin;
    int ticks;
    float tickBase;    // the lowest tick for a remainder of 0
    float labelBase;   // a label's top edge when its speed is the current one
    float markerBase;  // the marker's centre when the selected speed is the current one
};

constexpr AirspeedTapeLayout kPfdAirspeedTape = {
    .window = {{45, 125}, {115, 125}, {115, 245}, {45, 245}},
    .barberPoleOrigin = {50, 189},
    .ticks = 12,
    .tickBase = 245,
    .labelBase = 182,
    .markerBase = 191,
};

constexpr AirspeedTapeLayout kFlirAirspeedTape = {
    .window = {{45, 195}, {115, 195}, {115, 315}, {45, 315}},
    .barberPoleOrigin = {50, 259},
    .ticks = 10,
    .tickBase = 261,
    .labelBase = 252,
    .markerBase = 261,
};

constexpr float kPixelsPerKnot = 1.8f;

// The band's bottom edge lies 10 px above the origin when the speed is the barber-pole speed.
constexpr float kBarberPoleLift = 110;
constexpr float kBarberPoleWidth = 70;
constexpr float kBarberPoleHeight = 100;

constexpr float kTickSpacing = 18;
constexpr float kTickLeft = 98;
constexpr float kTickRight = 113;

constexpr int kLabels = 20;
constexpr double kLabelStepKt = 20;
constexpr float kLabelLeft = 50;
constexpr float kLabelWidth = 42;
constexpr float kLabelHeight = 18;

// Two wedges either side of a 4 px gap, about the marker's centre on the tape's right edge.
constexpr float kMarkerX = 113;
constexpr FloatPoint kMarkerUpper[] = {{0, -12}, {-13, -12}, {-5, -2}, {0, -2}};
constexpr FloatPoint kMarkerLower[] = {{0, 12}, {-13, 12}, {-5, 2}, {0, 2}};

void DrawBarberPole(DisplayCanvas& display, const AirspeedTapeLayout& tape, float speed) {
    const float maximum = simValueCache.airspeedBarberPoleKt;
    const FloatPoint o = tape.barberPoleOrigin;
    const float top = o.y + kPixelsPerKnot * speed - (kPixelsPerKnot * maximum + kBarberPoleLift);
    display.graphics->FillRectangle(display.redBrush.get(), o.x, top, kBarberPoleWidth,
                                    kBarberPoleHeight);
}

void DrawTicks(DisplayCanvas& display, const AirspeedTapeLayout& tape) {
    const float remainder = simValueCache.airspeedTapeMod10Kt;
    for (int k = 0; k < tape.ticks; ++k) {
        const float y =
            tape.tickBase - kTickSpacing * static_cast<float>(k) + kPixelsPerKnot * remainder;
        display.graphics->DrawLine(display.greenPen1.get(), kTickLeft, y, kTickRight, y);
    }
}

void DrawLabels(DisplayCanvas& display, const AirspeedTapeLayout& tape, float speed) {
    for (int k = 0; k < kLabels; ++k) {
        const double labelKt = kLabelStepKt * k;
        const float top = tape.labelBase + kPixelsPerKnot * static_cast<float>(speed - labelKt);
        DrawValue(display, L"%01.0f", {labelKt}, kWholeText, display.fontArial18.get(),
                  {kLabelLeft, top, kLabelWidth, kLabelHeight}, display.formatFar.get(),
                  display.greenBrush.get());
    }
}

void DrawSpeedSelectMarker(DisplayCanvas& display, const AirspeedTapeLayout& tape, float speed) {
    const float selected = simValueCache.apAirspeedHoldKt;
    display.graphics->TranslateTransform(kMarkerX,
                                         tape.markerBase + kPixelsPerKnot * (speed - selected));
    FillPoints(display, display.magentaBrush.get(), kMarkerUpper);
    FillPoints(display, display.magentaBrush.get(), kMarkerLower);
    display.graphics->ResetTransform();
}

}  // namespace

void DrawAirspeedTape(DisplayCanvas& display, FlightLayout layout) {
    const AirspeedTapeLayout& tape =
        layout == FlightLayout::Pfd ? kPfdAirspeedTape : kFlirAirspeedTape;
    const float speed = simValueCache.airspeedIndicatedKt;
    ClipToPolygon(display, tape.window, [&] {
        DrawBarberPole(display, tape, speed);
        DrawTicks(display, tape);
        DrawLabels(display, tape, speed);
        DrawSpeedSelectMarker(display, tape, speed);
    });
}
