// The backup display's nacelle dial: a quarter scale from the horizontal (0) to the vertical
// (90), the angle as a number, and a pointer about the dial's pivot, turned up by the angle.
#include "rendering/backup/backup_instruments.h"
#include "rendering/frame/page.h"

namespace {

// The scale: a line to the pivot, then an arc, as one open figure.
constexpr IntLine kBaseLine = {{45, 65}, {15, 65}};
constexpr Box kScaleArc = {-23, 38, 69, 66};
constexpr float kScaleArcStart = 270;
constexpr float kScaleArcSweep = 80;

constexpr IntLine kScaleMarks[] = {
    {{60, 65}, {70, 65}},
    {{15, 12}, {15, 22}},
    {{53, 44}, {61, 39}},
    {{8, 22}, {7, 12}},
};

constexpr Box kValueBox = {5, 46, 40, 20};

// The pointer's tip, in the frame turned about the pivot: at angle 0 it points right.
constexpr IntPoint kPivot = {15, 65};
constexpr IntPoint kPointer[] = {{33, -5}, {45, 0}, {33, 5}};

void DrawScale(DisplayCanvas& display) {
    Gdiplus::GraphicsPath& path = *display.scratchPath;
    path.AddLine(kBaseLine.from.x, kBaseLine.from.y, kBaseLine.to.x, kBaseLine.to.y);
    path.AddArc(kScaleArc.ToRectF(), kScaleArcStart, kScaleArcSweep);
    display.graphics->DrawPath(display.whitePen1.get(), &path);
    path.Reset();
    for (const IntLine& mark : kScaleMarks) {
        display.graphics->DrawLine(display.whitePen1.get(), mark.from.x, mark.from.y, mark.to.x,
                                   mark.to.y);
    }
}

void DrawPointer(DisplayCanvas& display, float angle) {
    Gdiplus::Point tip[std::size(kPointer)];
    for (std::size_t i = 0; i < std::size(kPointer); ++i) {
        tip[i] = Gdiplus::Point(kPointer[i].x, kPointer[i].y);
    }
    // Screen angles turn clockwise: the nacelle angle turns the pointer up.
    RotateAbout(display, kPivot.x, kPivot.y, -angle);
    display.graphics->FillPolygon(display.whiteBrush.get(), tip, static_cast<INT>(std::size(tip)));
    display.graphics->ResetTransform();
}

}  // namespace

void DrawBackupNacelleDial(DisplayCanvas& display) {
    const float angle = simValueCache.nacellesRotation;
    DrawScale(display);
    DrawValue(display, L"%3.0f", {angle}, 4, display.fontArial18.get(), kValueBox,
              display.formatCenter.get(), display.whiteBrush.get());
    DrawPointer(display, angle);
}
