// Construction and release of a display object's drawing resources.
#include "module_core/d2dgauge.h"

#include "module_core/drawing_resources.h"

using Gdiplus::Color;

namespace {

struct BrushSpec {
    std::unique_ptr<Gdiplus::SolidBrush> D2DGauge::*field;
    Color color;
};

struct PenSpec {
    std::unique_ptr<Gdiplus::Pen> D2DGauge::*field;
    Color color;
    Gdiplus::REAL width;
};

struct FontSpec {
    std::unique_ptr<Gdiplus::Font> D2DGauge::*field;
    const wchar_t* family;
    Gdiplus::REAL size;
    INT style;
};

// In creation order.
const BrushSpec kBrushes[] = {
    {&D2DGauge::transparentBrush, kTransparent},
    {&D2DGauge::blackBrush, kBlack},
    {&D2DGauge::blueBrush, kBlue},
    {&D2DGauge::navyBrush, kNavy},
    {&D2DGauge::magentaBrush, kMagenta},
    {&D2DGauge::greenBrush, kGreen},
    {&D2DGauge::darkGreenBrush, kDarkGreen},
    {&D2DGauge::violetBrush, kViolet},
    {&D2DGauge::redBrush, kRed},
    {&D2DGauge::whiteBrush, kWhite},
    {&D2DGauge::amberBrush, kAmber},
};

const PenSpec kPens[] = {
    {&D2DGauge::blackPen1, kBlack, 1},   {&D2DGauge::blackPen3, kBlack, 3},
    {&D2DGauge::greenPen1, kGreen, 1},   {&D2DGauge::greenPen2, kGreen, 2},
    {&D2DGauge::greenPen4, kGreen, 4},   {&D2DGauge::greenPen8, kGreen, 8},
    {&D2DGauge::yellowPen1, kYellow, 1}, {&D2DGauge::whitePen1, kWhite, 1},
    {&D2DGauge::whitePen2, kWhite, 2},   {&D2DGauge::whitePen4, kWhite, 4},
    {&D2DGauge::greyPen1, kGrey, 1},     {&D2DGauge::redPen1, kRed, 1},
    {&D2DGauge::redPen4, kRed, 4},       {&D2DGauge::redPen8, kRed, 8},
};

const FontSpec kFonts[] = {
    {&D2DGauge::fontArial26Bold, L"Arial", 26, Gdiplus::FontStyleBold},
    {&D2DGauge::fontArial20Bold, L"Arial", 20, Gdiplus::FontStyleBold},
    {&D2DGauge::fontArial18, L"Arial", 18, Gdiplus::FontStyleRegular},
    {&D2DGauge::fontArial18Bold, L"Arial", 18, Gdiplus::FontStyleBold},
    {&D2DGauge::fontArial16, L"Arial", 16, Gdiplus::FontStyleRegular},
    {&D2DGauge::fontArial14, L"Arial", 14, Gdiplus::FontStyleRegular},
    {&D2DGauge::fontArial12, L"Arial", 12, Gdiplus::FontStyleRegular},
    {&D2DGauge::fontArial10, L"Arial", 10, Gdiplus::FontStyleRegular},
    {&D2DGauge::fontQuartz26, L"Quartz", 26, Gdiplus::FontStyleRegular},
};

}  // namespace

D2DGauge::D2DGauge()
    : scratchPath(std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate)),
      formatNear(std::make_unique<Gdiplus::StringFormat>(0, 0)),
      formatCenter(std::make_unique<Gdiplus::StringFormat>(0, 0)),
      formatFar(std::make_unique<Gdiplus::StringFormat>(0, 0)) {
    for (const auto& brush : kBrushes) {
        this->*brush.field = std::make_unique<Gdiplus::SolidBrush>(brush.color);
    }
    for (const auto& pen : kPens) {
        this->*pen.field = std::make_unique<Gdiplus::Pen>(pen.color, pen.width);
    }
    for (const auto& font : kFonts) {
        this->*font.field = MakePixelFont(font.family, font.size, font.style);
    }
    formatNear->SetAlignment(Gdiplus::StringAlignmentNear);
    formatCenter->SetAlignment(Gdiplus::StringAlignmentCenter);
    formatFar->SetAlignment(Gdiplus::StringAlignmentFar);
}

// Releases brushes, pens and fonts, then the formats, the path, and last the surface. A render
// thread still running (a disconnect without pre-kill) is stopped first: it draws with them.
D2DGauge::~D2DGauge() {
    StopRenderThread();
    for (const auto& brush : kBrushes) (this->*brush.field).reset();
    for (const auto& pen : kPens) (this->*pen.field).reset();
    for (const auto& font : kFonts) (this->*font.field).reset();
    formatNear.reset();
    formatCenter.reset();
    formatFar.reset();
    scratchPath.reset();
    graphics.reset();
}
