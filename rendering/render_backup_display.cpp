// The backup display's section of a frame: its black panel, powered by the master battery alone.
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"
#include "rendering/power_gates.h"

void D2DGauge::RenderBackupDisplay() {
    graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    graphics->FillRectangle(blackBrush.get(), 0, 0, 316, 246);
    if (!IsMasterBatteryOn()) return;
    DrawBackupDisplay();
}
