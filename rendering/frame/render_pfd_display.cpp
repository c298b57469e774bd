// The multi-function display's section of a frame: powered by the avionics bus, dimmed and
// switched off by its own brightness variable, then the page of its screen mode.
#include "rendering/frame/page.h"

namespace {

// Brightness variable of display 1 to 4.
constexpr CachedFloat SimValueCache::*kBrightness[] = {
    &SimValueCache::pfd1Offnightday,
    &SimValueCache::pfd2Offnightday,
    &SimValueCache::pfd3Offnightday,
    &SimValueCache::pfd4Offnightday,
};

}  // namespace

void RenderPfdDisplay(DisplayCanvas& display) {
    if (!IsAvionicsBusPowered()) return;
    const std::int16_t number = display.displayNumber;
    if (number < 1 || number > 4) return;
    const float brightness = simValueCache.*kBrightness[number - 1];
    SetGreenBrightness(display, brightness);
    if (!(brightness > 0)) return;
    switch (display.screenMode) {
        case PFD_PAGE_PFD:
            return DrawPfdPage(display);
        case PFD_PAGE_NAV:
            return DrawNavPage(display);
        case PFD_PAGE_FLIR:
            return DrawFlirPage(display);
        case PFD_PAGE_STAT:
            return DrawPfdStatusPage(display);
        case PFD_PAGE_SYST:
            return DrawSystemPage(display);
        default:
            return;
    }
}
