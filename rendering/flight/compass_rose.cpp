// The compass rose: a card of ticks and upright labels that turns with the heading, the
// heading-select marker, the NAV1 course pointer with its deviation bar, the NAV2 bearing pointer
// and the heading box. The PFD shows the upper half of the card through a window above its
// centre; the NAV page shows the whole card about the map's centre.
#include <cmath>
#include <memory>
#include <span>

#include "rendering/frame/page.h"

namespace {

using PenMember = std::unique_ptr<Gdiplus::Pen> DisplayCanvas::*;

constexpr double kRadiansPerDegree = 0.017453292519943295;

struct RoseLayout {
    FloatPoint centre;
    std::span<const IntPoint> window;  // the clip; the card is not clipped without one
    int tickCount;
    float tickStep;       // degrees from one tick to the next
    float tickInner;      // radius where every tick starts
    float evenTickOuter;  // radius where the ticks 0, 2, 4, ... end
    float oddTickOuter;   // radius where the ticks 1, 3, 5, ... end
    PenMember tickPen;
    FloatPoint labelOrigin;  // the labels' top-left corners lie on a circle about it
    float labelRadius;
    int boldLabelsBelow;  // the labels of the compass steps below this one are bold
    Box headingBox;
    FloatPoint headingPointer[3];  // below the heading box, pointing at the card
    Box headingText;
};

constexpr IntPoint kPfdWindow[] = {{112, 325}, {400, 325}, {400, 475}, {112, 475}};

constexpr RoseLayout kPfdRose = {
    .centre = {256, 475},
    .window = kPfdWindow,
    .tickCount = 72,
    .tickStep = 5,
    .tickInner = 100,
    .evenTickOuter = 115,
    .oddTickOuter = 108,
    .tickPen = &DisplayCanvas::greenPen1,
    .labelOrigin = {246, 475},
    .labelRadius = 138,
    .boldLabelsBelow = 0,
    .headingBox = {230, 330, 52, 23},
    .headingPointer = {{248, 353}, {264, 353}, {256, 363}},
    .headingText = {230, 333, 52, 20},
};

constexpr RoseLayout kNavRose = {
    .centre = {256, 271},
    .window = {},
    .tickCount = 36,
    .tickStep = 10,
    .tickInner = 102,
    .evenTickOuter = 115,
    .oddTickOuter = 115,
    .tickPen = &DisplayCanvas::greenPen4,
    .labelOrigin = {246, 262},
    .labelRadius = 128,
    .boldLabelsBelow = 9,  // "N", "3" and "6"
    .headingBox = {233.5f, 125, 45, 20},
    .headingPointer = {{248, 145}, {264, 145}, {256, 155}},
    .headingText = {225, 126, 60, 20},
};

constexpr int kCompassSteps = 36;  // of 10 degrees
constexpr float kDegreesPerStep = 10;
constexpr float kLabelWidth = 45;
constexpr float kLabelHeight = 30;

// The pointers, in the frame turned about the rose's centre; (0, -r) lies at radius r ahead.
constexpr FloatPoint kHeadingSelectMarker[] = {
    {0, -110}, {-9, -122}, {-9, -110}, {9, -110}, {9, -122}};
constexpr IntLine kCourseLines[] = {{{0, -115}, {0, -60}}, {{0, 60}, {0, 95}}};
constexpr FloatPoint kCourseArrowhead[] = {{-9, -79}, {0, -98}, {9, -79}};
constexpr float kDeviationTop = -56;
constexpr float kDeviationBottom = 56;
constexpr Box kBearingBars[] = {{-3, -77, 6, 17}, {-3, 60, 6, 35}};
constexpr IntLine kBearingArrowhead[] = {
    {{0, -104}, {14, -77}}, {{14, -77}, {-14, -77}}, {{0, -104}, {-14, -77}}};
constexpr float kBearingDeviationWidth = 6;
constexpr float kBearingDeviationHalfWidth = kBearingDeviationWidth / 2;

void DrawLines(DisplayCanvas& display, const Gdiplus::Pen* pen, std::span<const IntLine> lines) {
    for (const IntLine& line : lines) {
        display.graphics->DrawLine(pen, line.from.x, line.from.y, line.to.x, line.to.y);
    }
}

void DrawTicks(DisplayCanvas& display, const RoseLayout& rose, float heading) {
    const Gdiplus::Pen* pen = (display.*rose.tickPen).get();
    for (int i = 0; i < rose.tickCount; ++i) {
        const float outer = i % 2 == 0 ? rose.evenTickOuter : rose.oddTickOuter;
        RotateAbout(display, rose.centre.x, rose.centre.y, rose.tickStep * i - heading);
        display.graphics->DrawLine(pen, 0.0f, -rose.tickInner, 0.0f, -outer);
        display.graphics->ResetTransform();
    }
}

// Upright labels whose boxes' top-left corners lie on the label circle, at each label's bearing
// relative to the heading.
void DrawLabels(DisplayCanvas& display, const RoseLayout& rose, float heading) {
    for (int step = 0; step < kCompassSteps; ++step) {
        const wchar_t* label = CompassLabel(step);
        if (label == nullptr) continue;
        const double t = (heading - kDegreesPerStep * step) * kRadiansPerDegree;
        const Box box = {static_cast<float>(rose.labelOrigin.x - rose.labelRadius * std::sin(t)),
                         static_cast<float>(rose.labelOrigin.y - rose.labelRadius * std::cos(t)),
                         kLabelWidth, kLabelHeight};
        const Gdiplus::Font* font =
            step < rose.boldLabelsBelow ? display.fontArial18Bold.get() : display.fontArial18.get();
        DrawLabel(display, label, font, box, display.formatNear.get(), display.greenBrush.get());
    }
}

void DrawHeadingSelectMarker(DisplayCanvas& display, const RoseLayout& rose, float heading) {
    RotateAbout(display, rose.centre.x, rose.centre.y, simValueCache.apHeadingLockDeg - heading);
    FillPoints(display, display.magentaBrush.get(), kHeadingSelectMarker);
    display.graphics->ResetTransform();
}

// The deviation bar stands beside the course line, one pixel per needle unit, without limit.
void DrawCoursePointer(DisplayCanvas& display, const RoseLayout& rose, float heading) {
    RotateAbout(display, rose.centre.x, rose.centre.y, simValueCache.nav1ObsDeg - heading);
    DrawLines(display, display.whitePen2.get(), kCourseLines);
    FillPoints(display, display.whiteBrush.get(), kCourseArrowhead);
    if (simValueCache.hsiCdiNeedleValid != 0) {
        const float deviation = simValueCache.gpsDrivesNav1 != 0 ? simValueCache.hsiCdiNeedleScaled
                                                                 : simValueCache.nav1Cdi;
        display.graphics->DrawLine(display.whitePen2.get(), deviation, kDeviationTop, deviation,
                                   kDeviationBottom);
    }
    display.graphics->ResetTransform();
}

void DrawBearingPointer(DisplayCanvas& display, const RoseLayout& rose, float heading) {
    const Gdiplus::Pen* pen = display.greenPen1.get();
    RotateAbout(display, rose.centre.x, rose.centre.y, simValueCache.nav2ObsDeg - heading);
    for (const Box& bar : kBearingBars) display.graphics->DrawRectangle(pen, bar.ToRectF());
    DrawLines(display, pen, kBearingArrowhead);
    const float deviation = simValueCache.nav2HasNav != 0 ? simValueCache.nav2Cdi.Get() : 0.0f;
    display.graphics->DrawRectangle(pen, deviation - kBearingDeviationHalfWidth, kDeviationTop,
                                    kBearingDeviationWidth, kDeviationBottom - kDeviationTop);
    display.graphics->ResetTransform();
}

void DrawHeadingBox(DisplayCanvas& display, const RoseLayout& rose, float heading) {
    display.graphics->FillRectangle(display.blackBrush.get(), rose.headingBox.ToRectF());
    display.graphics->DrawRectangle(display.greenPen1.get(), rose.headingBox.ToRectF());
    FillPoints(display, display.greenBrush.get(), rose.headingPointer);
    DrawValue(display, L"%3.0f", {heading}, 4, display.fontArial18.get(), rose.headingText,
              display.formatCenter.get(), display.greenBrush.get());
}

}  // namespace

void DrawCompassRose(DisplayCanvas& display, HeadingLayout layout) {
    const RoseLayout& rose = layout == HeadingLayout::Pfd ? kPfdRose : kNavRose;
    const float heading = simValueCache.headingMagneticDeg;
    const auto drawRose = [&] {
        DrawTicks(display, rose, heading);
        DrawLabels(display, rose, heading);
        DrawHeadingSelectMarker(display, rose, heading);
        DrawCoursePointer(display, rose, heading);
        DrawBearingPointer(display, rose, heading);
        DrawHeadingBox(display, rose, heading);
    };
    if (rose.window.empty()) {
        drawRose();
    } else {
        ClipToPolygon(display, rose.window, drawRose);
    }
}
