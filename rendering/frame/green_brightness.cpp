// The display's brightness on its green brush.
#include "rendering/frame/page.h"

void SetGreenBrightness(DisplayCanvas& display, float brightness) {
    const std::uint32_t alpha = BrightnessAlpha(brightness);
    display.greenBrush->SetColor(Gdiplus::Color(alpha << 24 | (PALETTE_GREEN & 0x00FFFFFFu)));
}
