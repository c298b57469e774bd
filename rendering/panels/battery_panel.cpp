// The battery panel: the battery voltage in its frame, and LO in the frame below it while the
// voltage is below 23.2 volts (a voltage that is not a number is not low).
#include "rendering/frame/page.h"

namespace {

constexpr float kLowBelow = 23.2f;  // volts; exactly 23.2 is not low

constexpr Box kDcLabelBox = {34, 10, 32, 16};
constexpr Box kVoltsLabelBox = {20, 65, 80, 16};
constexpr Box kVoltageBox = {24, 24, 100, 20};
constexpr Box kLowLabelBox = {32, 47, 43, 20};
constexpr Box kFrames[] = {{20, 25, 53, 20}, {20, 48, 53, 17}};

}  // namespace

void DrawBatteryPanel(DisplayCanvas& display) {
    const float volts = simValueCache.batteryVoltage;
    const Gdiplus::StringFormat* nearFormat = display.formatNear.get();
    const Gdiplus::Brush* green = display.greenBrush.get();
    DrawLabel(display, L"DC", display.fontArial14.get(), kDcLabelBox, nearFormat, green);
    DrawLabel(display, L"VOLTS", display.fontArial14.get(), kVoltsLabelBox, nearFormat, green);
    DrawValue(display, L"%2.1f", {volts}, 5, display.fontArial20Bold.get(), kVoltageBox, nearFormat,
              green);
    if (volts < kLowBelow) {
        DrawLabel(display, L"LO", display.fontArial18Bold.get(), kLowLabelBox, nearFormat, green);
    }
    for (const Box& frame : kFrames) {
        display.graphics->DrawRectangle(display.greenPen1.get(), frame.ToRectF());
    }
}
