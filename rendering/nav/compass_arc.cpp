// The decentred heading arc of the NAV page: the upper part of a large card about (256, 450)
// turned by the heading, seen through a window, with the NAV1 course pointer; over it, unclipped,
// the heading box with its pointer, the heading-select marker and the heading readout.
#include <cmath>

#include "rendering/frame/page.h"

namespace {

constexpr float kCx = 256;
constexpr float kCy = 450;

// The window 70..442 x 110..470.
constexpr IntPoint kWindow[] = {{70, 110}, {442, 110}, {442, 470}, {70, 470}};

// The card: a tick every 10 degrees (long) and one at every 5-degree point between (short).
constexpr float kSteps = 36;
constexpr float kDegreesPerStep = 10;
constexpr float kHalfStep = 5;
constexpr IntLine kLongTick{{0, -270}, {0, -300}};
constexpr IntLine kShortTick{{0, -270}, {0, -290}};

// A label's box has its top-left corner on this circle about (kLabelX, kCy).
constexpr float kLabelX = 246;
constexpr float kLabelRadius = 325;
constexpr float kLabelWidth = 45;
constexpr float kLabelHeight = 30;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The scale arc: radius 250 about (256, 484), 40 degrees either side of the top.
constexpr Box kScaleArc{6, 234, 500, 500};
constexpr float kScaleArcStart = 230;
constexpr float kScaleArcSweep = 80;

// The NAV1 course pointer, in its turned frame.
constexpr IntLine kCourseAhead{{0, -225}, {0, -270}};
constexpr IntLine kCourseBehind{{0, 225}, {0, 270}};
constexpr Box kCourseTail{-4, 225, 8, 30};
constexpr FloatPoint kCourseHead[] = {{-18, -240}, {0, -270}, {18, -240}};
constexpr const wchar_t* kCourseMark = L"V";
constexpr Box kCourseMarkBox{-8, -258, 22, 20};

// The heading box and the pointer under it, its point on the top of the tick ring.
constexpr Box kHeadingBox{230, 110, 50, 25};
constexpr FloatPoint kHeadingPointer[] = {{245, 135}, {267, 135}, {256, 150}};
constexpr Box kHeadingText{235, 112, 80, 20};
constexpr const wchar_t* kHeadingFormat = L"%3.0f";
constexpr int kHeadingCapacity = 4;

// The heading-select marker: a block between radius 300 and 315 with a V notch opening outward.
constexpr FloatPoint kHeadingBug[] = {{-11, -315}, {0, -300}, {11, -315}, {11, -300}, {-11, -300}};

void DrawLine(DisplayCanvas& display, const Gdiplus::Pen* pen, const IntLine& line) {
    display.graphics->DrawLine(pen, line.from.x, line.from.y, line.to.x, line.to.y);
}

// A green 4 px tick with a white core, `angle` degrees clockwise from the top.
void DrawTick(DisplayCanvas& display, float angle, const IntLine& tick) {
    RotateAbout(display, kCx, kCy, angle);
    DrawLine(display, display.greenPen4.get(), tick);
    DrawLine(display, display.whitePen1.get(), tick);
    display.graphics->ResetTransform();
}

// Upright, its box's corner at the label's bearing relative to the heading (in radians, rounded
// to single precision); every third step has a label.
void DrawCardLabel(DisplayCanvas& display, float heading, float step) {
    const wchar_t* label = CompassLabel(static_cast<int>(step));
    if (label == nullptr) return;
    const double t = static_cast<float>((heading - kDegreesPerStep * step) * kRadiansPerDegree);
    const Box box{static_cast<float>(kLabelX - kLabelRadius * std::sin(t)),
                  static_cast<float>(kCy - kLabelRadius * std::cos(t)), kLabelWidth, kLabelHeight};
    DrawLabel(display, label, display.fontArial26Bold.get(), box, display.formatNear.get(),
              display.greenBrush.get());
}

void DrawCard(DisplayCanvas& display, float heading) {
    for (float step = 0; step < kSteps; step += 1) {
        DrawTick(display, kDegreesPerStep * step - heading, kLongTick);
        DrawTick(display, kDegreesPerStep * step - (heading + kHalfStep), kShortTick);
        DrawCardLabel(display, heading, step);
    }
}

void DrawCoursePointer(DisplayCanvas& display, float heading) {
    RotateAbout(display, kCx, kCy, simValueCache.nav1ObsDeg - heading);
    DrawLine(display, display.whitePen4.get(), kCourseAhead);
    DrawLine(display, display.whitePen4.get(), kCourseBehind);
    display.graphics->FillRectangle(display.whiteBrush.get(), kCourseTail.ToRectF());
    FillPoints(display, display.whiteBrush.get(), kCourseHead);
    DrawLabel(display, kCourseMark, display.fontArial18Bold.get(), kCourseMarkBox,
              display.formatNear.get(), display.blackBrush.get());
    display.graphics->ResetTransform();
}

void DrawHeadingBox(DisplayCanvas& display) {
    display.graphics->FillRectangle(display.blackBrush.get(), kHeadingBox.ToRectF());
    display.graphics->DrawRectangle(display.greenPen2.get(), kHeadingBox.ToRectF());
    FillPoints(display, display.greenBrush.get(), kHeadingPointer);
}

void DrawHeadingBug(DisplayCanvas& display, float heading) {
    RotateAbout(display, kCx, kCy, simValueCache.apHeadingLockDeg - heading);
    FillPoints(display, display.magentaBrush.get(), kHeadingBug);
    display.graphics->ResetTransform();
}

}  // namespace

void DrawCompassArc(DisplayCanvas& display) {
    const float heading = simValueCache.headingMagneticDeg;
    ClipToPolygon(display, kWindow, [&] {
        DrawCard(display, heading);
        display.graphics->DrawArc(display.greenPen2.get(), kScaleArc.ToRectF(), kScaleArcStart,
                                  kScaleArcSweep);
        DrawCoursePointer(display, heading);
    });
    DrawHeadingBox(display);
    DrawHeadingBug(display, heading);
    DrawValue(display, kHeadingFormat, {heading}, kHeadingCapacity, display.fontArial20Bold.get(),
              kHeadingText, display.formatNear.get(), display.greenBrush.get());
}
