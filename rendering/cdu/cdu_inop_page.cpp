// The inoperative page of the control and display unit, shown for its pages without content.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

namespace {

constexpr Box kInopBox = {350, 256, 70, 50};

}  // namespace

void DrawCduInopPage(DisplayCanvas& display) {
    ClearCanvas(display, kCduSurface.width, kCduSurface.height);
    DrawLabel(display, L"INOP", display.fontArial18.get(), kInopBox, display.formatNear.get(),
              display.greenBrush.get());
}
