// The radio page of the control and display unit: the scratchpad line with the radio,
// altimeter and transponder lines, the caution lines and the engine block.
#include "rendering/page.h"
#include "rendering/surface_sizes.h"

void DrawCduRadioPage(DisplayCanvas& display) {
    ClearCanvas(display, kCduSurface.width, kCduSurface.height);
    DrawCduRadioLines(display);
    DrawCduCautionLines(display);
    DrawCduEngineData(display);
}
