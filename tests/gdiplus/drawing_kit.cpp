// Test helpers: drawing kit and pixel probes.
#include "tests/gdiplus/drawing_kit.h"

namespace zel::gdiplus::testing {
namespace {

// Provides the shared test surface and pixel checks. DrawingKit opens a device context and a
// Graphics with anti-aliased text and shapes, source-over compositing and bicubic interpolation,
// and holds the brushes, pens, fonts and formats the tests draw with. CheckArea reads the alpha of
// each pixel in an area and tests it against a Coverage through Shows. Shows accepts any alpha for
// Some, so CheckArea enforces that case after its loop. DifferingPixels counts the positions where
// two surfaces hold different ARGB values.
bool Shows(Coverage coverage, std::uint32_t alpha) {
    switch (coverage) {
        case Coverage::Empty:
            return alpha == 0;
        case Coverage::Full:
            return alpha == 255;
        case Coverage::Half:
            return alpha >= 96 && alpha <= 160;
        case Coverage::Aliased:
            return alpha == 0 || alpha == 255;
        case Coverage::Some:
            break;
    }
    return true;
}

}  // namespace

DrawingKit::DrawingKit(int width, int height) : dc_(CreateDeviceContext(width, height)) {
    InitFonts();
    graphics_ = std::make_unique<Gdiplus::Graphics>(dc_);
    graphics_->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    graphics_->SetCompositingMode(Gdiplus::CompositingModeSourceOver);
    graphics_->SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics_->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // farFormat is the only format changed; nearFormat keeps the default near alignment.
    farFormat.SetAlignment(Gdiplus::StringAlignmentFar);
}

DrawingKit::~DrawingKit() {
    // The Graphics is released before the device context it draws on is deleted.
    graphics_.reset();
    DeleteDeviceContext(dc_);
}

std::string CheckArea(HDC dc, const Area& area) {
    bool any = false;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            // Alpha is the top byte of an ARGB pixel: 0x80FF0000 gives 128.
            const std::uint32_t alpha = Pixel(dc, x, y) >> 24;
            any = any || alpha != 0;
            if (!Shows(area.coverage, alpha)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") has alpha " +
                       std::to_string(alpha);
            }
        }
    }
    // Shows passes every pixel for Some, so the "at least one pixel drawn" rule can only be
    // checked here, after the whole area is read.
    if (area.coverage == Coverage::Some && !any) return "no pixel drawn";
    return {};
}

// Only a's width and height are walked, so b must be at least that large.
int DifferingPixels(HDC a, HDC b) {
    int differing = 0;
    for (int y = 0; y < Height(a); ++y) {
        for (int x = 0; x < Width(a); ++x) differing += Pixel(a, x, y) != Pixel(b, x, y) ? 1 : 0;
    }
    return differing;
}

}  // namespace zel::gdiplus::testing
