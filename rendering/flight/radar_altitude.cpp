// The radar altitude below the altitude tape, shown only below 2500 ft of radio height: an amber
// scale of hundreds of feet, 0.24 px per foot, and the readout box over it.
#include "rendering/frame/page.h"

namespace {

struct RadarAltitudeLayout {
    IntPoint window[4];
    FloatPoint scaleOrigin;  // the 0 ft label's box at a radio height of 0
    Box box;
    Box text;
    float readoutOffset;  // feet taken off the radio height in the readout
};

constexpr RadarAltitudeLayout kPfdRadarAltitude = {
    .window = {{375, 300}, {440, 300}, {440, 400}, {375, 400}},
    .scaleOrigin = {378, 342},
    .box = {385, 340, 50, 23},
    .text = {378, 342, 56, 18},
    .readoutOffset = 6.5f,
};

constexpr RadarAltitudeLayout kFlirRadarAltitude = {
    .window = {{365, 340}, {430, 340}, {430, 440}, {365, 440}},
    .scaleOrigin = {368, 382},
    .box = {375, 380, 50, 23},
    .text = {368, 382, 56, 18},
    .readoutOffset = 0,
};

constexpr float kShownBelowFt = 2500;
constexpr float kPixelsPerFoot = 2.4f / 10;
constexpr int kScaleLabels = 28;
constexpr double kLabelStepFt = 100;
constexpr float kLabelWidth = 56;
constexpr float kLabelHeight = 18;

void DrawScale(DisplayCanvas& display, const RadarAltitudeLayout& radar, float height) {
    for (int k = 0; k < kScaleLabels; ++k) {
        const double labelFt = kLabelStepFt * k;
        const float top =
            radar.scaleOrigin.y + kPixelsPerFoot * static_cast<float>(height - labelFt);
        DrawValue(display, L"%4.0f", {labelFt}, kWholeText, display.fontArial18.get(),
                  {radar.scaleOrigin.x, top, kLabelWidth, kLabelHeight}, display.formatFar.get(),
                  display.amberBrush.get());
    }
}

}  // namespace

void DrawRadarAltitude(DisplayCanvas& display, FlightLayout layout) {
    const float height = simValueCache.radioHeightFt;
    if (!(height < kShownBelowFt)) return;
    const RadarAltitudeLayout& radar =
        layout == FlightLayout::Pfd ? kPfdRadarAltitude : kFlirRadarAltitude;
    ClipToPolygon(display, radar.window, [&] { DrawScale(display, radar, height); });
    display.graphics->FillRectangle(display.blackBrush.get(), radar.box.ToRectF());
    DrawValue(display, L"%4.0f", {height - radar.readoutOffset}, kWholeText,
              display.fontArial18.get(), radar.text, display.formatFar.get(),
              display.amberBrush.get());
    display.graphics->DrawRectangle(display.yellowPen1.get(), radar.box.ToRectF());
}
