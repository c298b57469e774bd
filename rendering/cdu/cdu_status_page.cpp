// The STAT page of the control and display unit: the sub-page of CDU_STATUS_MODE with the unit's
// status menu. The FUEL sub-page comes with the refuel menu; nothing of the two lies under the
// status menu, which is drawn first there and last on the other sub-pages. A selector outside
// the sub-pages leaves the black canvas alone; the unit has no screen-mode menu.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

void DrawCduStatusPage(DisplayCanvas& display) {
    ClearCanvas(display, kCduSurface.width, kCduSurface.height);
    const std::int16_t statusMode = simValueCache.cduStatusMode;
    const StatusSubPage subPage = StatusSubPageOf(statusMode);
    if (subPage == nullptr) return;
    if (statusMode == STATUS_PAGE_FUEL) {
        DrawCduStatusModeMenu(display, statusMode);
        DrawRefuelMenu(display);
        DrawFuelStatus(display, StatusLayout::Cdu);
        return;
    }
    subPage(display, StatusLayout::Cdu);
    DrawCduStatusModeMenu(display, statusMode);
}
