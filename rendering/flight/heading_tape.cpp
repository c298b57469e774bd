// The FLIR page's heading tape: ticks every 5 degrees, 4 px per degree, in a window above the
// attitude indicator, with the heading box and its pointer below. The tape has no numerals.
#include "rendering/frame/page.h"

namespace {

constexpr IntPoint kWindow[] = {{153, 50}, {377, 50}, {377, 85}, {153, 85}};

// Two runs of 72 ticks each: the first from -25 degrees at x 155 for heading 0, the second 180
// degrees further on, so that the window has no gap when the heading passes north.
constexpr float kRunStarts[] = {155, 875};
constexpr int kTicksPerRun = 72;
constexpr float kTickSpacing = 20;
constexpr float kPixelsPerDegree = 4;
constexpr float kTickTop = 50;
constexpr float kTickBottom = 60;

constexpr Box kHeadingBox = {230, 67, 50, 20};
constexpr FloatPoint kPointer[] = {{248, 67}, {255, 53}, {262, 67}};
constexpr Box kHeadingText = {238, 68, 52, 18};

void DrawTicks(DisplayCanvas& display, float heading) {
    for (float start : kRunStarts) {
        for (int k = 0; k < kTicksPerRun; ++k) {
            const float x = start + kTickSpacing * k - kPixelsPerDegree * heading;
            display.graphics->DrawLine(display.greenPen1.get(), x, kTickTop, x, kTickBottom);
        }
    }
}

}  // namespace

void DrawHeadingTape(DisplayCanvas& display) {
    const float heading = simValueCache.headingMagneticDeg;
    ClipToPolygon(display, kWindow, [&] { DrawTicks(display, heading); });
    display.graphics->FillRectangle(display.blackBrush.get(), kHeadingBox.ToRectF());
    FillPoints(display, display.greenBrush.get(), kPointer);
    display.graphics->DrawRectangle(display.greenPen1.get(), kHeadingBox.ToRectF());
    DrawValue(display, L"%3.0f", {heading}, 4, display.fontArial18.get(), kHeadingText,
              display.formatNear.get(), display.greenBrush.get());
}
