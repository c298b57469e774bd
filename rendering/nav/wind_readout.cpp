// The wind readout of the NAV page: the magnetic direction the wind blows from and its speed,
// on a framed black box. The direction is not brought into 0..359 (it may read -05 or 365).
#include "rendering/frame/page.h"

namespace {

constexpr Box kFrame{85, 70, 72, 20};
constexpr Box kDirectionBox{85, 70, 80, 18};
constexpr Box kSpeedBox{120, 70, 80, 18};
constexpr const wchar_t* kDirectionFormat = L"%03.0f";
constexpr int kDirectionCapacity = 4;
constexpr const wchar_t* kSpeedFormat = L"/%3.0f";
constexpr int kSpeedCapacity = 6;

}  // namespace

void DrawWindReadout(DisplayCanvas& display) {
    display.graphics->FillRectangle(display.blackBrush.get(), kFrame.ToRectF());
    display.graphics->DrawRectangle(display.greenPen1.get(), kFrame.ToRectF());
    const float direction = simValueCache.windDirectionDeg - simValueCache.magVarDeg;
    DrawValue(display, kDirectionFormat, {direction}, kDirectionCapacity, display.fontArial18.get(),
              kDirectionBox, display.formatNear.get(), display.greenBrush.get());
    DrawValue(display, kSpeedFormat, {simValueCache.windVelocityKt.Get()}, kSpeedCapacity,
              display.fontArial18.get(), kSpeedBox, display.formatNear.get(),
              display.greenBrush.get());
}
