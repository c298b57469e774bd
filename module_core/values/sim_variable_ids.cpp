/*
 * Looks up every simulator handle the module uses and stores it in simVariableIds: unit enums and
 * aircraft-variable enums by name, and named panel variables registered by name. Three constexpr
 * tables pair each name with a member pointer to the field it fills, and RegisterSimVariables
 * walks them in order, writing each result through that pointer. The value cache and
 * SetNamedVariable read these fields at every call, so registration has to come before either. The
 * first registration also writes the starting display pages, once for the module's life.
 */
#include "module_core/values/sim_variable_ids.h"

#include <array>

#include "module_core/values/panels.h"

// The handles shared by the module. They are written here through member pointers, then read
// through the same kind of pointers by the value cache's read tables and by SetNamedVariable.
SimVariableIds simVariableIds;

namespace {

// A name and the SimVariableIds field its handle goes into. T is ENUM for the unit and
// aircraft-variable tables and ID for the named-variable table, so one layout serves all three.
template <typename T>
struct NamedMember {
    // Passed as given to the panel service, and the result is stored without a check, so the text
    // has to be the simulator's exact name, for example "feet per second" next to "feet/minute".
    PCSTRINGZ name;
    // A pointer to member names the field rather than an object, which lets the tables be
    // constexpr; it is applied to simVariableIds with .* at registration.
    T SimVariableIds::*member;
};

// The count in the template argument must equal the number of rows. More rows fail to compile,
// while fewer would leave trailing entries value-initialised with a null name and a null member
// pointer, which the loop would then use.
constexpr std::array<NamedMember<ENUM>, 19> kUnits{{
    {"bool", &SimVariableIds::unitsBool},
    {"degrees", &SimVariableIds::unitsDegrees},
    {"feet/minute", &SimVariableIds::unitsFeetPerMinute},
    {"feet per second", &SimVariableIds::unitsFeetPerSecond},
    {"feet", &SimVariableIds::unitsFeet},
    {"gallons", &SimVariableIds::unitsGallons},
    {"knot", &SimVariableIds::unitsKnot},
    {"nautical miles", &SimVariableIds::unitsNauticalMiles},
    {"number", &SimVariableIds::unitsNumber},
    {"percent", &SimVariableIds::unitsPercent},
    {"pounds", &SimVariableIds::unitsPounds},
    {"pounds per hour", &SimVariableIds::unitsPoundsPerHour},
    {"psf", &SimVariableIds::unitsPsf},
    {"rpm", &SimVariableIds::unitsRpm},
    {"rankine", &SimVariableIds::unitsRankine},
    {"volts", &SimVariableIds::unitsVolts},
    {"Megahertz", &SimVariableIds::unitsMegahertz},
    {"inHg", &SimVariableIds::unitsInHg},
    {"millibar", &SimVariableIds::unitsMillibar},
}};

// Each variable is looked up once here. Variables with several instances, such as an engine's N1
// or a radio's frequency, use one enum, and the value cache passes the instance as an index at
// each read (1 and 2 for the engines).
constexpr std::array<NamedMember<ENUM>, 93> kAircraftVariables{{
    {"AMBIENT WIND VELOCITY", &SimVariableIds::varAmbientWindVelocity},
    {"AMBIENT WIND DIRECTION", &SimVariableIds::varAmbientWindDirection},
    {"AUTOPILOT AIRSPEED HOLD VAR", &SimVariableIds::varAutopilotAirspeedHoldVar},
    {"AUTOPILOT AIRSPEED HOLD", &SimVariableIds::varAutopilotAirspeedHold},
    {"AUTOPILOT ALTITUDE LOCK", &SimVariableIds::varAutopilotAltitudeLock},
    {"AUTOPILOT ALTITUDE LOCK VAR", &SimVariableIds::varAutopilotAltitudeLockVar},
    {"AUTOPILOT APPROACH HOLD", &SimVariableIds::varAutopilotApproachHold},
    {"AUTOPILOT FLIGHT DIRECTOR ACTIVE", &SimVariableIds::varAutopilotFlightDirectorActive},
    {"AUTOPILOT HEADING LOCK", &SimVariableIds::varAutopilotHeadingLock},
    {"AUTOPILOT HEADING LOCK DIR", &SimVariableIds::varAutopilotHeadingLockDir},
    {"AUTOPILOT NAV1 LOCK", &SimVariableIds::varAutopilotNav1Lock},
    {"AUTOPILOT NAV SELECTED", &SimVariableIds::varAutopilotNavSelected},
    {"AUTOPILOT VERTICAL HOLD VAR", &SimVariableIds::varAutopilotVerticalHoldVar},
    {"APU PCT RPM", &SimVariableIds::varApuPctRpm},
    {"APU GENERATOR SWITCH", &SimVariableIds::varApuGeneratorSwitch},
    {"ATTITUDE INDICATOR PITCH DEGREES", &SimVariableIds::varAttitudeIndicatorPitchDegrees},
    {"ATTITUDE INDICATOR BANK DEGREES", &SimVariableIds::varAttitudeIndicatorBankDegrees},
    {"ELECTRICAL AVIONICS BUS VOLTAGE", &SimVariableIds::varElectricalAvionicsBusVoltage},
    {"ELECTRICAL MASTER BATTERY", &SimVariableIds::varElectricalMasterBattery},
    {"ELECTRICAL BATTERY VOLTAGE", &SimVariableIds::varElectricalBatteryVoltage},
    {"KOHLSMAN SETTING HG", &SimVariableIds::varKohlsmanSettingHg},
    {"EXIT OPEN", &SimVariableIds::varExitOpen},
    {"FLAPS HANDLE INDEX", &SimVariableIds::varFlapsHandleIndex},
    {"TRAILING EDGE FLAPS LEFT ANGLE", &SimVariableIds::varTrailingEdgeFlapsLeftAngle},
    {"FUEL DUMP ACTIVE", &SimVariableIds::varFuelDumpActive},
    {"FUEL TOTAL QUANTITY", &SimVariableIds::varFuelTotalQuantity},
    {"FUEL TANK EXTERNAL1 QUANTITY", &SimVariableIds::varFuelTankExternal1Quantity},
    {"FUEL TANK EXTERNAL2 QUANTITY", &SimVariableIds::varFuelTankExternal2Quantity},
    {"FUEL TANK LEFT MAIN QUANTITY", &SimVariableIds::varFuelTankLeftMainQuantity},
    {"FUEL TANK RIGHT MAIN QUANTITY", &SimVariableIds::varFuelTankRightMainQuantity},
    {"FUEL TANK RIGHT TIP QUANTITY", &SimVariableIds::varFuelTankRightTipQuantity},
    {"FUEL TANK LEFT AUX QUANTITY", &SimVariableIds::varFuelTankLeftAuxQuantity},
    {"FUEL TANK RIGHT AUX QUANTITY", &SimVariableIds::varFuelTankRightAuxQuantity},
    {"FUEL TANK SELECTOR", &SimVariableIds::varFuelTankSelector},
    {"PLANE HEADING DEGREES MAGNETIC", &SimVariableIds::varPlaneHeadingDegreesMagnetic},
    {"INDICATED ALTITUDE", &SimVariableIds::varIndicatedAltitude},
    {"AIRSPEED INDICATED", &SimVariableIds::varAirspeedIndicated},
    {"AIRSPEED BARBER POLE", &SimVariableIds::varAirspeedBarberPole},
    {"GPS DRIVES NAV1", &SimVariableIds::varGpsDrivesNav1},
    {"GPS WP BEARING", &SimVariableIds::varGpsWpBearing},
    {"GPS WP DISTANCE", &SimVariableIds::varGpsWpDistance},
    {"GPS WP PREV VALID", &SimVariableIds::varGpsWpPrevValid},
    {"HSI GSI NEEDLE", &SimVariableIds::varHsiGsiNeedle},
    {"HSI GSI NEEDLE VALID", &SimVariableIds::varHsiGsiNeedleValid},
    {"HSI CDI NEEDLE", &SimVariableIds::varHsiCdiNeedle},
    {"HSI CDI NEEDLE VALID", &SimVariableIds::varHsiCdiNeedleValid},
    {"GENERAL ENG MIXTURE LEVER POSITION", &SimVariableIds::varGeneralEngMixtureLeverPosition},
    {"RADIO HEIGHT", &SimVariableIds::varRadioHeight},
    {"VERTICAL SPEED", &SimVariableIds::varVerticalSpeed},
    {"VELOCITY BODY X", &SimVariableIds::varVelocityBodyX},
    {"VELOCITY BODY Y", &SimVariableIds::varVelocityBodyY},
    {"VELOCITY BODY Z", &SimVariableIds::varVelocityBodyZ},
    {"COM1 ACTIVE FREQUENCY", &SimVariableIds::varCom1ActiveFrequency},
    {"COM1 STANDBY FREQUENCY", &SimVariableIds::varCom1StandbyFrequency},
    {"COM2 ACTIVE FREQUENCY", &SimVariableIds::varCom2ActiveFrequency},
    {"NAV1 ACTIVE FREQUENCY", &SimVariableIds::varNav1ActiveFrequency},
    {"NAV1 OBS", &SimVariableIds::varNav1Obs},
    {"NAV2 ACTIVE FREQUENCY", &SimVariableIds::varNav2ActiveFrequency},
    {"NAV2 OBS", &SimVariableIds::varNav2Obs},
    {"NAV DME", &SimVariableIds::varNavDme},
    {"NAV HAS DME", &SimVariableIds::varNavHasDme},
    {"NAV HAS NAV", &SimVariableIds::varNavHasNav},
    {"NAV CDI", &SimVariableIds::varNavCdi},
    {"NAV GSI", &SimVariableIds::varNavGsi},
    {"NAV HAS LOCALIZER", &SimVariableIds::varNavHasLocalizer},
    {"NAV HAS GLIDE SLOPE", &SimVariableIds::varNavHasGlideSlope},
    {"MAGVAR", &SimVariableIds::varMagvar},
    {"TRANSPONDER CODE", &SimVariableIds::varTransponderCode},
    {"GENERAL ENG STARTER", &SimVariableIds::varGeneralEngStarter},
    {"GENERAL ENG OIL PRESSURE", &SimVariableIds::varGeneralEngOilPressure},
    {"GENERAL ENG OIL TEMPERATURE", &SimVariableIds::varGeneralEngOilTemperature},
    {"GENERAL ENG EXHAUST GAS TEMPERATURE", &SimVariableIds::varGeneralEngExhaustGasTemperature},
    {"ENG OIL QUANTITY", &SimVariableIds::varEngOilQuantity},
    {"HYDRAULIC PRESSURE", &SimVariableIds::varHydraulicPressure},
    {"HYDRAULIC RESERVOIR PERCENT", &SimVariableIds::varHydraulicReservoirPercent},
    {"GENERAL ENG MASTER ALTERNATOR", &SimVariableIds::varGeneralEngMasterAlternator},
    {"PROP RPM", &SimVariableIds::varPropRpm},
    {"TURB ENG CORRECTED N1", &SimVariableIds::varTurbEngCorrectedN1},
    {"TURB ENG CORRECTED N2", &SimVariableIds::varTurbEngCorrectedN2},
    {"TURB ENG MAX TORQUE PERCENT", &SimVariableIds::varTurbEngMaxTorquePercent},
    {"TURB ENG CORRECTED FF", &SimVariableIds::varTurbEngCorrectedFf},
    {"ENG ANTI ICE", &SimVariableIds::varEngAntiIce},
    {"PROP DEICE SWITCH", &SimVariableIds::varPropDeiceSwitch},
    {"PITOT HEAT", &SimVariableIds::varPitotHeat},
    {"STRUCTURAL DEICE SWITCH", &SimVariableIds::varStructuralDeiceSwitch},
    {"PANEL ANTI ICE SWITCH", &SimVariableIds::varPanelAntiIceSwitch},
    {"STANDARD ATM TEMPERATURE", &SimVariableIds::varStandardAtmTemperature},
    {"PROP MAX RPM PERCENT", &SimVariableIds::varPropMaxRpmPercent},
    {"PROP THRUST", &SimVariableIds::varPropThrust},
    {"AILERON TRIM PCT", &SimVariableIds::varAileronTrimPct},
    {"FOLDING WING HANDLE POSITION", &SimVariableIds::varFoldingWingHandlePosition},
    {"FOLDING WING LEFT PERCENT", &SimVariableIds::varFoldingWingLeftPercent},
    {"FOLDING WING RIGHT PERCENT", &SimVariableIds::varFoldingWingRightPercent},
}};

// Registered rather than looked up. The returned ID is the one SetNamedVariable writes with and
// the value cache reads with, so the systems logic and the cache meet on the same variable, such
// as Proprotor_Spin.
constexpr std::array<NamedMember<ID>, 47> kNamedVariables{{
    {"Apu_pengatur", &SimVariableIds::idApuPengatur},
    {"button_sound", &SimVariableIds::idButtonSound},
    {"WING_FOLD", &SimVariableIds::idWingFold},
    {"WING_FOLD_LEVER", &SimVariableIds::idWingFoldLever},
    {"EVENTS_ID", &SimVariableIds::idEventsId},
    {"motor_sound", &SimVariableIds::idMotorSound},
    {"QX40PropStart_Sound", &SimVariableIds::idQX40PropStartSound},
    {"NacellesRotation", &SimVariableIds::idNacellesRotation},
    {"UpperAirspeedLimit", &SimVariableIds::idUpperAirspeedLimit},
    {"LowerAirspeedLimit", &SimVariableIds::idLowerAirspeedLimit},
    {"One_Second", &SimVariableIds::idOneSecond},
    {"ramp_otomatis", &SimVariableIds::idRampOtomatis},
    {"rotary_sound", &SimVariableIds::idRotarySound},
    {"Timer_Counter", &SimVariableIds::idTimerCounter},
    {"SpecialFeatures", &SimVariableIds::idSpecialFeatures},
    {"switch_sound", &SimVariableIds::idSwitchSound},
    {"Proprotor_Lock", &SimVariableIds::idProprotorLock},
    {"Proprotor_Rate", &SimVariableIds::idProprotorRate},
    {"Proprotor_Spin", &SimVariableIds::idProprotorSpin},
    {"PFD1_SCREEN_MODE", &SimVariableIds::idPfd1ScreenMode},
    {"PFD2_SCREEN_MODE", &SimVariableIds::idPfd2ScreenMode},
    {"PFD3_SCREEN_MODE", &SimVariableIds::idPfd3ScreenMode},
    {"PFD4_SCREEN_MODE", &SimVariableIds::idPfd4ScreenMode},
    {"PFD1_STATUS_MODE", &SimVariableIds::idPfd1StatusMode},
    {"PFD2_STATUS_MODE", &SimVariableIds::idPfd2StatusMode},
    {"PFD3_STATUS_MODE", &SimVariableIds::idPfd3StatusMode},
    {"PFD4_STATUS_MODE", &SimVariableIds::idPfd4StatusMode},
    {"PFD1_SYSTEM_MODE", &SimVariableIds::idPfd1SystemMode},
    {"PFD2_SYSTEM_MODE", &SimVariableIds::idPfd2SystemMode},
    {"PFD3_SYSTEM_MODE", &SimVariableIds::idPfd3SystemMode},
    {"PFD4_SYSTEM_MODE", &SimVariableIds::idPfd4SystemMode},
    {"pfd1_offnightday", &SimVariableIds::idPfd1Offnightday},
    {"pfd2_offnightday", &SimVariableIds::idPfd2Offnightday},
    {"pfd3_offnightday", &SimVariableIds::idPfd3Offnightday},
    {"pfd4_offnightday", &SimVariableIds::idPfd4Offnightday},
    {"cdu_offnightday", &SimVariableIds::idCduOffnightday},
    {"TEVCDU_SCREEN_MODE", &SimVariableIds::idTevCduScreenMode},
    {"CDU_STATUS_MODE", &SimVariableIds::idCduStatusMode},
    {"Probe_AirRefuel", &SimVariableIds::idProbeAirRefuel},
    {"switch_probe_refuel", &SimVariableIds::idSwitchProbeRefuel},
    {"DecenterY", &SimVariableIds::idDecenterY},
    {"ZFactor", &SimVariableIds::idZFactor},
    {"ZCase", &SimVariableIds::idZCase},
    {"TerrainWarna", &SimVariableIds::idTerrainWarna},
    {"AntiIce_Auto", &SimVariableIds::idAntiIceAuto},
    {"Eng1_Ctrl", &SimVariableIds::idEng1Ctrl},
    {"Eng2_Ctrl", &SimVariableIds::idEng2Ctrl},
}};

// Set once the starting pages have been written; never cleared in the module's life.
bool pageDefaultsApplied = false;

// Gives the four PFDs and the CDU their starting screen modes. It uses handles that the third loop
// of RegisterSimVariables has just filled, so it is called only after that loop. The value cache
// later reads these same variables into pfd1ScreenMode to pfd4ScreenMode and tevCduScreenMode, so
// the first refresh sees these modes unless something writes them in between.
void ApplyPageDefaults() {
    // Fetched once and reused for the five writes below, since Panels loads the table afresh at
    // each call.
    PANELS* panels = Panels();
    panels->set_named_variable_value(simVariableIds.idPfd1ScreenMode, 0.0);
    panels->set_named_variable_value(simVariableIds.idPfd2ScreenMode, 1.0);
    panels->set_named_variable_value(simVariableIds.idPfd3ScreenMode, 1.0);
    panels->set_named_variable_value(simVariableIds.idPfd4ScreenMode, 0.0);
    panels->set_named_variable_value(simVariableIds.idTevCduScreenMode, 3.0);
    // Set after the writes, so a later RegisterSimVariables still renews every handle but leaves
    // the screen modes with whatever values they have by then.
    pageDefaultsApplied = true;
}

}  // namespace

// Fills simVariableIds in three passes (units, aircraft variables, named variables), then applies
// the page defaults once. It may be called again: each pass repeats its lookups and overwrites
// every handle with the new result, and only the page defaults are skipped.
void RegisterSimVariables() {
    for (const auto& unit : kUnits) {
        // Panels is called per row, loading the service table afresh each time; the enum stored
        // here is what aircraft_varget later takes as its unit argument.
        simVariableIds.*unit.member = Panels()->get_units_enum(unit.name);
    }
    for (const auto& variable : kAircraftVariables) {
        // The enum aircraft_varget later takes as its variable argument, together with a unit enum
        // from the first pass and the row's index.
        simVariableIds.*variable.member = Panels()->get_aircraft_var_enum(variable.name);
    }
    for (const auto& variable : kNamedVariables) {
        // One ID per name serves both set_named_variable_value and get_named_variable_value.
        simVariableIds.*variable.member = Panels()->register_named_variable(variable.name);
    }
    // Checked only after all three passes, so the defaults are written with filled handles even on
    // the first call.
    if (!pageDefaultsApplied) ApplyPageDefaults();
}
