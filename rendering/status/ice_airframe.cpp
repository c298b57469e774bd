// The aircraft of the ICE sub-page, seen from the front: its outline, and every heated part in
// the colour of its heater.
#include "rendering/status/ice_status_parts.h"
#include "rendering/drawing/path_steps.h"

namespace {

// Wings rise from the tips to the fuselage sides at x 287 and 352, which climb to the top arc;
// DrawPathSteps draws each piece here on its own.
constexpr PathStep kWingsAndTop[] = {
    PathLine(197, 160, 287, 170), PathLine(287, 170, 287, 98),  PathArc(287, 40, 65, 76, 180, 180),
    PathLine(352, 98, 352, 170),  PathLine(352, 170, 442, 160),
};
constexpr PathStep kLeftShoulder[] = {PathLine(272, 168, 272, 159),
                                      PathArc(272, 143, 30, 30, 180, 90)};
constexpr PathStep kRightShoulder[] = {PathArc(338, 143, 30, 30, 270, 90),
                                       PathLine(368, 159, 368, 168)};
constexpr PathStep kLowerLeft[] = {PathLine(193, 223, 272, 234), PathLine(287, 234, 287, 305),
                                   PathLine(287, 305, 295, 375)};
constexpr PathStep kLeftInnerCurve[] = {PathArc(272, 275, 30, 30, 90, 90),
                                        PathLine(272, 282, 272, 234)};
constexpr PathStep kLowerRight[] = {PathLine(448, 223, 368, 234), PathLine(353, 234, 353, 305),
                                    PathLine(353, 305, 345, 375)};
constexpr PathStep kRightInnerCurve[] = {PathLine(368, 234, 368, 282),
                                         PathArc(338, 275, 30, 30, 0, 90)};
// An upper half circle starting at 180 and a lower half starting at 0, with midlines 40 apart (165
// and 205); the line at x 150 joins their left ends.
constexpr PathStep kLeftNacelle[] = {PathArc(150, 140, 50, 50, 180, 180),
                                     PathArc(150, 180, 50, 50, 0, 180),
                                     PathLine(150, 205, 150, 165)};
constexpr PathStep kRightNacelle[] = {PathArc(442, 140, 50, 50, 180, 180),
                                      PathArc(442, 180, 50, 50, 0, 180),
                                      PathLine(442, 205, 442, 165)};

// Every outline piece is stroked in green; none depends on a heater.
constexpr std::span<const PathStep> kOutline[] = {
    kWingsAndTop, kLeftShoulder,    kRightShoulder, kLowerLeft,    kLeftInnerCurve,
    kLowerRight,  kRightInnerCurve, kLeftNacelle,   kRightNacelle,
};

// A heated part and the switch of its heater.
struct HeatedOutline {
    std::span<const PathStep> outline;
    CachedFloat SimValueCache::*heater;
};
// Four corners filled by FillJoinedPoints in the heater's colour.
struct HeatedFigure {
    IntPoint corners[4];
    CachedFloat SimValueCache::*heater;
};
struct HeatedBox {
    Box box;
    CachedFloat SimValueCache::*heater;
};

constexpr PathStep kLeftInlet[] = {PathArc(160, 146, 32, 30, 180, 180),
                                   PathLine(192, 170, 160, 170)};
constexpr PathStep kRightInlet[] = {PathArc(450, 146, 32, 30, 180, 180),
                                    PathLine(482, 170, 450, 170)};
// Each inlet fills in its own engine's heater colour.
constexpr HeatedOutline kInlets[] = {
    {kLeftInlet, &SimValueCache::eng1AntiIce},
    {kRightInlet, &SimValueCache::eng2AntiIce},
};

// Filled green by DrawIceAirframe and outlined by DrawIceNose.
constexpr Box kHubs[] = {{160, 186, 30, 30}, {450, 186, 30, 30}};

// Both leading edges, reaching from the fuselage at x 287 and 352 out to 210 and 429, follow
// structuralDeiceSwitch.
constexpr HeatedFigure kLeadingEdges[] = {
    {{{287, 170}, {287, 186}, {210, 178}, {210, 162}}, &SimValueCache::structuralDeiceSwitch},
    {{{352, 170}, {352, 186}, {429, 178}, {429, 162}}, &SimValueCache::structuralDeiceSwitch},
};

// Always green.
constexpr PathStep kTopDome[] = {PathArc(310, 25, 20, 20, 180, 180), PathLine(330, 40, 310, 40)};

// Four heads, all on pitotHeat, so they change colour together.
constexpr HeatedBox kPitotHeads[] = {
    {{296, 61, 13, 13}, &SimValueCache::pitotHeat},
    {{307, 48, 13, 13}, &SimValueCache::pitotHeat},
    {{321, 48, 13, 13}, &SimValueCache::pitotHeat},
    {{332, 61, 13, 13}, &SimValueCache::pitotHeat},
};
constexpr HeatedBox kSideStrips[] = {
    {{278, 91, 9, 28}, &SimValueCache::structuralDeiceSwitch},
    {{352, 91, 9, 28}, &SimValueCache::structuralDeiceSwitch},
};
// Corners run clockwise from top left; the outer bottom corners (290 and 350) splay out past the
// top ones (297 and 343).
constexpr HeatedFigure kWindshield[] = {
    {{{297, 81}, {318, 81}, {318, 100}, {290, 100}}, &SimValueCache::panelAntiIceSwitch},
    {{{322, 81}, {343, 81}, {350, 100}, {322, 100}}, &SimValueCache::panelAntiIceSwitch},
};

// Below the aircraft: a box with end caps.
constexpr IntPoint kSymbolBox[] = {{275, 419}, {275, 401}, {365, 401}, {365, 419}};
// Top and bottom lines, with stubs at y 396 that span each cap's width (237 to 252 and 389 to
// 404).
constexpr IntLine kSymbolLines[] = {
    {{252, 374}, {389, 374}},
    {{252, 419}, {389, 419}},
    {{237, 396}, {252, 396}},
    {{389, 396}, {404, 396}},
};
constexpr Box kSymbolCaps[] = {{237, 369, 15, 56}, {389, 369, 15, 56}};

// Reads the heater's cached value through the member pointer each time it is called, so colours
// follow the switches every frame.
const Gdiplus::Brush* Heater(const DisplayCanvas& display, CachedFloat SimValueCache::*heater) {
    return HeaterBrush(display, simValueCache.*heater);
}

void DrawSymbol(DisplayCanvas& display) {
    const Gdiplus::Pen* pen = display.greenPen1.get();
    DrawJoinedPoints(display, pen, kSymbolBox);
    for (const IntLine& line : kSymbolLines) {
        display.graphics->DrawLine(pen, line.from.x, line.from.y, line.to.x, line.to.y);
    }
    for (const Box& cap : kSymbolCaps) display.graphics->DrawRectangle(pen, cap.ToRectF());
}

}  // namespace

// Any nonzero value counts as on, including negatives such as -1 and NaN, which never compares
// equal to 0.
bool SwitchOn(float switchValue) {
    return switchValue != 0;
}

// Red while the heater's switch is on, green while it is off; both brushes stay owned by the
// display.
const Gdiplus::Brush* HeaterBrush(const DisplayCanvas& display, float switchValue) {
    return SwitchOn(switchValue) ? display.redBrush.get() : display.greenBrush.get();
}

// Outlines are drawn before the heated fills, so an inlet or leading edge covers the green outline
// where they overlap.
void DrawIceAirframe(DisplayCanvas& display) {
    for (std::span<const PathStep> outline : kOutline) {
        DrawPathSteps(display, display.greenPen1.get(), outline);
    }
    for (const HeatedOutline& inlet : kInlets) {
        FillPathSteps(display, Heater(display, inlet.heater), inlet.outline);
    }
    for (const Box& hub : kHubs) {
        display.graphics->FillEllipse(display.greenBrush.get(), hub.ToRectF());
    }
    for (const HeatedFigure& edge : kLeadingEdges) {
        FillJoinedPoints(display, Heater(display, edge.heater), edge.corners);
    }
}

// Draws the nose details apart from DrawIceAirframe: the hubs that are filled there are only
// outlined here, and the pitot heads, side strips and windshield panes take their heater colours.
void DrawIceNose(DisplayCanvas& display) {
    for (const Box& hub : kHubs) {
        display.graphics->DrawEllipse(display.greenPen1.get(), hub.ToRectF());
    }
    FillPathSteps(display, display.greenBrush.get(), kTopDome);
    for (const HeatedBox& head : kPitotHeads) {
        display.graphics->FillEllipse(Heater(display, head.heater), head.box.ToRectF());
    }
    for (const HeatedBox& strip : kSideStrips) {
        display.graphics->FillRectangle(Heater(display, strip.heater), strip.box.ToRectF());
    }
    for (const HeatedFigure& pane : kWindshield) {
        FillJoinedPoints(display, Heater(display, pane.heater), pane.corners);
    }
    DrawSymbol(display);
}
