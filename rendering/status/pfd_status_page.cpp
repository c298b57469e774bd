// The STAT page of a multi-function display: the sub-page of its status selector with the status
// menu over it, and the screen-mode menu on top. A selector outside the sub-pages shows the
// black canvas and the screen-mode menu only.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

void DrawPfdStatusPage(DisplayCanvas& display) {
    ClearCanvas(display, kPfdSurface.width, kPfdSurface.height);
    const std::int16_t statusMode = display.statusMode;
    if (const StatusSubPage subPage = StatusSubPageOf(statusMode)) {
        subPage(display, StatusLayout::Pfd);
        DrawStatusModeMenu(display, statusMode);
    }
    DrawScreenModeMenu(display, display.screenMode);
}
