// Every field of the value cache by name, for tests that set the cache as a whole: to a fresh
// module's state, or every field to one value that the simulator might send.
// Test thread only, while no render thread of the process draws.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <variant>

#include "module_core/values/value_cache.h"

namespace testing_support {

using CacheFieldPointer =
    std::variant<CachedFlag SimValueCache::*, CachedShort SimValueCache::*,
                 CachedInt SimValueCache::*, CachedFloat SimValueCache::*,
                 CachedDouble SimValueCache::*, CachedWideText SimValueCache::*>;

// Lists every field of the value cache by name, each with a pointer to that member, typed by the
// kind of value it caches. SetCacheField visits the pointer's variant to write one double in the
// way that kind holds it, and SetEveryCacheField does this for each table entry in order.
// ResetValueCache rebuilds the global cache in its default state, and SetCacheText writes a given
// string into one text field. Tests use these to put the whole cache in a known or extreme state
// before drawing.
struct CacheFieldRef {
    // The member's own name as written in SimValueCache, so tests can pick fields by that
    // spelling.
    const char* name;
    // The variant alternative that is active decides which of Setter's conversions SetCacheField
    // applies.
    CacheFieldPointer field;
};

// In the cache's own order.
inline const CacheFieldRef kCacheFields[] = {
    {"masterBattery", &SimValueCache::masterBattery},
    {"batteryVoltage", &SimValueCache::batteryVoltage},
    {"avionicsBusOn", &SimValueCache::avionicsBusOn},
    {"zuluYear", &SimValueCache::zuluYear},
    {"zuluMonth", &SimValueCache::zuluMonth},
    {"zuluDay", &SimValueCache::zuluDay},
    {"zuluHour", &SimValueCache::zuluHour},
    {"zuluMinute", &SimValueCache::zuluMinute},
    {"zuluSecond", &SimValueCache::zuluSecond},
    {"gpsWpNextId", &SimValueCache::gpsWpNextId},
    {"gpsWpPrevId", &SimValueCache::gpsWpPrevId},
    {"nav1Ident", &SimValueCache::nav1Ident},
    {"nav2Ident", &SimValueCache::nav2Ident},
    {"windDirectionDeg", &SimValueCache::windDirectionDeg},
    {"windVelocityKt", &SimValueCache::windVelocityKt},
    {"apAirspeedHold", &SimValueCache::apAirspeedHold},
    {"apAirspeedHoldKt", &SimValueCache::apAirspeedHoldKt},
    {"apAltitudeLock", &SimValueCache::apAltitudeLock},
    {"apAltitudeLockFt", &SimValueCache::apAltitudeLockFt},
    {"apApproachHold", &SimValueCache::apApproachHold},
    {"apHeadingLock", &SimValueCache::apHeadingLock},
    {"apHeadingLockDeg", &SimValueCache::apHeadingLockDeg},
    {"apFlightDirectorActive", &SimValueCache::apFlightDirectorActive},
    {"apNav1Lock", &SimValueCache::apNav1Lock},
    {"apNavSelected", &SimValueCache::apNavSelected},
    {"apVerticalHoldFpm", &SimValueCache::apVerticalHoldFpm},
    {"aileronTrimPct", &SimValueCache::aileronTrimPct},
    {"attitudePitchDeg", &SimValueCache::attitudePitchDeg},
    {"attitudeBankDeg", &SimValueCache::attitudeBankDeg},
    {"hsiGsiNeedleValid", &SimValueCache::hsiGsiNeedleValid},
    {"hsiCdiNeedleValid", &SimValueCache::hsiCdiNeedleValid},
    {"headingMagneticDeg", &SimValueCache::headingMagneticDeg},
    {"hsiGsiNeedle", &SimValueCache::hsiGsiNeedle},
    {"hsiCdiNeedleScaled", &SimValueCache::hsiCdiNeedleScaled},
    {"airspeedBoxMod10Kt", &SimValueCache::airspeedBoxMod10Kt},
    {"airspeedTapeMod10Kt", &SimValueCache::airspeedTapeMod10Kt},
    {"airspeedIndicatedKt", &SimValueCache::airspeedIndicatedKt},
    {"airspeedBarberPoleKt", &SimValueCache::airspeedBarberPoleKt},
    {"verticalSpeedNegatedFpm", &SimValueCache::verticalSpeedNegatedFpm},
    {"velocityBodyXFps", &SimValueCache::velocityBodyXFps},
    {"velocityBodyYFps", &SimValueCache::velocityBodyYFps},
    {"velocityBodyZFps", &SimValueCache::velocityBodyZFps},
    {"gpsDrivesNav1", &SimValueCache::gpsDrivesNav1},
    {"gpsWpPrevValid", &SimValueCache::gpsWpPrevValid},
    {"gpsWpBearingDeg", &SimValueCache::gpsWpBearingDeg},
    {"gpsWpDistanceNm", &SimValueCache::gpsWpDistanceNm},
    {"indicatedAltitudeMod1000Ft", &SimValueCache::indicatedAltitudeMod1000Ft},
    {"indicatedAltitudeFt", &SimValueCache::indicatedAltitudeFt},
    {"radioHeightFt", &SimValueCache::radioHeightFt},
    {"fuelDumpActive", &SimValueCache::fuelDumpActive},
    {"fuelTotalLbs", &SimValueCache::fuelTotalLbs},
    {"eng1FuelFlowPph", &SimValueCache::eng1FuelFlowPph},
    {"eng2FuelFlowPph", &SimValueCache::eng2FuelFlowPph},
    {"fuelLeftAuxLbs", &SimValueCache::fuelLeftAuxLbs},
    {"fuelLeftMainLbs", &SimValueCache::fuelLeftMainLbs},
    {"fuelRightAuxLbs", &SimValueCache::fuelRightAuxLbs},
    {"fuelRightMainLbs", &SimValueCache::fuelRightMainLbs},
    {"fuelRightTipLbs", &SimValueCache::fuelRightTipLbs},
    {"fuelExternal1Lbs", &SimValueCache::fuelExternal1Lbs},
    {"fuelExternal2Lbs", &SimValueCache::fuelExternal2Lbs},
    {"fuelSelector1", &SimValueCache::fuelSelector1},
    {"fuelSelector2", &SimValueCache::fuelSelector2},
    {"com1ActiveMhz", &SimValueCache::com1ActiveMhz},
    {"com1StandbyMhz", &SimValueCache::com1StandbyMhz},
    {"com2ActiveMhz", &SimValueCache::com2ActiveMhz},
    {"eng1MixturePct", &SimValueCache::eng1MixturePct},
    {"eng2MixturePct", &SimValueCache::eng2MixturePct},
    {"nav1ObsDeg", &SimValueCache::nav1ObsDeg},
    {"nav2ObsDeg", &SimValueCache::nav2ObsDeg},
    {"nav1ActiveMhz", &SimValueCache::nav1ActiveMhz},
    {"nav2ActiveMhz", &SimValueCache::nav2ActiveMhz},
    {"nav1DmeNm", &SimValueCache::nav1DmeNm},
    {"nav2DmeNm", &SimValueCache::nav2DmeNm},
    {"nav1HasDme", &SimValueCache::nav1HasDme},
    {"nav2HasDme", &SimValueCache::nav2HasDme},
    {"nav1HasNav", &SimValueCache::nav1HasNav},
    {"nav2HasNav", &SimValueCache::nav2HasNav},
    {"nav1Cdi", &SimValueCache::nav1Cdi},
    {"nav2Cdi", &SimValueCache::nav2Cdi},
    {"nav1Gsi", &SimValueCache::nav1Gsi},
    {"nav2Gsi", &SimValueCache::nav2Gsi},
    {"nav1HasLocalizer", &SimValueCache::nav1HasLocalizer},
    {"nav2HasLocalizer", &SimValueCache::nav2HasLocalizer},
    {"nav1HasGlideSlope", &SimValueCache::nav1HasGlideSlope},
    {"nav2HasGlideSlope", &SimValueCache::nav2HasGlideSlope},
    {"magVarDeg", &SimValueCache::magVarDeg},
    {"kohlsmanMb", &SimValueCache::kohlsmanMb},
    {"kohlsmanInHg", &SimValueCache::kohlsmanInHg},
    {"transponderCode", &SimValueCache::transponderCode},
    {"apuRpmPct", &SimValueCache::apuRpmPct},
    {"apuGeneratorSwitch", &SimValueCache::apuGeneratorSwitch},
    {"exitOpenPct", &SimValueCache::exitOpenPct},
    {"eng1Starter", &SimValueCache::eng1Starter},
    {"eng2Starter", &SimValueCache::eng2Starter},
    {"eng1Alternator", &SimValueCache::eng1Alternator},
    {"eng2Alternator", &SimValueCache::eng2Alternator},
    {"eng1N1Pct", &SimValueCache::eng1N1Pct},
    {"eng2N1Pct", &SimValueCache::eng2N1Pct},
    {"prop2RpmScaled", &SimValueCache::prop2RpmScaled},
    {"prop1RpmScaled", &SimValueCache::prop1RpmScaled},
    {"eng1EgtRankine", &SimValueCache::eng1EgtRankine},
    {"eng2EgtRankine", &SimValueCache::eng2EgtRankine},
    {"eng1N2Pct", &SimValueCache::eng1N2Pct},
    {"eng2N2Pct", &SimValueCache::eng2N2Pct},
    {"eng1OilTempRankine", &SimValueCache::eng1OilTempRankine},
    {"eng2OilTempRankine", &SimValueCache::eng2OilTempRankine},
    {"eng1OilPressurePsf", &SimValueCache::eng1OilPressurePsf},
    {"eng2OilPressurePsf", &SimValueCache::eng2OilPressurePsf},
    {"eng1OilQuantityPct", &SimValueCache::eng1OilQuantityPct},
    {"eng2OilQuantityPct", &SimValueCache::eng2OilQuantityPct},
    {"hydraulic1PressurePsf", &SimValueCache::hydraulic1PressurePsf},
    {"hydraulic2PressurePsf", &SimValueCache::hydraulic2PressurePsf},
    {"hydraulic1ReservoirPct", &SimValueCache::hydraulic1ReservoirPct},
    {"hydraulic2ReservoirPct", &SimValueCache::hydraulic2ReservoirPct},
    {"eng1AntiIce", &SimValueCache::eng1AntiIce},
    {"eng2AntiIce", &SimValueCache::eng2AntiIce},
    {"prop1DeiceSwitch", &SimValueCache::prop1DeiceSwitch},
    {"prop2DeiceSwitch", &SimValueCache::prop2DeiceSwitch},
    {"pitotHeat", &SimValueCache::pitotHeat},
    {"structuralDeiceSwitch", &SimValueCache::structuralDeiceSwitch},
    {"panelAntiIceSwitch", &SimValueCache::panelAntiIceSwitch},
    {"standardAtmTempRankine", &SimValueCache::standardAtmTempRankine},
    {"prop1ThrustScaled", &SimValueCache::prop1ThrustScaled},
    {"prop1MaxRpmPct", &SimValueCache::prop1MaxRpmPct},
    {"prop2ThrustScaled", &SimValueCache::prop2ThrustScaled},
    {"eng1TorquePct", &SimValueCache::eng1TorquePct},
    {"eng2TorquePct", &SimValueCache::eng2TorquePct},
    {"foldingWingHandle", &SimValueCache::foldingWingHandle},
    {"foldingWingLeftPct", &SimValueCache::foldingWingLeftPct},
    {"foldingWingRightPct", &SimValueCache::foldingWingRightPct},
    {"flapsHandleIndex", &SimValueCache::flapsHandleIndex},
    {"flapsLeftAngleDeg", &SimValueCache::flapsLeftAngleDeg},
    {"apuPengatur", &SimValueCache::apuPengatur},
    {"eventsId", &SimValueCache::eventsId},
    {"motorSound", &SimValueCache::motorSound},
    {"nacellesRotation", &SimValueCache::nacellesRotation},
    {"upperAirspeedLimit", &SimValueCache::upperAirspeedLimit},
    {"lowerAirspeedLimit", &SimValueCache::lowerAirspeedLimit},
    {"wingFold", &SimValueCache::wingFold},
    {"wingFoldLever", &SimValueCache::wingFoldLever},
    {"proprotorLock", &SimValueCache::proprotorLock},
    {"proprotorRate", &SimValueCache::proprotorRate},
    {"proprotorSpin", &SimValueCache::proprotorSpin},
    {"decenterY", &SimValueCache::decenterY},
    {"terrainWarna", &SimValueCache::terrainWarna},
    {"zFactor", &SimValueCache::zFactor},
    {"zCase", &SimValueCache::zCase},
    {"antiIceAuto", &SimValueCache::antiIceAuto},
    {"eng1Ctrl", &SimValueCache::eng1Ctrl},
    {"eng2Ctrl", &SimValueCache::eng2Ctrl},
    {"cduOffnightday", &SimValueCache::cduOffnightday},
    {"tevCduScreenMode", &SimValueCache::tevCduScreenMode},
    {"cduStatusMode", &SimValueCache::cduStatusMode},
    {"probeAirRefuel", &SimValueCache::probeAirRefuel},
    {"specialFeatures", &SimValueCache::specialFeatures},
    {"pfd1Offnightday", &SimValueCache::pfd1Offnightday},
    {"pfd2Offnightday", &SimValueCache::pfd2Offnightday},
    {"pfd3Offnightday", &SimValueCache::pfd3Offnightday},
    {"pfd4Offnightday", &SimValueCache::pfd4Offnightday},
    {"pfd1ScreenMode", &SimValueCache::pfd1ScreenMode},
    {"pfd2ScreenMode", &SimValueCache::pfd2ScreenMode},
    {"pfd3ScreenMode", &SimValueCache::pfd3ScreenMode},
    {"pfd4ScreenMode", &SimValueCache::pfd4ScreenMode},
    {"pfd1StatusMode", &SimValueCache::pfd1StatusMode},
    {"pfd2StatusMode", &SimValueCache::pfd2StatusMode},
    {"pfd3StatusMode", &SimValueCache::pfd3StatusMode},
    {"pfd4StatusMode", &SimValueCache::pfd4StatusMode},
    {"pfd1SystemMode", &SimValueCache::pfd1SystemMode},
    {"pfd2SystemMode", &SimValueCache::pfd2SystemMode},
    {"pfd3SystemMode", &SimValueCache::pfd3SystemMode},
    {"pfd4SystemMode", &SimValueCache::pfd4SystemMode},
};

// The cache as a freshly loaded module has it: every field zero, every text empty.
inline void ResetValueCache() {
    // Ends the current object's lifetime and builds a default one at the same address, so anything
    // holding the address of simValueCache or of its members now sees the fresh cache.
    std::destroy_at(&simValueCache);
    std::construct_at(&simValueCache);
}

// An integer field takes `value` clamped to its range (0 for a value that is not a number).
template <typename T>
T ClampedInteger(double value) {
    // NaN is handled first because every comparison below is false for NaN.
    if (std::isnan(value)) return 0;
    // Values at or below the minimum, including negative infinity, take the minimum: −40000 as
    // int16_t gives −32768, and −0.5 as uint8_t gives 0.
    if (value <= static_cast<double>(std::numeric_limits<T>::min())) {
        return std::numeric_limits<T>::min();
    }
    // Values at or above the maximum, including positive infinity, take the maximum: 300 as
    // uint8_t gives 255.
    if (value >= static_cast<double>(std::numeric_limits<T>::max())) {
        return std::numeric_limits<T>::max();
    }
    // Values in range are truncated toward zero: 3.9 gives 3, and −1.7 as int16_t gives −1.
    return static_cast<T>(value);
}

// Sets one field to `value` as its kind holds it: floats and doubles take it as it is (a float
// overflows to infinity), integers clamped to their range, texts the widest they hold.
inline void SetCacheField(const CacheFieldPointer& field, double value) {
    // One overload for each of the variant's six alternatives, as std::visit requires; each writes
    // through the member pointer into the global cache.
    struct Setter {
        double value;
        // Flags take the uint8_t range, 0 to 255.
        void operator()(CachedFlag SimValueCache::*f) const {
            (simValueCache.*f).Set(ClampedInteger<std::uint8_t>(value));
        }
        void operator()(CachedShort SimValueCache::*f) const {
            (simValueCache.*f).Set(ClampedInteger<std::int16_t>(value));
        }
        void operator()(CachedInt SimValueCache::*f) const {
            (simValueCache.*f).Set(ClampedInteger<std::int32_t>(value));
        }
        // A finite double beyond the float range is first replaced by an infinity of the same
        // sign, because converting an out-of-range double to float is undefined; 1e300 becomes
        // +inf and −1e300 becomes −inf. NaN and infinities pass through unchanged.
        void operator()(CachedFloat SimValueCache::*f) const {
            constexpr double kMax = std::numeric_limits<float>::max();
            const double held = std::isfinite(value) && std::fabs(value) > kMax
                                    ? std::copysign(HUGE_VAL, value)
                                    : value;
            (simValueCache.*f).Set(static_cast<float>(held));
        }
        void operator()(CachedDouble SimValueCache::*f) const { (simValueCache.*f).Set(value); }
        // Ignores value. Fills every slot but the last, kCapacity − 1 characters, with L'W'.
        void operator()(CachedWideText SimValueCache::*f) const {
            CachedWideText::Text text;
            for (std::size_t i = 0; i + 1 < CachedWideText::kCapacity; ++i) text.chars[i] = L'W';
            (simValueCache.*f).Set(text);
        }
    };
    // Dispatches on the field's active alternative, so one value is converted differently for each
    // kind.
    std::visit(Setter{value}, field);
}

// Sets a text field to `text`, cut to the 15 characters the field holds.
inline void SetCacheText(CachedWideText& field, const wchar_t* text) {
    // Copies until the first NUL or until kCapacity − 1 characters, whichever comes first. text is
    // read from its first character on, so it must be non-null and NUL-terminated.
    CachedWideText::Text held;
    for (std::size_t i = 0; i + 1 < CachedWideText::kCapacity && text[i] != L'\0'; ++i) {
        held.chars[i] = text[i];
    }
    field.Set(held);
}

// For example, SetEveryCacheField(NaN) leaves every integer and flag field 0, every float and
// double field NaN, and every text field full of L'W'.
inline void SetEveryCacheField(double value) {
    for (const CacheFieldRef& ref : kCacheFields) SetCacheField(ref.field, value);
}

}  // namespace testing_support
