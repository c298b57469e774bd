// The frame of every display: the canvas is cleared and blacked out, then the section of the
// display's kind applies its gates and draws its page. Nothing is drawn after the section.
#include "rendering/frame/page.h"

namespace {

// Every frame starts from a black square of the multi-function displays' size.
constexpr int kPrologueSquare = 512;

}  // namespace

void RenderDisplay(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    display.graphics->FillRectangle(display.blackBrush.get(), 0, 0, kPrologueSquare,
                                    kPrologueSquare);
    switch (display.gaugeKind) {
        case GAUGE_KIND_PFD:
            return RenderPfdDisplay(display);
        case GAUGE_KIND_CDU:
            return RenderCduDisplay(display);
        case GAUGE_KIND_BACKUP:
            return RenderBackupDisplay(display);
        case GAUGE_KIND_RADIO:
            return RenderRadioDisplay(display);
        case GAUGE_KIND_BATRE:
            return RenderBatteryDisplay(display);
        case GAUGE_KIND_AUTOPILOT:
            return RenderAutopilotDisplay(display);
        default:
            return;
    }
}
