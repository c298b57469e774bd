/*
 * Draws the eleven rows of a digit drum, each moved down by frac times the drum's scale, so the
 * whole column rolls with the readout's remainder.
 */
#include "rendering/frame/page.h"

namespace {

constexpr int kRows = 11;  // ten digits and the first one again above the last
constexpr int kDigits = 10;

}  // namespace

void DrawRollingDigits(DisplayCanvas& display, const RollingDigits& drum, float frac,
                       const Gdiplus::Font* font, const Gdiplus::StringFormat* format,
                       const Gdiplus::Brush* brush) {
    for (int k = 0; k < kRows; ++k) {
        // Example: base 182, rowHeight 18, scale 18 and frac 0.5 put row 1 at 182 - 18 + 9 = 173.
        const float top = drum.base - static_cast<float>(k) * drum.rowHeight + frac * drum.scale;
        // k % 10 makes row 10 show the same value as row 0.
        DrawValue(display, drum.format, {drum.valueStep * (k % kDigits)}, kWholeText, font,
                  {drum.x, top, drum.width, drum.height}, format, brush);
    }
}
