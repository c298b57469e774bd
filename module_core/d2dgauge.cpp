// Construction and release of a display object's drawing resources.
#include "module_core/d2dgauge.h"

#include "module_core/drawing_resources.h"

namespace {

// One table row: a pointer to the member brush field and the palette entry it is built from, so
// the constructor and destructor can walk the same list.
struct BrushSpec {
    std::unique_ptr<Gdiplus::SolidBrush> D2DGauge::*field;
    PaletteColor color;
};

// Adds the pen width to the brush row's shape; each pen field's trailing digits match it, e.g.
// greenPen8 is PALETTE_GREEN at width 8.
struct PenSpec {
    std::unique_ptr<Gdiplus::Pen> D2DGauge::*field;
    PaletteColor color;
    Gdiplus::REAL width;
};

// A font row whose family, size and style go unchanged to MakePixelFont, so sizes are in pixels
// and fontQuartz26 falls back to generic sans-serif at 26 if Quartz is not installed.
struct FontSpec {
    std::unique_ptr<Gdiplus::Font> D2DGauge::*field;
    const wchar_t* family;
    Gdiplus::REAL size;
    INT style;
};

// In creation order.
const BrushSpec kBrushes[] = {
    {&D2DGauge::transparentBrush, PALETTE_TRANSPARENT},
    {&D2DGauge::blackBrush, PALETTE_BLACK},
    {&D2DGauge::blueBrush, PALETTE_BLUE},
    {&D2DGauge::navyBrush, PALETTE_NAVY},
    {&D2DGauge::magentaBrush, PALETTE_MAGENTA},
    {&D2DGauge::greenBrush, PALETTE_GREEN},
    {&D2DGauge::darkGreenBrush, PALETTE_DARK_GREEN},
    {&D2DGauge::violetBrush, PALETTE_VIOLET},
    {&D2DGauge::redBrush, PALETTE_RED},
    {&D2DGauge::whiteBrush, PALETTE_WHITE},
    {&D2DGauge::amberBrush, PALETTE_AMBER},
};

const PenSpec kPens[] = {
    {&D2DGauge::blackPen1, PALETTE_BLACK, 1},   {&D2DGauge::blackPen3, PALETTE_BLACK, 3},
    {&D2DGauge::greenPen1, PALETTE_GREEN, 1},   {&D2DGauge::greenPen2, PALETTE_GREEN, 2},
    {&D2DGauge::greenPen4, PALETTE_GREEN, 4},   {&D2DGauge::greenPen8, PALETTE_GREEN, 8},
    {&D2DGauge::yellowPen1, PALETTE_YELLOW, 1}, {&D2DGauge::whitePen1, PALETTE_WHITE, 1},
    {&D2DGauge::whitePen2, PALETTE_WHITE, 2},   {&D2DGauge::whitePen4, PALETTE_WHITE, 4},
    {&D2DGauge::greyPen1, PALETTE_GREY, 1},     {&D2DGauge::redPen1, PALETTE_RED, 1},
    {&D2DGauge::redPen4, PALETTE_RED, 4},       {&D2DGauge::redPen8, PALETTE_RED, 8},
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

// Only the path and the three formats are built in the initializer list; every table field starts
// null and is filled in the body, in table order.
D2DGauge::D2DGauge()
    : scratchPath(std::make_unique<Gdiplus::GraphicsPath>(Gdiplus::FillModeAlternate)),
      formatNear(std::make_unique<Gdiplus::StringFormat>(0, 0)),
      formatCenter(std::make_unique<Gdiplus::StringFormat>(0, 0)),
      formatFar(std::make_unique<Gdiplus::StringFormat>(0, 0)) {
    for (const auto& brush : kBrushes) {
        // this->*brush.field names, in this object, the member the row points to, so assigning
        // replaces its null pointer.
        this->*brush.field = std::make_unique<Gdiplus::SolidBrush>(PaletteArgb(brush.color));
    }
    for (const auto& pen : kPens) {
        this->*pen.field = std::make_unique<Gdiplus::Pen>(PaletteArgb(pen.color), pen.width);
    }
    for (const auto& font : kFonts) {
        this->*font.field = MakePixelFont(font.family, font.size, font.style);
    }
    // The three formats were created with flags and language 0, so alignment is the one setting
    // that tells them apart.
    formatNear->SetAlignment(Gdiplus::StringAlignmentNear);
    formatCenter->SetAlignment(Gdiplus::StringAlignmentCenter);
    formatFar->SetAlignment(Gdiplus::StringAlignmentFar);
}

// Releases brushes, pens and fonts, then the formats, the path, and last the surface. A render
// thread still running (a disconnect without pre-kill) is stopped first: it draws with them.
D2DGauge::~D2DGauge() {
    StopRenderThread();
    // Walking the same tables releases every table field here; a field left out of the tables
    // would still go, but only later, through the implicit member destructors.
    for (const auto& brush : kBrushes) (this->*brush.field).reset();
    for (const auto& pen : kPens) (this->*pen.field).reset();
    for (const auto& font : kFonts) (this->*font.field).reset();
    formatNear.reset();
    formatCenter.reset();
    formatFar.reset();
    scratchPath.reset();
    // graphics is null when no post-install made a surface; resetting a null pointer does nothing.
    graphics.reset();
}
