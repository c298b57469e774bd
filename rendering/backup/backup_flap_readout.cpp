// The backup display's flap readout: the left flap angle up to 40 degrees, stretched by 3.3
// beyond, in a frame labelled FLAP.
#include "rendering/backup/backup_instruments.h"
#include "rendering/frame/page.h"

namespace {

constexpr float kStretchAbove = 40;
constexpr double kStretch = 3.3;

constexpr Box kValueBox = {15, 200, 36, 20};
constexpr Box kFrame = {14, 198, 34, 24};
constexpr Box kLabelBox = {6, 225, 70, 20};

// An angle that is not a number is shown as it is.
float ShownFlapAngle(float angle) {
    if (!(angle > kStretchAbove)) return angle;
    return static_cast<float>((double{angle} - kStretchAbove) * kStretch + kStretchAbove);
}

}  // namespace

void DrawBackupFlapReadout(DisplayCanvas& display) {
    const float shown = ShownFlapAngle(simValueCache.flapsLeftAngleDeg);
    DrawValue(display, L"%2.0f", {shown}, 3, display.fontArial18.get(), kValueBox,
              display.formatCenter.get(), display.whiteBrush.get());
    display.graphics->DrawRectangle(display.whitePen1.get(), kFrame.ToRectF());
    DrawLabel(display, L"FLAP", display.fontArial14.get(), kLabelBox, display.formatNear.get(),
              display.whiteBrush.get());
}
