// The radio page of the control and display unit: the scratchpad line with the radio,
// altimeter and transponder lines, the caution lines and the engine block.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

void DrawCduRadioPage(DisplayCanvas& display) {
    ClearCanvas(display, kCduSurface.width, kCduSurface.height);
    DrawCduRadioLines(display);
    DrawCduCautionLines(display);
    DrawCduEngineData(display);
}
