/*
 * Wipes the whole canvas to transparent, then paints a black rectangle of the given width and
 * height from the top-left corner.
 */
#include "rendering/frame/page.h"

void ClearCanvas(DisplayCanvas& display, int width, int height) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    display.graphics->FillRectangle(display.blackBrush.get(), 0, 0, width, height);
}
