// The battery panel's section of a frame: a clear surface, drawn on only while the master
// battery is on.
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"
#include "rendering/power_gates.h"

void D2DGauge::RenderBatteryDisplay() {
    graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    if (!IsMasterBatteryOn()) return;
    DrawBatteryPanel();
}
