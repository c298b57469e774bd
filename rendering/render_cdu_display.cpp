// The control and display unit's section of a frame: its wider canvas, powered by the avionics
// bus, dimmed and switched off by its brightness variable, then the page of TEVCDU_SCREEN_MODE.
#include "module_core/d2dgauge.h"
#include "module_core/value_cache.h"
#include "rendering/power_gates.h"

namespace {

constexpr int kCduWidth = 708;
constexpr int kCduHeight = 512;

}  // namespace

void D2DGauge::RenderCduDisplay() {
    ClearCanvas(kCduWidth, kCduHeight);
    if (!IsAvionicsBusPowered()) return;
    const float brightness = simValueCache.cduOffnightday;
    SetGreenBrightness(brightness);
    if (!(brightness > 0)) return;
    switch (simValueCache.tevCduScreenMode) {
        case CDU_PAGE_DATA:
            return DrawCduDataPage();
        case CDU_PAGE_INOP1:
        case CDU_PAGE_INOP4:
            return DrawCduInopPage();
        case CDU_PAGE_STAT:
            return DrawCduStatusPage();
        case CDU_PAGE_RADIO:
            return DrawCduRadioPage();
        default:
            return;
    }
}
