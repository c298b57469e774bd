// Construction and release of a display object's drawing resources.
#include "module_core/canvas/display_canvas.h"

#include "module_core/canvas/drawing_resources.h"

namespace {

// These member pointers let one loop create and release every brush. A brush member without a row
// here stays null.
struct BrushSpec {
    std::unique_ptr<Gdiplus::SolidBrush> DisplayCanvas::*field;
    PaletteColor color;
};

struct PenSpec {
    std::unique_ptr<Gdiplus::Pen> DisplayCanvas::*field;
    PaletteColor color;
    // The width in the Pen's default units; the digit in each pen's name matches it.
    Gdiplus::REAL width;
};

struct FontSpec {
    std::unique_ptr<Gdiplus::Font> DisplayCanvas::*field;
    const wchar_t* family;
    // The size is in pixels, because MakePixelFont uses UnitPixel.
    Gdiplus::REAL size;
    INT style;
};

// In creation order.
const BrushSpec kBrushes[] = {
    {&DisplayCanvas::transparentBrush, PALETTE_TRANSPARENT},
    {&DisplayCanvas::blackBrush, PALETTE_BLACK},
    {&DisplayCanvas::blueBrush, PALETTE_BLUE},
    {&DisplayCanvas::navyBrush, PALETTE_NAVY},
    {&DisplayCanvas::magentaBrush, PALETTE_MAGENTA},
    {&DisplayCanvas::greenBrush, PALETTE_GREEN},
    {&DisplayCanvas::darkGreenBrush, PALETTE_DARK_GREEN},
    {&DisplayCanvas::violetBrush, PALETTE_VIOLET},
    {&DisplayCanvas::redBrush, PALETTE_RED},
    {&DisplayCanvas::whiteBrush, PALETTE_WHITE},
    {&DisplayCanvas::amberBrush, PALETTE_AMBER},
};

const PenSpec kPens[] = {
    {&DisplayCanvas::blackPen1, PALETTE_BLACK, 1},   {&DisplayCanvas::blackPen3, PALETTE_BLACK, 3},
    {&DisplayCanvas::greenPen1, PALETTE_GREEN, 1},   {&DisplayCanvas::greenPen2, PALETTE_GREEN, 2},
    {&DisplayCanvas::greenPen4, PALETTE_GREEN, 4},   {&DisplayCanvas::greenPen8, PALETTE_GREEN, 8},
    {&DisplayCanvas::yellowPen1, PALETTE_YELLOW, 1}, {&DisplayCanvas::whitePen1, PALETTE_WHITE, 1},
    {&DisplayCanvas::whitePen2, PALETTE_WHITE, 2},   {&DisplayCanvas::whitePen4, PALETTE_WHITE, 4},
    {&DisplayCanvas::greyPen1, PALETTE_GREY, 1},     {&DisplayCanvas::redPen1, PALETTE_RED, 1},
    {&DisplayCanvas::redPen4, PALETTE_RED, 4},       {&DisplayCanvas::redPen8, PALETTE_RED, 8},
};

// A family that is not installed, for example Quartz, falls back inside MakePixelFont, so each
// font field is filled.
const FontSpec kFonts[] = {
    {&DisplayCanvas::fontArial26Bold, L"Arial", 26, Gdiplus::FontStyleBold},
    {&DisplayCanvas::fontArial20Bold, L"Arial", 20, Gdiplus::FontStyleBold},
    {&DisplayCanvas::fontArial18, L"Arial", 18, Gdiplus::FontStyleRegular},
    {&DisplayCanvas::fontArial18Bold, L"Arial", 18, Gdiplus::FontStyleBold},
    {&DisplayCanvas::fontArial16, L"Arial", 16, Gdiplus::FontStyleRegular},
    {&DisplayCanvas::fontArial14, L"Arial", 14, Gdiplus::FontStyleRegular},
    {&DisplayCanvas::fontArial12, L"Arial", 12, Gdiplus::FontStyleRegular},
    {&DisplayCanvas::fontArial10, L"Arial", 10, Gdiplus::FontStyleRegular},
    {&DisplayCanvas::fontQuartz26, L"Quartz", 26, Gdiplus::FontStyleRegular},
};

}  // namespace

// The path and the three formats are made in the initializer list. graphics is not created here
// and stays null until it is assigned.
DisplayCanvas::DisplayCanvas()
    : scratchPath(std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate)),
      formatNear(std::make_unique<Gdiplus::StringFormat>(0, 0)),
      formatCenter(std::make_unique<Gdiplus::StringFormat>(0, 0)),
      formatFar(std::make_unique<Gdiplus::StringFormat>(0, 0)) {
    for (const auto& brush : kBrushes) {
        // this->*brush.field selects the member named in the row; PaletteArgb turns the palette
        // entry into a GDI+ colour.
        this->*brush.field = std::make_unique<Gdiplus::SolidBrush>(PaletteArgb(brush.color));
    }
    for (const auto& pen : kPens) {
        this->*pen.field = std::make_unique<Gdiplus::Pen>(PaletteArgb(pen.color), pen.width);
    }
    for (const auto& font : kFonts) {
        this->*font.field = MakePixelFont(font.family, font.size, font.style);
    }
    // The three formats differ only in horizontal alignment: near, center and far.
    formatNear->SetAlignment(Gdiplus::StringAlignmentNear);
    formatCenter->SetAlignment(Gdiplus::StringAlignmentCenter);
    formatFar->SetAlignment(Gdiplus::StringAlignmentFar);
}

// Releases brushes, pens and fonts, then the formats, the path, and last the surface.
DisplayCanvas::~DisplayCanvas() {
    // These resets fix the release order, so the unique_ptr members' own destructors find nothing
    // left to free.
    for (const auto& brush : kBrushes) (this->*brush.field).reset();
    for (const auto& pen : kPens) (this->*pen.field).reset();
    for (const auto& font : kFonts) (this->*font.field).reset();
    formatNear.reset();
    formatCenter.reset();
    formatFar.reset();
    scratchPath.reset();
    // The surface goes last, after every resource created for drawing on it.
    graphics.reset();
}
