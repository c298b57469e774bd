// The backup display's section of a frame: its black panel, powered by the master battery alone.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

void RenderBackupDisplay(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    display.graphics->FillRectangle(display.blackBrush.get(), 0, 0, kBackupSurface.width,
                                    kBackupSurface.height);
    if (!IsMasterBatteryOn()) return;
    DrawBackupDisplay(display);
}
