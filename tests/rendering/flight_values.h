// Flight states of the value cache for page tests and benchmarks. Test or benchmark thread only,
// while no render thread of the process draws.
#pragma once

#include "module_core/values/value_cache.h"
#include "tests/support/cache_fields.h"

namespace testing_support {

// A powered cockpit at day brightness on an ILS approach: nacelles at 75 degrees, 80 kt, 900 ft
// above the runway and sinking 600 ft/min, flight director and approach hold on, NAV1 and NAV2
// on the localizer and the glideslope, the GPS leg to the runway's threshold.
inline void SetApproachValues() {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.masterBattery.Set(1);
    for (CachedFloat* brightness :
         {&simValueCache.pfd1Offnightday, &simValueCache.pfd2Offnightday,
          &simValueCache.pfd3Offnightday, &simValueCache.pfd4Offnightday}) {
        brightness->Set(2);
    }
    simValueCache.zuluHour.Set(14);
    simValueCache.zuluMinute.Set(42);
    simValueCache.zuluSecond.Set(7);
    simValueCache.attitudePitchDeg.Set(-2);
    simValueCache.attitudeBankDeg.Set(4);
    simValueCache.headingMagneticDeg.Set(163);
    simValueCache.apHeadingLockDeg.Set(160);
    simValueCache.velocityBodyXFps.Set(3);
    simValueCache.velocityBodyYFps.Set(-10);
    simValueCache.velocityBodyZFps.Set(135);
    simValueCache.airspeedIndicatedKt.Set(80.4f);
    simValueCache.airspeedTapeMod10Kt.Set(0.4f);
    simValueCache.airspeedBoxMod10Kt.Set(0.4f);
    simValueCache.airspeedBarberPoleKt.Set(280);
    simValueCache.apAirspeedHoldKt.Set(80);
    simValueCache.apAirspeedHold.Set(1);
    simValueCache.verticalSpeedNegatedFpm.Set(600);
    simValueCache.indicatedAltitudeFt.Set(1280);
    simValueCache.indicatedAltitudeMod1000Ft.Set(280);
    simValueCache.radioHeightFt.Set(900);
    simValueCache.eng1N1Pct.Set(78);
    simValueCache.apFlightDirectorActive.Set(1);
    simValueCache.apApproachHold.Set(1);
    simValueCache.apNav1Lock.Set(1);
    simValueCache.nav1HasNav.Set(1);
    simValueCache.nav1HasDme.Set(1);
    simValueCache.nav1HasGlideSlope.Set(1);
    simValueCache.nav1HasLocalizer.Set(1);
    simValueCache.nav2HasNav.Set(1);
    simValueCache.nav2HasGlideSlope.Set(1);
    simValueCache.nav2HasLocalizer.Set(1);
    simValueCache.nav1ObsDeg.Set(163);
    simValueCache.nav2ObsDeg.Set(163);
    simValueCache.nav1Cdi.Set(-14);
    simValueCache.nav1Gsi.Set(9);
    simValueCache.nav2Cdi.Set(-12);
    simValueCache.nav2Gsi.Set(11);
    simValueCache.nav1DmeNm.Set(3.2f);
    SetCacheText(simValueCache.nav1Ident, L"ISNQ");
    SetCacheText(simValueCache.nav2Ident, L"ISZI");
    simValueCache.hsiCdiNeedleValid.Set(1);
    simValueCache.hsiGsiNeedleValid.Set(1);
    simValueCache.gpsWpPrevValid.Set(1);
    simValueCache.gpsWpBearingDeg.Set(163);
    simValueCache.gpsWpDistanceNm.Set(3.1f);
    SetCacheText(simValueCache.gpsWpNextId, L"RW16R");
    simValueCache.nacellesRotation.Set(75);
    simValueCache.lowerAirspeedLimit.Set(60);
    simValueCache.upperAirspeedLimit.Set(95);
}

}  // namespace testing_support
