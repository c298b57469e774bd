// The frame of every display: the canvas is cleared and blacked out, then the section of the
// display's kind applies its gates and draws its page. Nothing is drawn after the section.
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"

void D2DGauge::RenderDisplay() {
    graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    graphics->FillRectangle(blackBrush.get(), 0, 0, 512, 512);
    switch (gaugeKind) {
        case GAUGE_KIND_PFD:
            return RenderPfdDisplay();
        case GAUGE_KIND_CDU:
            return RenderCduDisplay();
        case GAUGE_KIND_BACKUP:
            return RenderBackupDisplay();
        case GAUGE_KIND_RADIO:
            return RenderRadioDisplay();
        case GAUGE_KIND_BATRE:
            return RenderBatteryDisplay();
        case GAUGE_KIND_AUTOPILOT:
            return RenderAutopilotDisplay();
        default:
            return;
    }
}
