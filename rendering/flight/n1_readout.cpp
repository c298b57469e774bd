// The engine 1 N1 readout below the airspeed tape: a frame with the N1 in percent on the PFD,
// the frame alone on the FLIR page.
#include "rendering/frame/page.h"

namespace {

constexpr Box kPfdFrame = {85, 340, 55, 23};
constexpr Box kFlirFrame = {85, 410, 55, 23};
constexpr Box kPfdText = {86, 342, 56, 18};
constexpr int kTextCapacity = 5;

}  // namespace

void DrawN1Readout(DisplayCanvas& display, FlightLayout layout) {
    const Box& frame = layout == FlightLayout::Pfd ? kPfdFrame : kFlirFrame;
    display.graphics->DrawRectangle(display.greenPen1.get(), frame.ToRectF());
    if (layout != FlightLayout::Pfd) return;
    DrawValue(display, L"%3.0f%%", {simValueCache.eng1N1Pct}, kTextCapacity,
              display.fontArial18.get(), kPfdText, display.formatFar.get(),
              display.greenBrush.get());
}
