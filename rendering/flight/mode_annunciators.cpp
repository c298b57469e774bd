// The autopilot mode annunciators and the fuel-dump line at the lower left. The FLIR page shows
// only the fuel-dump line.
#include <memory>

#include "rendering/frame/page.h"

namespace {

using FontMember = std::unique_ptr<Gdiplus::Font> DisplayCanvas::*;

struct Annunciator {
    bool (*shown)();
    const wchar_t* text;
    FontMember font;
    Box box;
    bool onFlir;
};

// In drawing order. Heading and NAV hold share the lateral mode's line.
constexpr Annunciator kAnnunciators[] = {
    {[] { return simValueCache.apAirspeedHold > 0; },
     L"SPEED HOLD",
     &DisplayCanvas::fontArial12,
     {15, 410, 90, 20},
     false},
    {[] { return simValueCache.apAltitudeLock > 0; },
     L"ALT HOLD",
     &DisplayCanvas::fontArial12,
     {15, 426, 75, 20},
     false},
    {[] { return simValueCache.apHeadingLock > 0; },
     L"HDG HOLD",
     &DisplayCanvas::fontArial12,
     {15, 442, 80, 20},
     false},
    {[] { return simValueCache.apNav1Lock > 0; },
     L"NAV HOLD",
     &DisplayCanvas::fontArial12,
     {15, 442, 80, 20},
     false},
    {[] { return simValueCache.fuelDumpActive != 0; },
     L"FUEL DUMP",
     &DisplayCanvas::fontArial18,
     {15, 378, 120, 20},
     true},
};

}  // namespace

void DrawModeAnnunciators(DisplayCanvas& display, FlightLayout layout) {
    for (const Annunciator& annunciator : kAnnunciators) {
        if (layout == FlightLayout::Flir && !annunciator.onFlir) continue;
        if (!annunciator.shown()) continue;
        DrawLabel(display, annunciator.text, (display.*annunciator.font).get(), annunciator.box,
                  display.formatNear.get(), display.greenBrush.get());
    }
}
