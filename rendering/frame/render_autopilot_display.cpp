// The autopilot panel's section of a frame: the black backgrounds of its five windows, which
// stay when the master battery is off, then the panel.
#include "rendering/frame/page.h"

namespace {

constexpr Box kWindows[] = {
    {0, 0, 65, 28}, {91, 0, 65, 28}, {182, 0, 65, 28}, {255, 0, 88, 28}, {351, 0, 88, 28},
};

}  // namespace

void RenderAutopilotDisplay(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    for (const Box& window : kWindows) {
        display.graphics->FillRectangle(display.blackBrush.get(), window.ToRectF());
    }
    if (!IsMasterBatteryOn()) return;
    DrawAutopilotPanel(display);
}
