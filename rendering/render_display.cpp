// The frame of every display: the canvas is cleared and blacked out before the display's pages.
#include "module_core/d2dgauge.h"

void D2DGauge::RenderDisplay() {
    graphics->Clear(Gdiplus::Color(0, 0, 0, 0));
    graphics->FillRectangle(blackBrush.get(), 0, 0, 512, 512);
}
