// The multi-function display's section of a frame: powered by the avionics bus, dimmed and
// switched off by its own brightness variable, then the page of its screen mode.
#include "module_core/d2dgauge.h"
#include "module_core/drawing_resources.h"
#include "module_core/value_cache.h"
#include "rendering/power_gates.h"

namespace {

// Brightness variable of display 1 to 4.
constexpr CachedFloat SimValueCache::*kBrightness[] = {
    &SimValueCache::pfd1Offnightday,
    &SimValueCache::pfd2Offnightday,
    &SimValueCache::pfd3Offnightday,
    &SimValueCache::pfd4Offnightday,
};

}  // namespace

void D2DGauge::RenderPfdDisplay() {
    if (!IsAvionicsBusPowered()) return;
    const std::int16_t display = displayNumber;
    if (display < 1 || display > 4) return;
    const float brightness = simValueCache.*kBrightness[display - 1];
    SetGreenBrightness(brightness);
    if (!(brightness > 0)) return;
    switch (screenMode) {
        case PFD_PAGE_PFD:
            return DrawPfdPage();
        case PFD_PAGE_NAV:
            return DrawNavPage();
        case PFD_PAGE_FLIR:
            return DrawFlirPage();
        case PFD_PAGE_STAT:
            return DrawPfdStatusPage();
        case PFD_PAGE_SYST:
            return DrawSystemPage();
        default:
            return;
    }
}

// The green brush takes the display's brightness as its alpha; every other colour stays full.
void D2DGauge::SetGreenBrightness(float brightness) {
    const std::uint32_t alpha = BrightnessAlpha(brightness);
    greenBrush->SetColor(Gdiplus::Color(alpha << 24 | (PALETTE_GREEN & 0x00FFFFFFu)));
}
