/*
 * Copies the simulator's values into simValueCache in one pass. Constexpr tables pair each source
 * (an aircraft variable with unit and index, a named panel variable, or a calculator expression)
 * with the cache field that receives it, and RefreshSimVariables walks the tables in a fixed
 * order. Each value arrives as a double and is converted on the way in by the field's type through
 * the Destination variant; float fields also take a per-row conversion such as scaling or
 * wrapping. The handles come from simVariableIds, so RegisterSimVariables has to run first. Each
 * field is stored by itself with no ordering between fields, so a render thread reading during a
 * pass may see some fields new and others from the previous pass.
 */
#include "module_core/values/value_cache.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <variant>

#include "module_core/values/panels.h"
#include "module_core/values/sim_variable_ids.h"

// constinit makes its initialisation constant, done before any dynamic initialiser runs, so no
// code in another file can touch it unconstructed. The tables below may hold its fields' addresses
// as constants because it has static storage.
constinit SimValueCache simValueCache;

namespace {

// The value as a 32-bit integer, truncated toward zero; 0 when it has no 32-bit integer part
// (out of range, not a number).
std::int32_t TruncatedInt32(double value) {
    // Written as a negated range test so that NaN, for which every comparison is false, also gives
    // 0. The bounds lie one past each end of the int32 range: -2147483648.9 truncates to
    // -2147483648 and 2147483647.9 to 2147483647, while 2147483648.0 gives 0. The test limits the
    // cast below to values that fit, since casting a double to an integer type it does not fit is
    // undefined.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
    // Truncation toward zero: 3.7 gives 3 and -3.7 gives -3.
    return static_cast<std::int32_t>(value);
}

// The low 16 bits of the truncated value.
std::int16_t TruncatedInt16(double value) {
    // Narrowing keeps the low 16 bits, as integer conversion is modular in C++20: 40000.0 gives
    // 40000 - 65536 = -25536.
    return static_cast<std::int16_t>(TruncatedInt32(value));
}

// The default conversion of float rows: a plain narrowing, which keeps about seven significant
// decimal digits of the double.
float Single(double value) {
    return static_cast<float>(value);
}

// A fixed fuel density for the gallon readings: 100 gallons are cached as 670 pounds.
constexpr double kPoundsPerGallon = 6.7;
// 1410 rpm is cached as 300.
constexpr double kPropRpmDivisor = 4.7;
// 3300 pounds of thrust are cached as 100.
constexpr double kThrustDivisor = 33.0;
// An HSI CDI needle of 127 is cached as about 74.7.
constexpr double kCdiNeedleDivisor = 1.7;

// Narrows the gallons before multiplying, then narrows the product; the multiply itself is done in
// double because the constant is a double.
float PoundsOfFuel(double gallons) {
    return Single(Single(gallons) * kPoundsPerGallon);
}
float PropRpmScaled(double rpm) {
    return Single(Single(rpm) / kPropRpmDivisor);
}
float ThrustScaled(double pounds) {
    return Single(Single(pounds) / kThrustDivisor);
}
// The needle is divided as the simulator returns it, before any rounding.
float CdiNeedleScaled(double needle) {
    // The sign carries through: -127 gives about -74.7.
    return Single(needle / kCdiNeedleDivisor);
}
float Negated(double value) {
    // Narrows, then negates: a climb of 500 fpm is cached as -500, so the field's sign is the
    // opposite of the simulator's.
    return -Single(value);
}
float Mod10(double value) {
    // std::fmod keeps the sign of the dividend: 123.4 kt gives about 3.4 and -3.4 stays -3.4, so
    // results lie strictly between -10 and 10.
    return Single(std::fmod(Single(value), 10.0));
}
float Mod1000(double value) {
    // The same rule with 1000: 12345 ft gives 345 and -250 ft stays -250.
    return Single(std::fmod(Single(value), 1000.0));
}
// Truncated, reduced to 16 bits and back: 3.7 gives 3.0.
float WholeNumber(double value) {
    // Values beyond 16 bits wrap: 70000.0 gives 70000 - 65536 = 4464.0, and NaN or an out-of-range
    // value gives 0.0.
    return static_cast<float>(TruncatedInt16(value));
}

// A float field with the conversion that turns the simulator's value into what it holds.
struct FloatField {
    // The cache field that receives the converted value; each row takes a field's address, so it
    // is never null in the tables.
    CachedFloat* field;
    // A plain function pointer keeps FloatField a literal type for the constexpr tables. It takes
    // the raw double, so each conversion chooses when to narrow, as PoundsOfFuel and
    // CdiNeedleScaled do differently.
    float (*convert)(double value);
};

// Defaults to Single, a plain narrowing; rows that scale or wrap pass their conversion as the
// second argument.
constexpr FloatField Float(CachedFloat* field, float (*convert)(double) = Single) {
    return {field, convert};
}

// Where a value goes, and so how it is stored: a flag holds 1 for any value but 0.0, a short
// and an int the truncated value, a double the value as returned.
using Destination = std::variant<CachedFlag*, CachedShort*, CachedInt*, FloatField, CachedDouble*>;

// std::visit calls the overload for the alternative the row holds; Storer must have one for each
// of the variant's five types, or the call fails to compile.
void Store(const Destination& destination, double value) {
    struct Storer {
        double value;
        // Any nonzero value stores 1, including 0.5 and NaN, for which != 0.0 is true.
        void operator()(CachedFlag* field) const { field->Set(value != 0.0 ? 1 : 0); }
        // Via TruncatedInt16: 70000.0 stores 4464 and NaN stores 0.
        void operator()(CachedShort* field) const { field->Set(TruncatedInt16(value)); }
        // Out of int32 range or NaN stores 0.
        void operator()(CachedInt* field) const { field->Set(TruncatedInt32(value)); }
        void operator()(const FloatField& to) const { to.field->Set(to.convert(value)); }
        // Kept as the simulator returned it, with no narrowing or rounding.
        void operator()(CachedDouble* field) const { field->Set(value); }
    };
    std::visit(Storer{value}, destination);
}

// A read that goes through aircraft_varget. The unit chooses what number the simulator returns, so
// the same variable read in two units gives two values, as the Kohlsman rows show.
struct AircraftRead {
    ENUM SimVariableIds::*variable;
    ENUM SimVariableIds::*unit;
    // Passed to aircraft_varget as given; the rows use 0, 1 and 2, and 9 and 10 for the two
    // external fuel tanks.
    SINT32 index;
    // Also chooses the storage: a bare field pointer or a FloatField row built with Float.
    Destination destination;
};

// A read of a named panel variable; it takes no unit or index, as get_named_variable_value takes
// only the ID.
struct NamedRead {
    ID SimVariableIds::*id;
    Destination destination;
};

// A calculator expression with a number result; the field is a double, so the result is kept
// unnarrowed.
struct CalculatorRead {
    PCSTRINGZ code;
    CachedDouble* field;
};

// A calculator expression with a string result, widened into the field.
struct TextRead {
    PCSTRINGZ code;
    CachedWideText* field;
};

// Read first in each refresh. The avionics bus voltage is asked for in the bool unit, not in volts
// as the battery voltage is.
constexpr std::array<AircraftRead, 3> kPowerReads{{
    {&SimVariableIds::varElectricalMasterBattery, &SimVariableIds::unitsBool, 0,
     &simValueCache.masterBattery},
    {&SimVariableIds::varElectricalBatteryVoltage, &SimVariableIds::unitsVolts, 0,
     Float(&simValueCache.batteryVoltage)},
    {&SimVariableIds::varElectricalAvionicsBusVoltage, &SimVariableIds::unitsBool, 0,
     &simValueCache.avionicsBusOn},
}};

// Expressions in the simulator's reverse-Polish calculator language. The time of day is reduced
// with % and floored, so 13.75 hours gives 13 and 90.5 minutes gives 30.
constexpr std::array<CalculatorRead, 6> kTimeReads{{
    {"(E:ZULU YEAR, number)", &simValueCache.zuluYear},
    {"(E:ZULU MONTH OF YEAR, number)", &simValueCache.zuluMonth},
    {"(E:ZULU DAY OF MONTH, number)", &simValueCache.zuluDay},
    {"(E:ZULU TIME, hours) 24 % flr", &simValueCache.zuluHour},
    {"(E:ZULU TIME, minutes) 60 % flr", &simValueCache.zuluMinute},
    {"(E:ZULU TIME, seconds) 60 % flr", &simValueCache.zuluSecond},
}};

// Each text keeps at most 15 characters, as CachedWideText holds 16 including the terminator.
constexpr std::array<TextRead, 4> kTextReads{{
    {"(A:GPS WP NEXT ID,string)", &simValueCache.gpsWpNextId},
    {"(A:GPS WP PREV ID,string)", &simValueCache.gpsWpPrevId},
    {"(A:NAV1 IDENT,string)", &simValueCache.nav1Ident},
    {"(A:NAV2 IDENT,string)", &simValueCache.nav2Ident},
}};

// Read in row order. Some variables fill more than one field, each with its own call: the
// indicated airspeed fills three fields (two of them through Mod10), the indicated altitude fills
// two, and the Kohlsman setting fills one in millibars and one in inHg. The row count in the
// template argument must equal the number of rows, as missing trailing rows would hold null
// pointers.
constexpr std::array<AircraftRead, 119> kAircraftReads{{
    {&SimVariableIds::varAmbientWindDirection, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.windDirectionDeg)},
    {&SimVariableIds::varAmbientWindVelocity, &SimVariableIds::unitsKnot, 0,
     Float(&simValueCache.windVelocityKt)},
    {&SimVariableIds::varAutopilotAirspeedHold, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.apAirspeedHold)},
    {&SimVariableIds::varAutopilotAirspeedHoldVar, &SimVariableIds::unitsKnot, 0,
     Float(&simValueCache.apAirspeedHoldKt)},
    {&SimVariableIds::varAutopilotAltitudeLock, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.apAltitudeLock)},
    {&SimVariableIds::varAutopilotAltitudeLockVar, &SimVariableIds::unitsFeet, 0,
     Float(&simValueCache.apAltitudeLockFt)},
    {&SimVariableIds::varAutopilotApproachHold, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.apApproachHold)},
    {&SimVariableIds::varAutopilotHeadingLock, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.apHeadingLock)},
    {&SimVariableIds::varAutopilotHeadingLockDir, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.apHeadingLockDeg)},
    {&SimVariableIds::varAutopilotFlightDirectorActive, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.apFlightDirectorActive)},
    {&SimVariableIds::varAutopilotNav1Lock, &SimVariableIds::unitsBool, 1,
     Float(&simValueCache.apNav1Lock)},
    {&SimVariableIds::varAutopilotNavSelected, &SimVariableIds::unitsNumber, 0,
     Float(&simValueCache.apNavSelected)},
    {&SimVariableIds::varAutopilotVerticalHoldVar, &SimVariableIds::unitsFeetPerMinute, 0,
     Float(&simValueCache.apVerticalHoldFpm)},
    {&SimVariableIds::varAileronTrimPct, &SimVariableIds::unitsPercent, 0,
     Float(&simValueCache.aileronTrimPct)},
    {&SimVariableIds::varAttitudeIndicatorPitchDegrees, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.attitudePitchDeg)},
    {&SimVariableIds::varAttitudeIndicatorBankDegrees, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.attitudeBankDeg)},
    {&SimVariableIds::varHsiGsiNeedleValid, &SimVariableIds::unitsBool, 1,
     Float(&simValueCache.hsiGsiNeedleValid)},
    {&SimVariableIds::varHsiCdiNeedleValid, &SimVariableIds::unitsBool, 1,
     Float(&simValueCache.hsiCdiNeedleValid)},
    {&SimVariableIds::varPlaneHeadingDegreesMagnetic, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.headingMagneticDeg)},
    {&SimVariableIds::varHsiGsiNeedle, &SimVariableIds::unitsNumber, 1,
     Float(&simValueCache.hsiGsiNeedle)},
    {&SimVariableIds::varHsiCdiNeedle, &SimVariableIds::unitsNumber, 1,
     Float(&simValueCache.hsiCdiNeedleScaled, CdiNeedleScaled)},
    {&SimVariableIds::varAirspeedIndicated, &SimVariableIds::unitsKnot, 0,
     Float(&simValueCache.airspeedBoxMod10Kt, Mod10)},
    {&SimVariableIds::varAirspeedIndicated, &SimVariableIds::unitsKnot, 0,
     Float(&simValueCache.airspeedTapeMod10Kt, Mod10)},
    {&SimVariableIds::varAirspeedIndicated, &SimVariableIds::unitsKnot, 0,
     Float(&simValueCache.airspeedIndicatedKt)},
    {&SimVariableIds::varAirspeedBarberPole, &SimVariableIds::unitsKnot, 0,
     Float(&simValueCache.airspeedBarberPoleKt)},
    {&SimVariableIds::varVerticalSpeed, &SimVariableIds::unitsFeetPerMinute, 0,
     Float(&simValueCache.verticalSpeedNegatedFpm, Negated)},
    {&SimVariableIds::varVelocityBodyX, &SimVariableIds::unitsFeetPerSecond, 0,
     Float(&simValueCache.velocityBodyXFps)},
    {&SimVariableIds::varVelocityBodyY, &SimVariableIds::unitsFeetPerSecond, 0,
     Float(&simValueCache.velocityBodyYFps)},
    {&SimVariableIds::varVelocityBodyZ, &SimVariableIds::unitsFeetPerSecond, 0,
     Float(&simValueCache.velocityBodyZFps)},
    {&SimVariableIds::varGpsDrivesNav1, &SimVariableIds::unitsBool, 0,
     &simValueCache.gpsDrivesNav1},
    {&SimVariableIds::varGpsWpPrevValid, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.gpsWpPrevValid)},
    {&SimVariableIds::varGpsWpBearing, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.gpsWpBearingDeg)},
    {&SimVariableIds::varGpsWpDistance, &SimVariableIds::unitsNauticalMiles, 0,
     Float(&simValueCache.gpsWpDistanceNm)},
    {&SimVariableIds::varIndicatedAltitude, &SimVariableIds::unitsFeet, 0,
     Float(&simValueCache.indicatedAltitudeMod1000Ft, Mod1000)},
    {&SimVariableIds::varIndicatedAltitude, &SimVariableIds::unitsFeet, 0,
     Float(&simValueCache.indicatedAltitudeFt)},
    {&SimVariableIds::varRadioHeight, &SimVariableIds::unitsFeet, 0,
     Float(&simValueCache.radioHeightFt)},
    {&SimVariableIds::varFuelDumpActive, &SimVariableIds::unitsBool, 0,
     &simValueCache.fuelDumpActive},
    {&SimVariableIds::varFuelTotalQuantity, &SimVariableIds::unitsGallons, 0,
     Float(&simValueCache.fuelTotalLbs, PoundsOfFuel)},
    {&SimVariableIds::varTurbEngCorrectedFf, &SimVariableIds::unitsPoundsPerHour, 1,
     Float(&simValueCache.eng1FuelFlowPph)},
    {&SimVariableIds::varTurbEngCorrectedFf, &SimVariableIds::unitsPoundsPerHour, 2,
     Float(&simValueCache.eng2FuelFlowPph)},
    {&SimVariableIds::varFuelTankLeftAuxQuantity, &SimVariableIds::unitsGallons, 1,
     Float(&simValueCache.fuelLeftAuxLbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankLeftMainQuantity, &SimVariableIds::unitsGallons, 1,
     Float(&simValueCache.fuelLeftMainLbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankRightAuxQuantity, &SimVariableIds::unitsGallons, 1,
     Float(&simValueCache.fuelRightAuxLbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankRightMainQuantity, &SimVariableIds::unitsGallons, 1,
     Float(&simValueCache.fuelRightMainLbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankRightTipQuantity, &SimVariableIds::unitsGallons, 1,
     Float(&simValueCache.fuelRightTipLbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankExternal1Quantity, &SimVariableIds::unitsGallons, 9,
     Float(&simValueCache.fuelExternal1Lbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankExternal2Quantity, &SimVariableIds::unitsGallons, 10,
     Float(&simValueCache.fuelExternal2Lbs, PoundsOfFuel)},
    {&SimVariableIds::varFuelTankSelector, &SimVariableIds::unitsNumber, 1,
     Float(&simValueCache.fuelSelector1)},
    {&SimVariableIds::varFuelTankSelector, &SimVariableIds::unitsNumber, 2,
     Float(&simValueCache.fuelSelector2)},
    {&SimVariableIds::varCom1ActiveFrequency, &SimVariableIds::unitsMegahertz, 1,
     Float(&simValueCache.com1ActiveMhz)},
    {&SimVariableIds::varCom1StandbyFrequency, &SimVariableIds::unitsMegahertz, 1,
     Float(&simValueCache.com1StandbyMhz)},
    {&SimVariableIds::varCom2ActiveFrequency, &SimVariableIds::unitsMegahertz, 2,
     Float(&simValueCache.com2ActiveMhz)},
    {&SimVariableIds::varGeneralEngMixtureLeverPosition, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.eng1MixturePct)},
    {&SimVariableIds::varGeneralEngMixtureLeverPosition, &SimVariableIds::unitsPercent, 2,
     Float(&simValueCache.eng2MixturePct)},
    {&SimVariableIds::varNav1Obs, &SimVariableIds::unitsDegrees, 1,
     Float(&simValueCache.nav1ObsDeg)},
    {&SimVariableIds::varNav2Obs, &SimVariableIds::unitsDegrees, 2,
     Float(&simValueCache.nav2ObsDeg)},
    {&SimVariableIds::varNav1ActiveFrequency, &SimVariableIds::unitsMegahertz, 1,
     Float(&simValueCache.nav1ActiveMhz)},
    {&SimVariableIds::varNav2ActiveFrequency, &SimVariableIds::unitsMegahertz, 2,
     Float(&simValueCache.nav2ActiveMhz)},
    {&SimVariableIds::varNavDme, &SimVariableIds::unitsNauticalMiles, 1,
     Float(&simValueCache.nav1DmeNm)},
    {&SimVariableIds::varNavDme, &SimVariableIds::unitsNauticalMiles, 2,
     Float(&simValueCache.nav2DmeNm)},
    {&SimVariableIds::varNavHasDme, &SimVariableIds::unitsBool, 1, &simValueCache.nav1HasDme},
    {&SimVariableIds::varNavHasDme, &SimVariableIds::unitsBool, 2, &simValueCache.nav2HasDme},
    {&SimVariableIds::varNavHasNav, &SimVariableIds::unitsBool, 1, &simValueCache.nav1HasNav},
    {&SimVariableIds::varNavHasNav, &SimVariableIds::unitsBool, 2, &simValueCache.nav2HasNav},
    {&SimVariableIds::varNavCdi, &SimVariableIds::unitsNumber, 1, Float(&simValueCache.nav1Cdi)},
    {&SimVariableIds::varNavCdi, &SimVariableIds::unitsNumber, 2, Float(&simValueCache.nav2Cdi)},
    {&SimVariableIds::varNavGsi, &SimVariableIds::unitsNumber, 1, Float(&simValueCache.nav1Gsi)},
    {&SimVariableIds::varNavGsi, &SimVariableIds::unitsNumber, 2, Float(&simValueCache.nav2Gsi)},
    {&SimVariableIds::varNavHasLocalizer, &SimVariableIds::unitsBool, 1,
     &simValueCache.nav1HasLocalizer},
    {&SimVariableIds::varNavHasLocalizer, &SimVariableIds::unitsBool, 2,
     &simValueCache.nav2HasLocalizer},
    {&SimVariableIds::varNavHasGlideSlope, &SimVariableIds::unitsBool, 1,
     &simValueCache.nav1HasGlideSlope},
    {&SimVariableIds::varNavHasGlideSlope, &SimVariableIds::unitsBool, 2,
     &simValueCache.nav2HasGlideSlope},
    {&SimVariableIds::varMagvar, &SimVariableIds::unitsDegrees, 0, Float(&simValueCache.magVarDeg)},
    {&SimVariableIds::varKohlsmanSettingHg, &SimVariableIds::unitsMillibar, 1,
     Float(&simValueCache.kohlsmanMb)},
    {&SimVariableIds::varKohlsmanSettingHg, &SimVariableIds::unitsInHg, 1,
     Float(&simValueCache.kohlsmanInHg)},
    {&SimVariableIds::varTransponderCode, &SimVariableIds::unitsNumber, 1,
     Float(&simValueCache.transponderCode)},
    {&SimVariableIds::varApuPctRpm, &SimVariableIds::unitsPercent, 0,
     Float(&simValueCache.apuRpmPct)},
    {&SimVariableIds::varApuGeneratorSwitch, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.apuGeneratorSwitch)},
    {&SimVariableIds::varExitOpen, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.exitOpenPct)},
    {&SimVariableIds::varGeneralEngStarter, &SimVariableIds::unitsBool, 1,
     &simValueCache.eng1Starter},
    {&SimVariableIds::varGeneralEngStarter, &SimVariableIds::unitsBool, 2,
     &simValueCache.eng2Starter},
    {&SimVariableIds::varGeneralEngMasterAlternator, &SimVariableIds::unitsBool, 1,
     &simValueCache.eng1Alternator},
    {&SimVariableIds::varGeneralEngMasterAlternator, &SimVariableIds::unitsBool, 2,
     &simValueCache.eng2Alternator},
    {&SimVariableIds::varTurbEngCorrectedN1, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.eng1N1Pct)},
    {&SimVariableIds::varTurbEngCorrectedN1, &SimVariableIds::unitsPercent, 2,
     Float(&simValueCache.eng2N1Pct)},
    {&SimVariableIds::varPropRpm, &SimVariableIds::unitsRpm, 2,
     Float(&simValueCache.prop2RpmScaled, PropRpmScaled)},
    {&SimVariableIds::varPropRpm, &SimVariableIds::unitsRpm, 1,
     Float(&simValueCache.prop1RpmScaled, PropRpmScaled)},
    {&SimVariableIds::varGeneralEngExhaustGasTemperature, &SimVariableIds::unitsRankine, 1,
     Float(&simValueCache.eng1EgtRankine)},
    {&SimVariableIds::varGeneralEngExhaustGasTemperature, &SimVariableIds::unitsRankine, 2,
     Float(&simValueCache.eng2EgtRankine)},
    {&SimVariableIds::varTurbEngCorrectedN2, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.eng1N2Pct)},
    {&SimVariableIds::varTurbEngCorrectedN2, &SimVariableIds::unitsPercent, 2,
     Float(&simValueCache.eng2N2Pct)},
    {&SimVariableIds::varGeneralEngOilTemperature, &SimVariableIds::unitsRankine, 1,
     Float(&simValueCache.eng1OilTempRankine)},
    {&SimVariableIds::varGeneralEngOilTemperature, &SimVariableIds::unitsRankine, 2,
     Float(&simValueCache.eng2OilTempRankine)},
    {&SimVariableIds::varGeneralEngOilPressure, &SimVariableIds::unitsPsf, 1,
     Float(&simValueCache.eng1OilPressurePsf)},
    {&SimVariableIds::varGeneralEngOilPressure, &SimVariableIds::unitsPsf, 2,
     Float(&simValueCache.eng2OilPressurePsf)},
    {&SimVariableIds::varEngOilQuantity, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.eng1OilQuantityPct)},
    {&SimVariableIds::varEngOilQuantity, &SimVariableIds::unitsPercent, 2,
     Float(&simValueCache.eng2OilQuantityPct)},
    {&SimVariableIds::varHydraulicPressure, &SimVariableIds::unitsPsf, 1,
     Float(&simValueCache.hydraulic1PressurePsf)},
    {&SimVariableIds::varHydraulicPressure, &SimVariableIds::unitsPsf, 2,
     Float(&simValueCache.hydraulic2PressurePsf)},
    {&SimVariableIds::varHydraulicReservoirPercent, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.hydraulic1ReservoirPct)},
    {&SimVariableIds::varHydraulicReservoirPercent, &SimVariableIds::unitsPercent, 2,
     Float(&simValueCache.hydraulic2ReservoirPct)},
    {&SimVariableIds::varEngAntiIce, &SimVariableIds::unitsBool, 1,
     Float(&simValueCache.eng1AntiIce)},
    {&SimVariableIds::varEngAntiIce, &SimVariableIds::unitsBool, 2,
     Float(&simValueCache.eng2AntiIce)},
    {&SimVariableIds::varPropDeiceSwitch, &SimVariableIds::unitsBool, 1,
     Float(&simValueCache.prop1DeiceSwitch)},
    {&SimVariableIds::varPropDeiceSwitch, &SimVariableIds::unitsBool, 2,
     Float(&simValueCache.prop2DeiceSwitch)},
    {&SimVariableIds::varPitotHeat, &SimVariableIds::unitsBool, 0, Float(&simValueCache.pitotHeat)},
    {&SimVariableIds::varStructuralDeiceSwitch, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.structuralDeiceSwitch)},
    {&SimVariableIds::varPanelAntiIceSwitch, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.panelAntiIceSwitch)},
    {&SimVariableIds::varStandardAtmTemperature, &SimVariableIds::unitsRankine, 0,
     Float(&simValueCache.standardAtmTempRankine)},
    {&SimVariableIds::varPropThrust, &SimVariableIds::unitsPounds, 1,
     Float(&simValueCache.prop1ThrustScaled, ThrustScaled)},
    {&SimVariableIds::varPropMaxRpmPercent, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.prop1MaxRpmPct)},
    {&SimVariableIds::varPropThrust, &SimVariableIds::unitsPounds, 2,
     Float(&simValueCache.prop2ThrustScaled, ThrustScaled)},
    {&SimVariableIds::varTurbEngMaxTorquePercent, &SimVariableIds::unitsPercent, 1,
     Float(&simValueCache.eng1TorquePct)},
    {&SimVariableIds::varTurbEngMaxTorquePercent, &SimVariableIds::unitsPercent, 2,
     Float(&simValueCache.eng2TorquePct)},
    {&SimVariableIds::varFoldingWingHandlePosition, &SimVariableIds::unitsBool, 0,
     Float(&simValueCache.foldingWingHandle)},
    {&SimVariableIds::varFoldingWingLeftPercent, &SimVariableIds::unitsPercent, 0,
     Float(&simValueCache.foldingWingLeftPct)},
    {&SimVariableIds::varFoldingWingRightPercent, &SimVariableIds::unitsPercent, 0,
     Float(&simValueCache.foldingWingRightPct)},
    {&SimVariableIds::varFlapsHandleIndex, &SimVariableIds::unitsNumber, 0,
     Float(&simValueCache.flapsHandleIndex)},
    {&SimVariableIds::varTrailingEdgeFlapsLeftAngle, &SimVariableIds::unitsDegrees, 0,
     Float(&simValueCache.flapsLeftAngleDeg)},
}};

// Read last. The engine controls go through WholeNumber, so 2.6 is cached as 2.0, and
// ParkRotorOnGround's test against 0.0 holds for any value strictly between -1 and 1. RunRotorSpin
// writes Proprotor_Spin and Proprotor_Rate as named variables and reads them from the cache, so
// its writes show there only once a refresh has run these rows.
constexpr std::array<NamedRead, 39> kNamedReads{{
    {&SimVariableIds::idApuPengatur, Float(&simValueCache.apuPengatur)},
    {&SimVariableIds::idEventsId, &simValueCache.eventsId},
    {&SimVariableIds::idMotorSound, Float(&simValueCache.motorSound)},
    {&SimVariableIds::idNacellesRotation, Float(&simValueCache.nacellesRotation)},
    {&SimVariableIds::idUpperAirspeedLimit, Float(&simValueCache.upperAirspeedLimit)},
    {&SimVariableIds::idLowerAirspeedLimit, Float(&simValueCache.lowerAirspeedLimit)},
    {&SimVariableIds::idWingFold, Float(&simValueCache.wingFold)},
    {&SimVariableIds::idWingFoldLever, &simValueCache.wingFoldLever},
    {&SimVariableIds::idProprotorLock, &simValueCache.proprotorLock},
    {&SimVariableIds::idProprotorRate, &simValueCache.proprotorRate},
    {&SimVariableIds::idProprotorSpin, &simValueCache.proprotorSpin},
    {&SimVariableIds::idDecenterY, Float(&simValueCache.decenterY)},
    {&SimVariableIds::idTerrainWarna, &simValueCache.terrainWarna},
    {&SimVariableIds::idZFactor, Float(&simValueCache.zFactor)},
    {&SimVariableIds::idZCase, &simValueCache.zCase},
    {&SimVariableIds::idAntiIceAuto, &simValueCache.antiIceAuto},
    {&SimVariableIds::idEng1Ctrl, Float(&simValueCache.eng1Ctrl, WholeNumber)},
    {&SimVariableIds::idEng2Ctrl, Float(&simValueCache.eng2Ctrl, WholeNumber)},
    {&SimVariableIds::idCduOffnightday, Float(&simValueCache.cduOffnightday)},
    {&SimVariableIds::idTevCduScreenMode, &simValueCache.tevCduScreenMode},
    {&SimVariableIds::idCduStatusMode, &simValueCache.cduStatusMode},
    {&SimVariableIds::idProbeAirRefuel, &simValueCache.probeAirRefuel},
    {&SimVariableIds::idSpecialFeatures, &simValueCache.specialFeatures},
    {&SimVariableIds::idPfd1Offnightday, Float(&simValueCache.pfd1Offnightday)},
    {&SimVariableIds::idPfd2Offnightday, Float(&simValueCache.pfd2Offnightday)},
    {&SimVariableIds::idPfd3Offnightday, Float(&simValueCache.pfd3Offnightday)},
    {&SimVariableIds::idPfd4Offnightday, Float(&simValueCache.pfd4Offnightday)},
    {&SimVariableIds::idPfd1ScreenMode, &simValueCache.pfd1ScreenMode},
    {&SimVariableIds::idPfd2ScreenMode, &simValueCache.pfd2ScreenMode},
    {&SimVariableIds::idPfd3ScreenMode, &simValueCache.pfd3ScreenMode},
    {&SimVariableIds::idPfd4ScreenMode, &simValueCache.pfd4ScreenMode},
    {&SimVariableIds::idPfd1StatusMode, &simValueCache.pfd1StatusMode},
    {&SimVariableIds::idPfd2StatusMode, &simValueCache.pfd2StatusMode},
    {&SimVariableIds::idPfd3StatusMode, &simValueCache.pfd3StatusMode},
    {&SimVariableIds::idPfd4StatusMode, &simValueCache.pfd4StatusMode},
    {&SimVariableIds::idPfd1SystemMode, &simValueCache.pfd1SystemMode},
    {&SimVariableIds::idPfd2SystemMode, &simValueCache.pfd2SystemMode},
    {&SimVariableIds::idPfd3SystemMode, &simValueCache.pfd3SystemMode},
    {&SimVariableIds::idPfd4SystemMode, &simValueCache.pfd4SystemMode},
}};

// The handles are fetched from simVariableIds at each call, so the constexpr rows hold member
// pointers rather than handles, which exist only after registration.
void ReadAircraft(PANELS* panels, const AircraftRead& read) {
    Store(read.destination, panels->aircraft_varget(simVariableIds.*read.variable,
                                                    simVariableIds.*read.unit, read.index));
}

// The simulator writes the number only when it has one: the field keeps its value otherwise.
void ReadTime(PANELS* panels, const CalculatorRead& read) {
    // Seeding the out value with the field's own value is what keeps that value: the Set below
    // writes back whatever value holds after the call.
    FLOAT64 value = read.field->Get();
    // Only the number is asked for; the two null pointers decline the integer and string results.
    panels->execute_calculator_code(read.code, &value, nullptr, nullptr);
    read.field->Set(value);
}

// At most the first 15 characters of the simulator's text, widened; empty without a text.
void ReadText(PANELS* panels, const TextRead& read) {
    // Stays null when the expression yields no string, and the field is then set to an all-zero
    // text.
    PCSTRINGZ text = nullptr;
    panels->execute_calculator_code(read.code, nullptr, nullptr, &text);
    // Every character starts zero, so whatever mbsrtowcs leaves unwritten already ends the text.
    CachedWideText::Text wide;
    if (text != nullptr) {
        // A fresh conversion state for each read, so no shift state carries over from the previous
        // text.
        std::mbstate_t state{};
        // Converts with the current C locale and writes at most 15 wide characters, leaving the
        // 16th zero: a 20-character identifier keeps its first 15.
        std::mbsrtowcs(wide.chars, &text, CachedWideText::kCapacity - 1, &state);
    }
    // Set writes a zero into the last character itself, so the field stays terminated whatever the
    // text holds.
    read.field->Set(wide);
}

}  // namespace

// Runs the tables in a fixed order: power, time, text, aircraft, then named variables. No row
// depends on another, so the order only decides which fields are newer when a reader on another
// thread catches the pass midway.
void RefreshSimVariables() {
    // Fetched once per refresh and passed to every read, rather than reloaded per row as
    // registration does.
    PANELS* panels = Panels();
    for (const auto& read : kPowerReads) ReadAircraft(panels, read);
    for (const auto& read : kTimeReads) ReadTime(panels, read);
    for (const auto& read : kTextReads) ReadText(panels, read);
    for (const auto& read : kAircraftReads) ReadAircraft(panels, read);
    for (const auto& read : kNamedReads) {
        // Stored through the row's Destination, with the same conversions as the aircraft reads.
        Store(read.destination, panels->get_named_variable_value(simVariableIds.*read.id));
    }
}
