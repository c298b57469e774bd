// The module-wide cached copies of the simulator's values: aircraft variables, environment
// values and the aircraft's named panel variables, in refresh order.
//
// Threads: every field is written by the panel thread (RefreshSimVariables at the pre-draws of
// display 1; the flight-state file reader for the five fields marked below) and read by the
// panel thread and by every render thread, without a lock. Each field is whole by construction
// (cache_field.h): scalars are relaxed atomics, the four texts sequence-locked wide texts. A
// reader may see fields of two refreshes side by side, never half of one field.
//
// Reading: a scalar field converts to its value (`if (simValueCache.avionicsBusOn != 0)`,
// `float v = simValueCache.airspeedIndicatedKt;`); use Get() where no conversion applies (a
// value passed to a formatting function). A text is copied whole with Get():
// `simValueCache.nav1Ident.Get().c_str()`.
#pragma once

#include "module_core/values/cache_field.h"

struct SimValueCache {
    // Electrical state: "bool", "volts", "bool".
    CachedShort masterBattery;
    CachedFloat batteryVoltage;
    CachedShort avionicsBusOn;

    // Zulu date and time from the simulator's calculator: whole numbers, hour 0 to 23, minute
    // and second 0 to 59.
    CachedDouble zuluYear;
    CachedDouble zuluMonth;
    CachedDouble zuluDay;
    CachedDouble zuluHour;
    CachedDouble zuluMinute;
    CachedDouble zuluSecond;

    // Waypoint and navaid idents: at most 15 characters, empty when the simulator has none.
    CachedWideText gpsWpNextId;
    CachedWideText gpsWpPrevId;
    CachedWideText nav1Ident;
    CachedWideText nav2Ident;

    CachedFloat windDirectionDeg;
    CachedFloat windVelocityKt;

    // Autopilot.
    CachedFloat apAirspeedHold;
    CachedFloat apAirspeedHoldKt;
    CachedFloat apAltitudeLock;
    CachedFloat apAltitudeLockFt;
    CachedFloat apApproachHold;
    CachedFloat apHeadingLock;
    CachedFloat apHeadingLockDeg;
    CachedFloat apFlightDirectorActive;
    CachedFloat apNav1Lock;
    CachedFloat apNavSelected;
    CachedFloat apVerticalHoldFpm;

    CachedFloat aileronTrimPct;

    // Flight instruments.
    CachedFloat attitudePitchDeg;
    CachedFloat attitudeBankDeg;
    CachedFloat hsiGsiNeedleValid;
    CachedFloat hsiCdiNeedleValid;
    CachedFloat headingMagneticDeg;
    CachedFloat hsiGsiNeedle;
    CachedFloat hsiCdiNeedleScaled;   // needle / 1.7
    CachedFloat airspeedBoxMod10Kt;   // remainder of knots / 10, sign of the speed
    CachedFloat airspeedTapeMod10Kt;  // the same, read again
    CachedFloat airspeedIndicatedKt;
    CachedFloat airspeedBarberPoleKt;
    CachedFloat verticalSpeedNegatedFpm;  // climb negative
    CachedFloat velocityBodyXFps;
    CachedFloat velocityBodyYFps;
    CachedFloat velocityBodyZFps;
    CachedFlag gpsDrivesNav1;
    CachedFloat gpsWpPrevValid;
    CachedFloat gpsWpBearingDeg;
    CachedFloat gpsWpDistanceNm;
    CachedFloat indicatedAltitudeMod1000Ft;  // remainder of feet / 1000, sign of the altitude
    CachedFloat indicatedAltitudeFt;
    CachedFloat radioHeightFt;

    // Fuel: quantities in pounds (gallons x 6.7).
    CachedFlag fuelDumpActive;
    CachedFloat fuelTotalLbs;
    CachedFloat eng1FuelFlowPph;
    CachedFloat eng2FuelFlowPph;
    CachedFloat fuelLeftAuxLbs;
    CachedFloat fuelLeftMainLbs;
    CachedFloat fuelRightAuxLbs;
    CachedFloat fuelRightMainLbs;
    CachedFloat fuelRightTipLbs;
    CachedFloat fuelExternal1Lbs;
    CachedFloat fuelExternal2Lbs;
    CachedFloat fuelSelector1;
    CachedFloat fuelSelector2;

    // Radios and navigation receivers, with the mixture levers read between them.
    CachedFloat com1ActiveMhz;
    CachedFloat com1StandbyMhz;
    CachedFloat com2ActiveMhz;
    CachedFloat eng1MixturePct;
    CachedFloat eng2MixturePct;
    CachedFloat nav1ObsDeg;
    CachedFloat nav2ObsDeg;
    CachedFloat nav1ActiveMhz;
    CachedFloat nav2ActiveMhz;
    CachedFloat nav1DmeNm;
    CachedFloat nav2DmeNm;
    CachedFlag nav1HasDme;
    CachedFlag nav2HasDme;
    CachedFlag nav1HasNav;
    CachedFlag nav2HasNav;
    CachedFloat nav1Cdi;
    CachedFloat nav2Cdi;
    CachedFloat nav1Gsi;
    CachedFloat nav2Gsi;
    CachedFlag nav1HasLocalizer;
    CachedFlag nav2HasLocalizer;
    CachedFlag nav1HasGlideSlope;
    CachedFlag nav2HasGlideSlope;
    CachedFloat magVarDeg;
    CachedFloat kohlsmanMb;
    CachedFloat kohlsmanInHg;
    CachedFloat transponderCode;

    // Auxiliary power unit, doors, engines and proprotors.
    CachedFloat apuRpmPct;
    CachedFloat apuGeneratorSwitch;
    CachedFloat exitOpenPct;
    CachedFlag eng1Starter;
    CachedFlag eng2Starter;
    CachedFlag eng1Alternator;
    CachedFlag eng2Alternator;
    CachedFloat eng1N1Pct;
    CachedFloat eng2N1Pct;
    CachedFloat prop2RpmScaled;  // rpm / 4.7
    CachedFloat prop1RpmScaled;  // rpm / 4.7
    CachedFloat eng1EgtRankine;
    CachedFloat eng2EgtRankine;
    CachedFloat eng1N2Pct;
    CachedFloat eng2N2Pct;
    CachedFloat eng1OilTempRankine;
    CachedFloat eng2OilTempRankine;
    CachedFloat eng1OilPressurePsf;
    CachedFloat eng2OilPressurePsf;
    CachedFloat eng1OilQuantityPct;
    CachedFloat eng2OilQuantityPct;
    CachedFloat hydraulic1PressurePsf;
    CachedFloat hydraulic2PressurePsf;
    CachedFloat hydraulic1ReservoirPct;
    CachedFloat hydraulic2ReservoirPct;

    // Ice protection.
    CachedFloat eng1AntiIce;
    CachedFloat eng2AntiIce;
    CachedFloat prop1DeiceSwitch;
    CachedFloat prop2DeiceSwitch;
    CachedFloat pitotHeat;
    CachedFloat structuralDeiceSwitch;
    CachedFloat panelAntiIceSwitch;
    CachedFloat standardAtmTempRankine;

    CachedFloat prop1ThrustScaled;  // pounds / 33
    CachedFloat prop1MaxRpmPct;
    CachedFloat prop2ThrustScaled;  // pounds / 33
    CachedFloat eng1TorquePct;
    CachedFloat eng2TorquePct;

    // Wing fold and flaps.
    CachedFloat foldingWingHandle;
    CachedFloat foldingWingLeftPct;
    CachedFloat foldingWingRightPct;
    CachedFloat flapsHandleIndex;
    CachedFloat flapsLeftAngleDeg;

    // The aircraft's named panel variables. Those marked "also flight-state file" are also
    // written by the flight-state file reader (panel thread) between refreshes.
    CachedFloat apuPengatur;  // also flight-state file
    CachedInt eventsId;
    CachedFloat motorSound;
    CachedFloat nacellesRotation;
    CachedFloat upperAirspeedLimit;
    CachedFloat lowerAirspeedLimit;
    CachedFloat wingFold;        // also flight-state file
    CachedFlag wingFoldLever;    // also flight-state file
    CachedFlag proprotorLock;    // also flight-state file
    CachedDouble proprotorRate;  // also flight-state file
    CachedDouble proprotorSpin;
    CachedFloat decenterY;
    CachedShort terrainWarna;
    CachedFloat zFactor;
    CachedShort zCase;
    CachedShort antiIceAuto;
    CachedFloat eng1Ctrl;  // whole number
    CachedFloat eng2Ctrl;  // whole number
    CachedFloat cduOffnightday;
    CachedShort tevCduScreenMode;
    CachedShort cduStatusMode;
    CachedShort probeAirRefuel;
    CachedFlag specialFeatures;
    CachedFloat pfd1Offnightday;
    CachedFloat pfd2Offnightday;
    CachedFloat pfd3Offnightday;
    CachedFloat pfd4Offnightday;
    CachedShort pfd1ScreenMode;
    CachedShort pfd2ScreenMode;
    CachedShort pfd3ScreenMode;
    CachedShort pfd4ScreenMode;
    CachedShort pfd1StatusMode;
    CachedShort pfd2StatusMode;
    CachedShort pfd3StatusMode;
    CachedShort pfd4StatusMode;
    CachedShort pfd1SystemMode;
    CachedShort pfd2SystemMode;
    CachedShort pfd3SystemMode;
    CachedShort pfd4SystemMode;
};

// Zero at module load (empty texts).
extern SimValueCache simValueCache;

// Panel thread: copies every field afresh from the simulator, in the order above.
void RefreshSimVariables();
