// The UTC time line along the bottom edge: on the NAV page on a black strip of its own, which
// covers whatever the page drew below it.
#include "rendering/frame/page.h"

namespace {

struct TimeLineLayout {
    bool blackStrip;
};

constexpr TimeLineLayout kPfdTimeLine = {.blackStrip = false};
constexpr TimeLineLayout kNavTimeLine = {.blackStrip = true};

constexpr Box kStrip = {0, 480, 512, 32};
constexpr Box kTimeText = {320, 485, 156, 20};

}  // namespace

void DrawTimeLine(DisplayCanvas& display, HeadingLayout layout) {
    const TimeLineLayout& timeLine = layout == HeadingLayout::Pfd ? kPfdTimeLine : kNavTimeLine;
    if (timeLine.blackStrip) {
        display.graphics->FillRectangle(display.blackBrush.get(), kStrip.ToRectF());
    }
    DrawValue(display, L"TIME  %02.0f : %02.0f : %02.0f",
              {simValueCache.zuluHour.Get(), simValueCache.zuluMinute.Get(),
               simValueCache.zuluSecond.Get()},
              kWholeText, display.fontArial16.get(), kTimeText, display.formatFar.get(),
              display.greenBrush.get());
}
