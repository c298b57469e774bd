// The SYST page of a multi-function display: the layer of its system selector, then the top
// menu. A selector of neither layer leaves the frame's black canvas under the menu.
#include "rendering/frame/page.h"

void DrawSystemPage(DisplayCanvas& display) {
    switch (display.systemMode) {
        case SYSTEM_LAYER_OPERATOR:
            DrawOperatorLayer(display);
            break;
        case SYSTEM_LAYER_MAINT:
            DrawMaintenanceLayer(display);
            break;
        default:
            break;
    }
    DrawScreenModeMenu(display, display.screenMode);
}
