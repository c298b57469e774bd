// The control and display unit's section of a frame: its wider canvas, powered by the avionics
// bus, dimmed and switched off by its brightness variable, then the page of TEVCDU_SCREEN_MODE.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

namespace {

constexpr int kCduWidth = kCduSurface.width;
constexpr int kCduHeight = kCduSurface.height;

}  // namespace

void RenderCduDisplay(DisplayCanvas& display) {
    ClearCanvas(display, kCduWidth, kCduHeight);
    if (!IsAvionicsBusPowered()) return;
    const float brightness = simValueCache.cduOffnightday;
    SetGreenBrightness(display, brightness);
    if (!(brightness > 0)) return;
    switch (simValueCache.tevCduScreenMode) {
        case CDU_PAGE_DATA:
            return DrawCduDataPage(display);
        case CDU_PAGE_INOP1:
        case CDU_PAGE_INOP4:
            return DrawCduInopPage(display);
        case CDU_PAGE_STAT:
            return DrawCduStatusPage(display);
        case CDU_PAGE_RADIO:
            return DrawCduRadioPage(display);
        default:
            return;
    }
}
