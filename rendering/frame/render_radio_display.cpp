// The radio panel's section of a frame: a clear surface, drawn on only while the avionics bus is
// powered.
#include "rendering/frame/page.h"

void RenderRadioDisplay(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    if (!IsAvionicsBusPowered()) return;
    DrawRadioPanel(display);
}
