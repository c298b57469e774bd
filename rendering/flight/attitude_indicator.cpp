// The attitude indicator: sky and ground with the pitch ladder and horizon marks in a frame that
// turns with the bank and moves with the pitch, the bank pointer, the fixed aircraft symbol, the
// flight path marker and the flight-director bars, all inside a dome-topped window. The FLIR
// layout lies 70 px lower and leaves out sky and ground.
#include <cmath>

#include "rendering/drawing/canvas_members.h"
#include "rendering/frame/page.h"

namespace {

struct AttitudeLayout {
    FloatPoint centre;
    IntPoint window[6];
    IntArc dome;  // the top of the circle of radius 150 about the centre
    bool skyAndGround;
    float symbolBaseY;
    float hsiPitchBarTop;  // moves up for a positive needle
    float navPitchBarTop;  // moves down for a positive needle
    float hsiLateralBarTop;
    float nav1LateralBarTop;
    float nav2LateralBarTop;
};

constexpr AttitudeLayout kPfdAttitude = {
    .centre = {256, 190},
    .window = {{130, 111}, {130, 267}, {160, 300}, {352, 300}, {382, 267}, {382, 111}},
    .dome = {106, 40, 300, 300, 212, 116},
    .skyAndGround = true,
    .symbolBaseY = 190,
    .hsiPitchBarTop = 188,
    .navPitchBarTop = 188,
    .hsiLateralBarTop = 84,
    .nav1LateralBarTop = 84,
    .nav2LateralBarTop = 84,
};

constexpr AttitudeLayout kFlirAttitude = {
    .centre = {256, 260},
    .window = {{130, 181}, {130, 337}, {160, 370}, {352, 370}, {382, 337}, {382, 181}},
    .dome = {106, 110, 300, 300, 212, 116},
    .skyAndGround = false,
    .symbolBaseY = 260,
    .hsiPitchBarTop = 260,
    .navPitchBarTop = 260,
    .hsiLateralBarTop = 84,
    .nav1LateralBarTop = 150,
    .nav2LateralBarTop = 84,
};

constexpr float kPixelsPerPitchDegree = 7;

// In the pitch frame: the horizon is Y = 0, the sky reaches 630 px above it, the ground 930 px
// below.
constexpr Box kSky = {-256, -630, 512, 930};
constexpr Box kGround = {-256, 0, 512, 930};

struct FrameLine {
    PenMember pen;
    FloatPoint from;
    FloatPoint to;
};

// The rungs of 5 and 10 degrees up and down at i = 0; rung i lies 70 i px further out.
constexpr int kRungPairs = 9;
constexpr float kRungSpacing = 70;

constexpr FrameLine kUpRungs[] = {
    {&DisplayCanvas::whitePen2, {26, -35}, {-26, -35}},
    {&DisplayCanvas::whitePen4, {41, -70}, {-41, -70}},
    {&DisplayCanvas::whitePen4, {41, -70}, {41, -60}},
    {&DisplayCanvas::whitePen4, {-41, -70}, {-41, -60}},
};

constexpr FrameLine kDownRungs[] = {
    {&DisplayCanvas::whitePen2, {26, 35}, {21, 35}},
    {&DisplayCanvas::whitePen2, {18, 35}, {8, 35}},
    {&DisplayCanvas::whitePen2, {5, 35}, {-5, 35}},
    {&DisplayCanvas::whitePen2, {-8, 35}, {-18, 35}},
    {&DisplayCanvas::whitePen2, {-21, 35}, {-26, 35}},
    {&DisplayCanvas::whitePen4, {41, 70}, {31, 70}},
    {&DisplayCanvas::whitePen4, {24, 70}, {3, 70}},
    {&DisplayCanvas::whitePen4, {-3, 70}, {-24, 70}},
    {&DisplayCanvas::whitePen4, {-31, 70}, {-41, 70}},
    {&DisplayCanvas::whitePen4, {41, 70}, {41, 60}},
    {&DisplayCanvas::whitePen4, {-41, 70}, {-41, 60}},
};

// On the horizon and below it; left and right are not exact mirror images.
constexpr FrameLine kHorizonMarks[] = {
    {&DisplayCanvas::whitePen2, {110, -1}, {45, -1}},
    {&DisplayCanvas::whitePen2, {-43, -1}, {-108, -1}},
    {&DisplayCanvas::whitePen2, {23, 5}, {88, 30}},
    {&DisplayCanvas::whitePen2, {-21, 5}, {-86, 30}},
    {&DisplayCanvas::whitePen2, {18, 20}, {68, 90}},
    {&DisplayCanvas::whitePen2, {-16, 20}, {-66, 90}},
};

// In the bank frame, turned about the centre but not moved by the pitch.
constexpr FloatPoint kBankPointer[] = {{-11, -130}, {0, -147}, {11, -130}};

// x on the canvas, y below the layout's symbol base line.
constexpr FrameLine kAircraftSymbol[] = {
    {&DisplayCanvas::whitePen4, {218, 0}, {239, 0}},
    {&DisplayCanvas::whitePen4, {238, 0}, {249, 12}},
    {&DisplayCanvas::whitePen4, {247, 12}, {257, 0}},
    {&DisplayCanvas::whitePen4, {255, 0}, {265, 12}},
    {&DisplayCanvas::whitePen4, {263, 12}, {274, 0}},
    {&DisplayCanvas::whitePen4, {273, 0}, {294, 0}},
};

// About the flight path marker's centre; its angles are 1 px per degree.
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr Box kMarkerCircle = {-8, -8, 16, 16};
constexpr FrameLine kMarkerLines[] = {
    {&DisplayCanvas::whitePen2, {0, -18}, {0, -8}},
    {&DisplayCanvas::whitePen2, {-18, 0}, {-8, 0}},
    {&DisplayCanvas::whitePen2, {8, 0}, {18, 0}},
};

constexpr float kPitchBarLow = -108;
constexpr float kPitchBarHigh = 106;
constexpr float kLateralBarLimit = 120;
constexpr float kPitchBarLeft = 150;
constexpr float kBarLength = 212;
constexpr float kLateralBarLeft = 255;
constexpr float kBarWidth = 4;

void DrawLine(DisplayCanvas& display, const FrameLine& line, float dy) {
    display.graphics->DrawLine((display.*line.pen).get(), line.from.x, line.from.y + dy, line.to.x,
                               line.to.y + dy);
}

void DrawPitchFrame(DisplayCanvas& display, const AttitudeLayout& layout) {
    const FloatPoint c = layout.centre;
    RotateAbout(display, c.x, c.y, simValueCache.attitudeBankDeg);
    display.graphics->TranslateTransform(0.0f,
                                         -kPixelsPerPitchDegree * simValueCache.attitudePitchDeg);
    if (layout.skyAndGround) {
        display.graphics->FillRectangle(display.blueBrush.get(), kSky.ToRectF());
        display.graphics->FillRectangle(display.blackBrush.get(), kGround.ToRectF());
    }
    for (int i = 0; i < kRungPairs; ++i) {
        const float out = kRungSpacing * static_cast<float>(i);
        for (const FrameLine& line : kUpRungs) DrawLine(display, line, -out);
        for (const FrameLine& line : kDownRungs) DrawLine(display, line, out);
    }
    for (const FrameLine& line : kHorizonMarks) DrawLine(display, line, 0);
    display.graphics->ResetTransform();
}

void DrawBankPointer(DisplayCanvas& display, const AttitudeLayout& layout) {
    RotateAbout(display, layout.centre.x, layout.centre.y, simValueCache.attitudeBankDeg);
    FillPoints(display, display.whiteBrush.get(), kBankPointer);
    display.graphics->ResetTransform();
}

void DrawFlightPathMarker(DisplayCanvas& display, const AttitudeLayout& layout) {
    const double vx = simValueCache.velocityBodyXFps;
    const double vy = simValueCache.velocityBodyYFps;
    const double vz = simValueCache.velocityBodyZFps;
    const double dx = std::atan2(vx, vz) / kRadiansPerDegree;
    const double dy = std::atan2(vy, vz) / kRadiansPerDegree;
    display.graphics->TranslateTransform(static_cast<float>(layout.centre.x + dx),
                                         static_cast<float>(layout.centre.y - dy));
    display.graphics->DrawEllipse(display.whitePen2.get(), kMarkerCircle.ToRectF());
    for (const FrameLine& line : kMarkerLines) DrawLine(display, line, 0);
    display.graphics->ResetTransform();
}

void FillPitchBar(DisplayCanvas& display, float top) {
    display.graphics->FillRectangle(display.magentaBrush.get(), kPitchBarLeft, top, kBarLength,
                                    kBarWidth);
}

void FillLateralBar(DisplayCanvas& display, float needle, float top) {
    const float v = ClampNeedle(needle, -kLateralBarLimit, kLateralBarLimit);
    display.graphics->FillRectangle(display.magentaBrush.get(), kLateralBarLeft + v, top, kBarWidth,
                                    kBarLength);
}

void DrawNavBars(DisplayCanvas& display, const AttitudeLayout& layout, bool hasGlideSlope,
                 float gsi, bool hasLocalizer, float cdi, float lateralTop) {
    if (hasGlideSlope) {
        FillPitchBar(display,
                     layout.navPitchBarTop + ClampNeedle(gsi, kPitchBarLow, kPitchBarHigh));
    }
    if (hasLocalizer) FillLateralBar(display, cdi, lateralTop);
}

// The GPS drives the HSI needles; otherwise each NAV receiver shows what it receives, NAV2
// over NAV1.
void DrawFlightDirector(DisplayCanvas& display, const AttitudeLayout& layout) {
    if (!(simValueCache.apFlightDirectorActive > 0)) return;
    const SimValueCache& c = simValueCache;
    if (c.gpsDrivesNav1 != 0) {
        FillPitchBar(display, layout.hsiPitchBarTop -
                                  ClampNeedle(c.hsiGsiNeedle, kPitchBarLow, kPitchBarHigh));
        FillLateralBar(display, c.hsiCdiNeedleScaled, layout.hsiLateralBarTop);
        return;
    }
    DrawNavBars(display, layout, c.nav1HasGlideSlope != 0, c.nav1Gsi, c.nav1HasLocalizer != 0,
                c.nav1Cdi, layout.nav1LateralBarTop);
    DrawNavBars(display, layout, c.nav2HasGlideSlope != 0, c.nav2Gsi, c.nav2HasLocalizer != 0,
                c.nav2Cdi, layout.nav2LateralBarTop);
}

}  // namespace

void DrawAttitudeIndicator(DisplayCanvas& display, FlightLayout layout) {
    const AttitudeLayout& attitude = layout == FlightLayout::Pfd ? kPfdAttitude : kFlirAttitude;
    ClipToPolygonAndArc(display, attitude.window, attitude.dome, [&] {
        DrawPitchFrame(display, attitude);
        DrawBankPointer(display, attitude);
        for (const FrameLine& line : kAircraftSymbol) DrawLine(display, line, attitude.symbolBaseY);
        DrawFlightPathMarker(display, attitude);
        DrawFlightDirector(display, attitude);
    });
}
