// Test helpers: a device context with a Graphics in the modules' quality settings, the colours,
// pens and fonts the tests draw with, and pixel probes over areas of the surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gdiplus/control_gdiplus.h"
#include "platform/gdiplus/gdiplus.h"

namespace zel::gdiplus::testing {

// A surface that the calling thread draws on; released with the kit.
class DrawingKit {
  public:
    DrawingKit(int width, int height);
    ~DrawingKit();
    DrawingKit(const DrawingKit&) = delete;
    DrawingKit& operator=(const DrawingKit&) = delete;

    HDC dc() const { return dc_; }
    Gdiplus::Graphics& graphics() { return *graphics_; }

    Gdiplus::SolidBrush white{Gdiplus::Color(255, 255, 255, 255)};
    Gdiplus::SolidBrush green{Gdiplus::Color(255, 64, 255, 64)};
    Gdiplus::Pen whitePen1{Gdiplus::Color(255, 255, 255, 255), 1};
    Gdiplus::Pen greenPen3{Gdiplus::Color(255, 64, 255, 64), 3};
    Gdiplus::Font arial16{L"Arial", 16, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    Gdiplus::Font arial18{L"Arial", 18, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    Gdiplus::Font quartz26{L"Quartz", 26, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    Gdiplus::Font sans26{Gdiplus::FontFamily::GenericSansSerif(), 26, Gdiplus::FontStyleRegular,
                         Gdiplus::UnitPixel};
    Gdiplus::Font arial26{L"Arial", 26, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    Gdiplus::StringFormat nearFormat{0, 0};
    Gdiplus::StringFormat farFormat{0, 0};

  private:
    HDC dc_;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
};

// What an area of the surface must show, by pixel alpha.
enum class Coverage {
    Empty,    // every pixel transparent
    Full,     // every pixel opaque
    Half,     // every pixel about half covered (alpha 96 to 160)
    Some,     // at least one pixel not transparent
    Aliased,  // every pixel either transparent or opaque
};

struct Area {
    int x, y, width, height;
    Coverage coverage;
};

// Empty when the area shows the coverage; otherwise what it shows instead.
std::string CheckArea(HDC dc, const Area& area);

// Number of pixels that differ between two surfaces of the same size.
int DifferingPixels(HDC a, HDC b);

}  // namespace zel::gdiplus::testing
