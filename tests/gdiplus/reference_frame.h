// The reference frame of the GDI+ stand-in's stress test and benchmark: on 512 x 512, 50 texts,
// 200 lines, 20 arcs, 5 clip regions and 10 rotations, like a busy display page. The resources
// belong to the thread that draws with them.
#pragma once

#include "platform/gdiplus/gdiplus.h"

namespace zel::gdiplus::testing {

constexpr int kReferenceSize = 512;

struct ReferenceResources {
    Gdiplus::SolidBrush black{Gdiplus::Color(255, 0, 0, 0)};
    Gdiplus::SolidBrush green{Gdiplus::Color(196, 64, 255, 64)};
    Gdiplus::SolidBrush white{Gdiplus::Color(255, 255, 255, 255)};
    Gdiplus::Pen greenPen2{Gdiplus::Color(255, 64, 255, 64), 2};
    Gdiplus::Pen whitePen1{Gdiplus::Color(255, 255, 255, 255), 1};
    Gdiplus::Font arial18{L"Arial", 18, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel};
    Gdiplus::Font arial16Bold{L"Arial", 16, Gdiplus::FontStyleBold, Gdiplus::UnitPixel};
    Gdiplus::StringFormat nearFormat{0, 0};
    Gdiplus::StringFormat farFormat{0, 0};
    Gdiplus::GraphicsPath scratchPath{Gdiplus::FillModeAlternate};

    ReferenceResources() { farFormat.SetAlignment(Gdiplus::StringAlignmentFar); }
};

// Draws frame number `frame`; the same frame number always gives the same pixels.
void DrawReferenceFrame(Gdiplus::Graphics& graphics, ReferenceResources& resources, int frame);

}  // namespace zel::gdiplus::testing
