// The radio panel's section of a frame: a clear surface, drawn on only while the avionics bus is
// powered.
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"
#include "rendering/power_gates.h"

void D2DGauge::RenderRadioDisplay() {
    graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    if (!IsAvionicsBusPowered()) return;
    DrawRadioPanel();
}
