// The nacelle angle indicator: a quarter dial from 0 (nacelles horizontal, pointing right) to
// 100 degrees, the green band of the nacelle angles the airspeed allows between red ends, the
// readout and the pointer. Nacelle angles turn counter-clockwise on the screen.
#include "rendering/frame/page.h"

namespace {

struct NacelleLayout {
    FloatPoint centre;
    bool background;  // a black pie under the dial
    Box backgroundBox;
    Box arcBoxes[2];
    Box bandBox;
    Box readout;
};

constexpr NacelleLayout kPfdNacelle = {
    .centre = {55, 95},
    .background = false,
    .backgroundBox = {},
    .arcBoxes = {{10, 50, 90, 90}, {18, 57, 75, 75}},
    .bandBox = {10, 53, 87, 85},
    .readout = {48, 77, 40, 20},
};

constexpr NacelleLayout kFlirNacelle = {
    .centre = {85, 130},
    .background = true,
    .backgroundBox = {28, 77, 109, 111},
    .arcBoxes = {{40, 85, 90, 90}, {48, 92, 75, 75}},
    .bandBox = {40, 88, 87, 85},
    .readout = {78, 112, 40, 20},
};

// The dial spans the screen angles 260 to 360: nacelle angles 100 down to 0.
constexpr float kDialStart = 260;
constexpr float kDialSweep = 100;

constexpr float kLimitLineAngles[] = {-10, 90};  // turns of the 100 and 0 degree lines
constexpr float kLimitLineLength = 50;

// One transform turned further before each tick: nacelle angles 30, 60, 75 and 90.
constexpr float kTickTurns[] = {-30, -30, -15, -15};
constexpr float kTickInner = 45;
constexpr float kTickOuter = 50;

constexpr float kBandShownAbove = 1;  // degrees of nacelle angle
constexpr float kRedEndSweep = 5;

constexpr FloatPoint kPointer[] = {{25, -5}, {38, 0}, {25, 5}};

void DrawDial(DisplayCanvas& display, const NacelleLayout& nacelle) {
    const Gdiplus::Pen* pen = display.greenPen1.get();
    const FloatPoint n = nacelle.centre;
    for (float angle : kLimitLineAngles) {
        RotateAbout(display, n.x, n.y, angle);
        display.graphics->DrawLine(pen, 0.0f, 0.0f, 0.0f, -kLimitLineLength);
        display.graphics->ResetTransform();
    }
    display.graphics->TranslateTransform(n.x, n.y);
    for (float turn : kTickTurns) {
        display.graphics->RotateTransform(turn);
        display.graphics->DrawLine(pen, kTickInner, 0.0f, kTickOuter, 0.0f);
    }
    display.graphics->ResetTransform();
    for (const Box& arc : nacelle.arcBoxes) {
        display.graphics->DrawArc(pen, arc.ToRectF(), kDialStart, kDialSweep);
    }
}

// Green from the lower to the upper limit, with a red end of 5 degrees beyond each.
void DrawBand(DisplayCanvas& display, const Box& box) {
    const float lower = simValueCache.lowerAirspeedLimit;
    const float upper = simValueCache.upperAirspeedLimit;
    const Gdiplus::RectF rect = box.ToRectF();
    display.graphics->DrawArc(display.greenPen8.get(), rect, -lower, -(upper - lower));
    display.graphics->DrawArc(display.redPen8.get(), rect, -lower, kRedEndSweep);
    display.graphics->DrawArc(display.redPen8.get(), rect, -upper, -kRedEndSweep);
}

}  // namespace

void DrawNacelleIndicator(DisplayCanvas& display, FlightLayout layout) {
    const NacelleLayout& nacelle = layout == FlightLayout::Pfd ? kPfdNacelle : kFlirNacelle;
    const float angle = simValueCache.nacellesRotation;
    if (nacelle.background) {
        display.graphics->FillPie(display.blackBrush.get(), nacelle.backgroundBox.ToRectF(),
                                  kDialStart, kDialSweep);
    }
    DrawDial(display, nacelle);
    if (angle > kBandShownAbove) DrawBand(display, nacelle.bandBox);
    DrawValue(display, L"%3.0f", {angle}, 4, display.fontArial18.get(), nacelle.readout,
              display.formatNear.get(), display.greenBrush.get());
    RotateAbout(display, nacelle.centre.x, nacelle.centre.y, -angle);
    FillPoints(display, display.greenBrush.get(), kPointer);
    display.graphics->ResetTransform();
}
