// The drawing half of a display object: its surface, its drawing resources, its text buffers and
// the selectors of what it shows. The pages of rendering/ draw with it and with nothing else of
// the display object.
//
// Threads: the panel thread constructs and destroys it and writes the selectors as their comments
// say; the display's render thread is the only user of the surface and the drawing resources
// while it runs.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "module_core/canvas/page_selectors.h"
#include "platform/os.h"

class DisplayCanvas {
  public:
    DisplayCanvas();
    ~DisplayCanvas();
    DisplayCanvas(const DisplayCanvas&) = delete;
    DisplayCanvas& operator=(const DisplayCanvas&) = delete;

    std::unique_ptr<Gdiplus::Graphics> graphics;

    std::unique_ptr<Gdiplus::SolidBrush> transparentBrush;
    std::unique_ptr<Gdiplus::SolidBrush> blackBrush;
    std::unique_ptr<Gdiplus::SolidBrush> blueBrush;
    std::unique_ptr<Gdiplus::SolidBrush> navyBrush;
    std::unique_ptr<Gdiplus::SolidBrush> greenBrush;
    std::unique_ptr<Gdiplus::SolidBrush> darkGreenBrush;
    std::unique_ptr<Gdiplus::SolidBrush> violetBrush;
    std::unique_ptr<Gdiplus::SolidBrush> magentaBrush;
    std::unique_ptr<Gdiplus::SolidBrush> redBrush;
    std::unique_ptr<Gdiplus::SolidBrush> whiteBrush;
    std::unique_ptr<Gdiplus::SolidBrush> amberBrush;

    std::unique_ptr<Gdiplus::Font> fontArial26Bold;
    std::unique_ptr<Gdiplus::Font> fontArial20Bold;
    std::unique_ptr<Gdiplus::Font> fontArial18;
    std::unique_ptr<Gdiplus::Font> fontArial18Bold;
    std::unique_ptr<Gdiplus::Font> fontArial16;
    std::unique_ptr<Gdiplus::Font> fontArial14;
    std::unique_ptr<Gdiplus::Font> fontArial12;
    std::unique_ptr<Gdiplus::Font> fontArial10;
    std::unique_ptr<Gdiplus::Font> fontQuartz26;

    std::unique_ptr<Gdiplus::Pen> blackPen1;
    std::unique_ptr<Gdiplus::Pen> blackPen3;
    std::unique_ptr<Gdiplus::Pen> greenPen1;
    std::unique_ptr<Gdiplus::Pen> greenPen2;
    std::unique_ptr<Gdiplus::Pen> greenPen4;
    std::unique_ptr<Gdiplus::Pen> greenPen8;
    std::unique_ptr<Gdiplus::Pen> yellowPen1;
    std::unique_ptr<Gdiplus::Pen> redPen1;
    std::unique_ptr<Gdiplus::Pen> redPen4;
    std::unique_ptr<Gdiplus::Pen> redPen8;
    std::unique_ptr<Gdiplus::Pen> whitePen1;
    std::unique_ptr<Gdiplus::Pen> whitePen2;
    std::unique_ptr<Gdiplus::Pen> whitePen4;
    std::unique_ptr<Gdiplus::Pen> greyPen1;

    std::unique_ptr<Gdiplus::GraphicsPath> scratchPath;
    std::unique_ptr<Gdiplus::StringFormat> formatNear;
    std::unique_ptr<Gdiplus::StringFormat> formatCenter;
    std::unique_ptr<Gdiplus::StringFormat> formatFar;

    wchar_t textBuffer[255];
    wchar_t textBuffer2[256];

    // Decimal value of the gauge's parameter. Written by the panel thread at every pre-draw (the
    // same value each time), read by the render thread.
    std::atomic<std::int16_t> displayNumber{0};

    // Page selectors. Written by the panel thread only while no frame is being drawn; read by the
    // render thread only while it draws one, so a frame never sees them change.
    std::int16_t screenMode = PFD_PAGE_PFD;
    std::int16_t statusMode = STATUS_PAGE_FUEL;
    std::int16_t systemMode = SYSTEM_LAYER_OPERATOR;

    // Set once by the display class's constructor.
    std::int32_t gaugeKind = GAUGE_KIND_NONE;
};
