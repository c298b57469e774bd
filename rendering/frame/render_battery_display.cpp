// The battery panel's section of a frame: a clear surface, drawn on only while the master
// battery is on.
#include "rendering/frame/page.h"

void RenderBatteryDisplay(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    if (!IsMasterBatteryOn()) return;
    DrawBatteryPanel(display);
}
