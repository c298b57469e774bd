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
    using Page = void (D2DGauge::*)();
    // By CduScreenMode.
    static constexpr Page kPages[] = {
        &D2DGauge::DrawCduDataPage,  &D2DGauge::DrawCduInopPage, &D2DGauge::DrawCduStatusPage,
        &D2DGauge::DrawCduRadioPage, &D2DGauge::DrawCduInopPage,
    };
    ClearCanvas(kCduWidth, kCduHeight);
    if (!IsAvionicsBusPowered()) return;
    const float brightness = simValueCache.cduOffnightday;
    SetGreenBrightness(brightness);
    if (!(brightness > 0)) return;
    const std::int16_t page = simValueCache.tevCduScreenMode;
    if (page < CDU_PAGE_DATA || page > CDU_PAGE_INOP4) return;
    (this->*kPages[page])();
}
