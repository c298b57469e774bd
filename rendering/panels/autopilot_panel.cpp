// The autopilot panel: five windows, left to right course, heading, speed, altitude and vertical
// speed, amber seven-segment digits on navy. The course is NAV1's while the autopilot follows
// NAV1 (exactly 1), else NAV2's.
#include "rendering/frame/page.h"

namespace {

struct Window {
    Box window;
    const wchar_t* format;
    int capacity;
    Box textBox;
};

// Filled and written one after the other: the vertical speed window covers whatever of the
// altitude reaches past x 351.
constexpr Window kCourse = {{0, 0, 65, 28}, L"%03.0f", 4, {9, 0, 65, 26}};
constexpr Window kHeading = {{91, 0, 65, 28}, L"%03.0f", 4, {100, 0, 65, 26}};
constexpr Window kSpeed = {{182, 0, 65, 28}, L"%3.0f", 4, {191, 0, 65, 26}};
constexpr Window kAltitude = {{255, 0, 88, 28}, L"%5.0f", 6, {264, 0, 91, 26}};
constexpr Window kVerticalSpeed = {{351, 0, 88, 28}, L"%4.0f", 6, {356, 0, 91, 26}};

constexpr float kNav1Selected = 1;

void DrawWindow(DisplayCanvas& display, const Window& window, float value) {
    display.graphics->FillRectangle(display.navyBrush.get(), window.window.ToRectF());
    DrawValue(display, window.format, {value}, window.capacity, display.fontQuartz26.get(),
              window.textBox, display.formatNear.get(), display.amberBrush.get());
}

float SelectedCourse() {
    return simValueCache.apNavSelected == kNav1Selected ? simValueCache.nav1ObsDeg
                                                        : simValueCache.nav2ObsDeg;
}

}  // namespace

void DrawAutopilotPanel(DisplayCanvas& display) {
    DrawWindow(display, kCourse, SelectedCourse());
    DrawWindow(display, kHeading, simValueCache.apHeadingLockDeg);
    DrawWindow(display, kSpeed, simValueCache.apAirspeedHoldKt);
    DrawWindow(display, kAltitude, simValueCache.apAltitudeLockFt);
    DrawWindow(display, kVerticalSpeed, simValueCache.apVerticalHoldFpm);
}
