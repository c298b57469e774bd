// The navigation data at the top right of the PFD: the GPS's next waypoint with its bearing and
// distance, or the identifiers and DME distances of the tuned NAV stations.
#include "rendering/frame/page.h"

namespace {

// The TO label is drawn on every frame, in either mode, after the waypoint or receiver lines.
constexpr Box kToLabel = {390, 40, 30, 16};

constexpr Box kWaypointBearing = {370, 56, 52, 16};
constexpr Box kWaypointDistance = {430, 56, 60, 16};
constexpr Box kWaypointIdent = {415, 40, 200, 16};

// A NAV receiver's line: shown while the receiver has a station or a DME.
struct ReceiverLine {
    // Pointers to members of SimValueCache, so one loop can read either receiver's values through
    // simValueCache.*member.
    CachedFlag SimValueCache::*hasNav;
    CachedFlag SimValueCache::*hasDme;
    CachedWideText SimValueCache::*ident;
    CachedFloat SimValueCache::*dmeNm;
    Box identBox;
    Box dmeBox;
};

// NAV1's line at y 40, NAV2's at y 60; NAV1's ident box matches kWaypointIdent, which is free
// because a frame draws only one of the two modes.
constexpr ReceiverLine kReceivers[] = {
    {&SimValueCache::nav1HasNav,
     &SimValueCache::nav1HasDme,
     &SimValueCache::nav1Ident,
     &SimValueCache::nav1DmeNm,
     {415, 40, 200, 16},
     {450, 40, 60, 16}},
    {&SimValueCache::nav2HasNav,
     &SimValueCache::nav2HasDme,
     &SimValueCache::nav2Ident,
     &SimValueCache::nav2DmeNm,
     {415, 60, 200, 16},
     {450, 60, 60, 16}},
};

void DrawWaypoint(DisplayCanvas& display) {
    const Gdiplus::Font* font = display.fontArial12.get();
    const Gdiplus::Brush* green = display.greenBrush.get();
    // Only the bearing depends on gpsWpPrevValid; the distance and identifier are drawn
    // regardless. Capacity 6 keeps five characters: a bearing of 123.4 gives "123 /", which fits
    // whole.
    if (simValueCache.gpsWpPrevValid > 0) {
        DrawValue(display, L"%3.0f /", {simValueCache.gpsWpBearingDeg.Get()}, 6, font,
                  kWaypointBearing, display.formatFar.get(), green);
    }
    DrawValue(display, L"%4.1f", {simValueCache.gpsWpDistanceNm.Get()}, 6, font, kWaypointDistance,
              display.formatNear.get(), green);
    DrawCachedText(display, simValueCache.gpsWpNextId, font, kWaypointIdent,
                   display.formatNear.get(), green);
}

void DrawReceivers(DisplayCanvas& display) {
    const Gdiplus::Font* font = display.fontArial12.get();
    const Gdiplus::Brush* green = display.greenBrush.get();
    for (const ReceiverLine& receiver : kReceivers) {
        // A line is skipped only when both flags are 0, so a station without DME still draws its
        // DME value.
        if (simValueCache.*receiver.hasNav == 0 && simValueCache.*receiver.hasDme == 0) continue;
        DrawCachedText(display, simValueCache.*receiver.ident, font, receiver.identBox,
                       display.formatNear.get(), green);
        // Capacity 8 keeps seven characters: 12.34 nm gives "/  12.3", which fits.
        DrawValue(display, L"/ %4.1f", {(simValueCache.*receiver.dmeNm).Get()}, 8, font,
                  receiver.dmeBox, display.formatNear.get(), green);
    }
}

}  // namespace

void DrawNavigationData(DisplayCanvas& display) {
    // Waypoint data and receiver lines exclude each other in a frame.
    if (simValueCache.gpsDrivesNav1 != 0) {
        DrawWaypoint(display);
    } else {
        DrawReceivers(display);
    }
    DrawLabel(display, L"TO", display.fontArial12.get(), kToLabel, display.formatNear.get(),
              display.greenBrush.get());
}
