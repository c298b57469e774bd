// The frame of every display: the canvas is cleared and blacked out, then the section of the
// display's kind applies its gates and draws its page. Nothing is drawn after the section.
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"

void D2DGauge::RenderDisplay() {
    using Section = void (D2DGauge::*)();
    // By gaugeKind 1 to 6.
    static constexpr Section kSections[] = {
        &D2DGauge::RenderPfdDisplay,     &D2DGauge::RenderCduDisplay,
        &D2DGauge::RenderBackupDisplay,  &D2DGauge::RenderRadioDisplay,
        &D2DGauge::RenderBatteryDisplay, &D2DGauge::RenderAutopilotDisplay,
    };
    graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    graphics->FillRectangle(blackBrush.get(), 0, 0, 512, 512);
    if (gaugeKind < GAUGE_KIND_PFD || gaugeKind > GAUGE_KIND_AUTOPILOT) return;
    (this->*kSections[gaugeKind - GAUGE_KIND_PFD])();
}
