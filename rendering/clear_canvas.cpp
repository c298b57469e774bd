/*
 * Clears the canvas to transparent, then paints black over width by height from the origin.
 */
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"

void D2DGauge::ClearCanvas(int width, int height) {
    graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    graphics->FillRectangle(blackBrush.get(), 0, 0, width, height);
}
