// The FUEL sub-page of the status pages: usable fuel and the two fuel flows at the top, the
// tanks as gauges that fill with their quantity (coloured by their low-fuel limits), and the
// feed manifold with its crossfeed, connecting lines and refuel point. One picture in two
// layouts: the multi-function display's and the control and display unit's.
#include <iterator>

#include "rendering/frame/page.h"
#include "rendering/drawing/path_steps.h"

namespace {

constexpr int kTankCount = 7;

// What a tank shows, in both layouts: its quantity in pounds, the level mask's full height and
// pixels per pound, and the colour of fill, outline and number.
struct TankRule {
    CachedFloat SimValueCache::*quantity;
    float full;
    float pixelsPerPound;  // single precision, as the mask height is computed
    PaletteColor (*colour)(float quantity);
};

PaletteColor AuxOrTipColour(float q) {
    return QuantityColor(q, 100, 200);
}
PaletteColor MainColour(float q) {
    return QuantityColor(q, 158, 316);
}
PaletteColor ExternalColour(float) {
    return PALETTE_GREEN;
}

// Drawing order: left aux, left main, right aux, right main, right tip, external 1 and 2. The
// gauges show full from 2000 lb (aux), about 3174 lb (main), 2038 lb (tip), 1442 lb (external).
constexpr TankRule kTankRules[kTankCount] = {
    {&SimValueCache::fuelLeftAuxLbs, 40, 0.02f, AuxOrTipColour},
    {&SimValueCache::fuelLeftMainLbs, 106, 0.0334f, MainColour},
    {&SimValueCache::fuelRightAuxLbs, 40, 0.02f, AuxOrTipColour},
    {&SimValueCache::fuelRightMainLbs, 106, 0.0334f, MainColour},
    {&SimValueCache::fuelRightTipLbs, 76, 0.0373f, AuxOrTipColour},
    {&SimValueCache::fuelExternal1Lbs, 45, 0.0312f, ExternalColour},
    {&SimValueCache::fuelExternal2Lbs, 45, 0.0312f, ExternalColour},
};
constexpr int kLeftTanks = 2;  // drawn before the probe texts and the right flow frame

// Where a tank is drawn: its outline, the top left and width of its level mask, the black box
// under its number and the number's box.
struct TankShape {
    RoundedBox outline;
    float maskX;
    float maskY;
    float maskWidth;
    Box numberBox;
    Box valueBox;
};

struct FuelLayout {
    Box title;
    Box total;
    Box flow1;
    Box flow2;
    std::unique_ptr<Gdiplus::Font> DisplayCanvas::*probeFont;
    Box probe;
    Box probeExtended;
    RoundedBox leftFlowFrame;
    RoundedBox rightFlowFrame;
    TankShape tanks[kTankCount];
    RoundedBox spareOutline;
    Box crossfeed;
    IntPoint manifold[8];
    IntLine connections[11];
    IntPoint refuelPoint[3];
};

constexpr RoundedEdge L = RoundedEdge::Left;

constexpr FuelLayout kPfdLayout = {
    {145, 46, 200, 36},
    {190, 70, 70, 22},
    {25, 75, 80, 22},
    {375, 75, 80, 22},
    &DisplayCanvas::fontArial16,
    {270, 92, 100, 16},
    {270, 110, 150, 16},
    {15, 55, 76, 119, 16, L, 113, 64},
    {365, 55, 426, 119, 16, L, 113, 64},
    {
        {{70, 128, 165, 167, 10, L, 162, 136}, 70, 128, 95, {89, 138, 55, 22}, {85, 138, 70, 28}},
        {{50, 204, 136, 310, 16, L, 302, 216}, 50, 204, 86, {66, 245, 56, 22}, {62, 245, 70, 22}},
        {{280, 128, 375, 167, 10, L, 162, 136},
         280,
         128,
         95,
         {301, 138, 55, 22},
         {297, 138, 70, 22}},
        {{315, 204, 401, 310, 16, L, 302, 216},
         315,
         204,
         86,
         {329, 245, 55, 22},
         {325, 245, 70, 22}},
        {{315, 335, 401, 411, 16, L, 403, 343},
         315,
         334,
         86,
         {332, 360, 55, 22},
         {328, 360, 70, 22}},
        {{185, 204, 261, 249, 16, L, 241, 216},
         185,
         204,
         76,
         {196, 215, 55, 22},
         {192, 215, 70, 22}},
        {{185, 270, 261, 315, 16, L, 307, 278},
         185,
         270,
         76,
         {196, 283, 55, 22},
         {192, 283, 70, 22}},
    },
    {185, 338, 261, 386, 16, L, 378, 346},
    {200, 163, 45, 33},
    {{45, 120}, {45, 181}, {165, 181}, {165, 410}, {285, 410}, {285, 181}, {398, 181}, {398, 120}},
    {
        {{120, 168}, {120, 180}},
        {{335, 168}, {335, 180}},
        {{245, 181}, {285, 181}},
        {{165, 181}, {200, 181}},
        {{165, 228}, {185, 228}},
        {{135, 258}, {165, 258}},
        {{285, 258}, {315, 258}},
        {{165, 295}, {185, 295}},
        {{165, 363}, {185, 363}},
        {{285, 363}, {315, 363}},
        {{285, 396}, {285, 431}},
    },
    {{270, 431}, {300, 431}, {285, 448}},
};

constexpr FuelLayout kCduLayout = {
    {287, 46, 200, 36},
    {325, 70, 70, 28},
    {95, 55, 80, 28},
    {575, 55, 80, 28},
    &DisplayCanvas::fontArial18,
    {450, 68, 100, 18},
    {450, 88, 150, 18},
    {87, 35, 149, 99, 16, L, 93, 44},
    {566, 35, 628, 99, 16, L, 93, 44},
    {
        {{176, 108, 310, 147, 10, L, 142, 116},
         176,
         108,
         135,
         {210, 118, 55, 22},
         {207, 118, 70, 22}},
        {{200, 184, 283, 290, 16, L, 282, 196},
         200,
         183,
         84,
         {215, 225, 55, 22},
         {212, 225, 70, 28}},
        {{413, 108, 547, 147, 10, L, 142, 116},
         413,
         108,
         134,
         {455, 118, 55, 22},
         {452, 118, 70, 22}},
        {{436, 184, 519, 290, 16, L, 282, 196},
         436,
         184,
         83,
         {451, 225, 55, 22},
         {448, 225, 70, 28}},
        {{436, 315, 519, 391, 16, L, 383, 323},
         436,
         315,
         83,
         {451, 340, 55, 22},
         {448, 340, 70, 28}},
        {{320, 184, 396, 229, 16, L, 221, 196},
         320,
         184,
         76,
         {330, 195, 55, 22},
         {325, 195, 70, 28}},
        {{320, 250, 396, 295, 16, L, 287, 258},
         320,
         250,
         76,
         {330, 260, 55, 22},
         {325, 260, 70, 28}},
    },
    {320, 318, 396, 366, 16, L, 358, 326},
    {335, 143, 45, 33},
    {{122, 100},
     {122, 161},
     {303, 161},
     {303, 376},
     {417, 376},
     {417, 161},
     {595, 161},
     {595, 100}},
    {
        {{240, 148}, {240, 160}},
        {{485, 148}, {485, 160}},
        {{303, 161}, {336, 161}},
        {{379, 161}, {417, 161}},
        {{396, 208}, {417, 208}},
        {{283, 238}, {303, 238}},
        {{417, 238}, {435, 238}},
        {{303, 275}, {319, 275}},
        {{303, 343}, {319, 343}},
        {{417, 343}, {436, 343}},
        {{417, 376}, {417, 411}},
    },
    {{402, 411}, {432, 411}, {417, 428}},
};

constexpr const wchar_t* kPoundsFormat = L"%5.0f";
constexpr int kPoundsCapacity = 6;
constexpr const wchar_t* kFlowFormat = L"%3.0f";
constexpr int kFlowCapacity = 4;

void DrawPounds(DisplayCanvas& display, float pounds, const Box& box, const Gdiplus::Brush* brush) {
    DrawValue(display, kPoundsFormat, {pounds}, kPoundsCapacity, display.fontArial20Bold.get(), box,
              display.formatNear.get(), brush);
}

void DrawHeadTexts(DisplayCanvas& display, const FuelLayout& layout) {
    const Gdiplus::Font* font = display.fontArial20Bold.get();
    const Gdiplus::StringFormat* nearFormat = display.formatNear.get();
    const Gdiplus::Brush* green = display.greenBrush.get();
    DrawLabel(display, L"USABLE FUEL", font, layout.title, nearFormat, green);
    DrawPounds(display, simValueCache.fuelTotalLbs, layout.total, green);
    DrawValue(display, kFlowFormat, {simValueCache.eng1FuelFlowPph.Get()}, kFlowCapacity, font,
              layout.flow1, nearFormat, green);
    DrawValue(display, kFlowFormat, {simValueCache.eng2FuelFlowPph.Get()}, kFlowCapacity, font,
              layout.flow2, nearFormat, green);
}

// The tank coloured whole, blacked out from the top down to its level, outlined, and its number.
void DrawTankGauge(DisplayCanvas& display, const TankShape& shape, const TankRule& rule) {
    const float q = simValueCache.*rule.quantity;
    const PaletteColor colour = rule.colour(q);
    Gdiplus::Graphics& g = *display.graphics;
    RoundedBoxPath(display, shape.outline);
    g.FillPath(RuleBrush(display, colour), display.scratchPath.get());
    display.scratchPath->Reset();
    const float maskHeight = rule.full - q * rule.pixelsPerPound;
    if (maskHeight > 0) {
        g.FillRectangle(display.blackBrush.get(),
                        Gdiplus::RectF(shape.maskX, shape.maskY, shape.maskWidth, maskHeight));
    }
    RoundedBoxPath(display, shape.outline);
    g.DrawPath(RulePen(display, colour), display.scratchPath.get());
    display.scratchPath->Reset();
    g.FillRectangle(display.blackBrush.get(), shape.numberBox.ToRectF());
    DrawPounds(display, q, shape.valueBox, RuleBrush(display, colour));
}

void DrawTanks(DisplayCanvas& display, const FuelLayout& layout, int from, int to) {
    for (int i = from; i < to; ++i) DrawTankGauge(display, layout.tanks[i], kTankRules[i]);
}

void DrawProbeExtended(DisplayCanvas& display, const FuelLayout& layout) {
    if (simValueCache.probeAirRefuel != PROBE_EXTEND) return;
    const Gdiplus::Font* font = (display.*layout.probeFont).get();
    DrawLabel(display, L"PROBE", font, layout.probe, display.formatNear.get(),
              display.greenBrush.get());
    DrawLabel(display, L"EXTENDED", font, layout.probeExtended, display.formatNear.get(),
              display.greenBrush.get());
}

// The manifold, the crossfeed, the connecting lines and the refuel point.
void DrawPlumbing(DisplayCanvas& display, const FuelLayout& layout) {
    const Gdiplus::Pen* pen = display.greenPen1.get();
    display.graphics->DrawEllipse(pen, layout.crossfeed.ToRectF());
    DrawJoinedPoints(display, pen, layout.manifold);
    for (const IntLine& line : layout.connections) {
        display.graphics->DrawLine(pen, line.from.x, line.from.y, line.to.x, line.to.y);
    }
    const IntPoint* p = layout.refuelPoint;
    const IntPoint triangle[] = {p[0], p[1], p[2], p[0]};
    DrawJoinedPoints(display, pen, triangle);
}

}  // namespace

void DrawFuelStatus(DisplayCanvas& display, StatusLayout layout) {
    const FuelLayout& fuel = layout == StatusLayout::Pfd ? kPfdLayout : kCduLayout;
    DrawHeadTexts(display, fuel);
    DrawRoundedBox(display, display.greenPen1.get(), fuel.leftFlowFrame);
    DrawTanks(display, fuel, 0, kLeftTanks);
    DrawProbeExtended(display, fuel);
    DrawRoundedBox(display, display.greenPen1.get(), fuel.rightFlowFrame);
    DrawTanks(display, fuel, kLeftTanks, kTankCount);
    DrawRoundedBox(display, display.greenPen1.get(), fuel.spareOutline);
    DrawPlumbing(display, fuel);
}
