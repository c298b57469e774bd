// The NAV page of a multi-function display: the own-aircraft symbol with the heading instrument
// of its layout (the whole rose while centred, the large arc while decentred), the wind, the top
// menu, the soft-key labels and the time line. The page is transparent around what it draws
// unless the map is off, which blacks it out.
#include "rendering/frame/page.h"

namespace {

constexpr float kCanvas = 512;

}  // namespace

void DrawNavPage(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    if (simValueCache.terrainWarna == NAV_MAP_OFF) {
        display.graphics->FillRectangle(display.blackBrush.get(), 0.0f, 0.0f, kCanvas, kCanvas);
    }
    DrawOwnshipSymbol(display);
    if (simValueCache.decenterY == 0) {
        DrawCompassRose(display, HeadingLayout::Nav);
    } else {
        DrawCompassArc(display);
    }
    DrawWindReadout(display);
    DrawScreenModeMenu(display, display.screenMode);
    DrawNavSoftKeys(display);
    DrawTimeLine(display, HeadingLayout::Nav);
}
