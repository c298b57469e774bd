// The altitude tape right of the attitude indicator: a tick every 100 ft and the labels of the
// odd hundreds (their last three digits) from 100 to 49,900 ft, 0.16 px per foot, moving down
// as the aircraft climbs.
#include "rendering/frame/page.h"

namespace {

struct AltitudeTapeLayout {
    IntPoint window[4];
    float tickBase;   // the tick 200 ft below the current thousand, for a remainder of 0
    float labelBase;  // a label's top edge when its altitude is the current one
};

constexpr AltitudeTapeLayout kPfdAltitudeTape = {
    .window = {{380, 125}, {470, 125}, {470, 245}, {380, 245}},
    .tickBase = 222,
    .labelBase = 182,
};

constexpr AltitudeTapeLayout kFlirAltitudeTape = {
    .window = {{380, 195}, {470, 195}, {470, 315}, {380, 315}},
    .tickBase = 292,
    .labelBase = 252,
};

constexpr float kPixelsPerFoot = 0.16f;
constexpr int kTicks = 20;
constexpr float kTickSpacing = 16;
constexpr float kTickLeft = 410;
constexpr float kTickRight = 425;

constexpr int kThousands = 50;
constexpr int kLabelsPerThousand = 5;
constexpr double kFeetPerThousand = 1000;
constexpr double kLabelStep = 200;
constexpr double kFirstLabel = 100;
constexpr float kLabelLeft = 425;
constexpr float kLabelWidth = 42;
constexpr float kLabelHeight = 16;

void DrawTicks(DisplayCanvas& display, const AltitudeTapeLayout& tape, float remainder) {
    for (int j = 0; j < kTicks; ++j) {
        const float y =
            tape.tickBase - kTickSpacing * static_cast<float>(j) + kPixelsPerFoot * remainder;
        display.graphics->DrawLine(display.greenPen1.get(), kTickLeft, y, kTickRight, y);
    }
}

void DrawLabels(DisplayCanvas& display, const AltitudeTapeLayout& tape, float altitude) {
    for (int n = 0; n < kThousands; ++n) {
        for (int k = 0; k < kLabelsPerThousand; ++k) {
            const double shown = kLabelStep * k + kFirstLabel;
            const double labelAltitude = kFeetPerThousand * n + shown;
            const float top =
                tape.labelBase + kPixelsPerFoot * static_cast<float>(altitude - labelAltitude);
            DrawValue(display, L"%01.0f", {shown}, kWholeText, display.fontArial16.get(),
                      {kLabelLeft, top, kLabelWidth, kLabelHeight}, display.formatFar.get(),
                      display.greenBrush.get());
        }
    }
}

}  // namespace

void DrawAltitudeTape(DisplayCanvas& display, FlightLayout layout) {
    const AltitudeTapeLayout& tape =
        layout == FlightLayout::Pfd ? kPfdAltitudeTape : kFlirAltitudeTape;
    const float altitude = simValueCache.indicatedAltitudeFt;
    const float remainder = simValueCache.indicatedAltitudeMod1000Ft;
    ClipToPolygon(display, tape.window, [&] {
        DrawTicks(display, tape, remainder);
        DrawLabels(display, tape, altitude);
    });
}
