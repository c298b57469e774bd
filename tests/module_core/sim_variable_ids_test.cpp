// The simulator's enums and the named panel variables that the cockpit module looks up at each
// pre-initialisation of a display gauge, and the starting pages it sets once.
#include <cstring>
#include <set>
#include <span>

#include "panel_fixture.h"
#include "platform/panel/service_codes.h"

namespace {

// The nine display gauges. The trailing number on the tev_pfd lines names the instance, as
// host.gauge("tev_pfd", "2") uses below.
constexpr const char* kDisplayGauges[] = {
    "Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1",        "Tev_QX40B!tev_pfd, 512, 0, 512, 512, 2",
    "Tev_QX40B!tev_pfd, 1024, 0, 512, 512, 3",     "Tev_QX40B!tev_pfd, 0, 512, 512, 512, 4",
    "Tev_QX40B!tev_cdu, 512, 512, 708, 512",       "Tev_QX40B!tev_backup, 1220, 512, 316, 246",
    "Tev_QX40B!tev_radio, 1220, 758, 380, 48",     "Tev_QX40B!tev_batre, 1220, 806, 124, 81",
    "Tev_QX40B!tev_autopilot, 646, 1024, 439, 28",
};

// Unit names in the order of the first kUnitCount slots of SimVariableIds; the test compares them
// slot by slot.
constexpr const char* kUnits[] = {
    "bool",      "degrees", "feet/minute", "feet per second",
    "feet",      "gallons", "knot",        "nautical miles",
    "number",    "percent", "pounds",      "pounds per hour",
    "psf",       "rpm",     "rankine",     "volts",
    "Megahertz", "inHg",    "millibar",
};

// Named panel variables in the order of the last kNamedCount slots of the table; this list has
// exactly 47 entries.
constexpr const char* kNamedVariables[] = {
    "Apu_pengatur",
    "button_sound",
    "WING_FOLD",
    "WING_FOLD_LEVER",
    "EVENTS_ID",
    "motor_sound",
    "QX40PropStart_Sound",
    "NacellesRotation",
    "UpperAirspeedLimit",
    "LowerAirspeedLimit",
    "One_Second",
    "ramp_otomatis",
    "rotary_sound",
    "Timer_Counter",
    "SpecialFeatures",
    "switch_sound",
    "Proprotor_Lock",
    "Proprotor_Rate",
    "Proprotor_Spin",
    "PFD1_SCREEN_MODE",
    "PFD2_SCREEN_MODE",
    "PFD3_SCREEN_MODE",
    "PFD4_SCREEN_MODE",
    "PFD1_STATUS_MODE",
    "PFD2_STATUS_MODE",
    "PFD3_STATUS_MODE",
    "PFD4_STATUS_MODE",
    "PFD1_SYSTEM_MODE",
    "PFD2_SYSTEM_MODE",
    "PFD3_SYSTEM_MODE",
    "PFD4_SYSTEM_MODE",
    "pfd1_offnightday",
    "pfd2_offnightday",
    "pfd3_offnightday",
    "pfd4_offnightday",
    "cdu_offnightday",
    "TEVCDU_SCREEN_MODE",
    "CDU_STATUS_MODE",
    "Probe_AirRefuel",
    "switch_probe_refuel",
    "DecenterY",
    "ZFactor",
    "ZCase",
    "TerrainWarna",
    "AntiIce_Auto",
    "Eng1_Ctrl",
    "Eng2_Ctrl",
};

// A pointer to one SimVariableIds member paired with the simulator's variable name, so a sample
// checks its slot by name rather than by offset.
struct VariableSample {
    ENUM SimVariableIds::*member;
    const char* name;
};

// The first and last of the look-ups and those whose spelling is easily got wrong.
constexpr VariableSample kVariableSamples[] = {
    {&SimVariableIds::varAmbientWindVelocity, "AMBIENT WIND VELOCITY"},
    {&SimVariableIds::varAutopilotAirspeedHoldVar, "AUTOPILOT AIRSPEED HOLD VAR"},
    {&SimVariableIds::varAutopilotAirspeedHold, "AUTOPILOT AIRSPEED HOLD"},
    {&SimVariableIds::varElectricalAvionicsBusVoltage, "ELECTRICAL AVIONICS BUS VOLTAGE"},
    {&SimVariableIds::varKohlsmanSettingHg, "KOHLSMAN SETTING HG"},
    {&SimVariableIds::varFuelTankExternal1Quantity, "FUEL TANK EXTERNAL1 QUANTITY"},
    {&SimVariableIds::varGpsWpPrevValid, "GPS WP PREV VALID"},
    {&SimVariableIds::varMagvar, "MAGVAR"},
    {&SimVariableIds::varNavHasGlideSlope, "NAV HAS GLIDE SLOPE"},
    {&SimVariableIds::varTurbEngCorrectedFf, "TURB ENG CORRECTED FF"},
    {&SimVariableIds::varAileronTrimPct, "AILERON TRIM PCT"},
    {&SimVariableIds::varFoldingWingRightPercent, "FOLDING WING RIGHT PERCENT"},
};

// The table is three runs: unit enums, then variable enums, then named-variable IDs.
constexpr std::size_t kUnitCount = 19;
constexpr std::size_t kVariableCount = 93;
constexpr std::size_t kNamedCount = 47;
// (19 + 93 + 47) × 4 = 636 bytes; adding or removing a member without updating these counts breaks
// the build here.
static_assert(sizeof(SimVariableIds) == (kUnitCount + kVariableCount + kNamedCount) * 4);

// The table as the 32-bit values it holds, in member order.
std::span<const std::int32_t> Values(const SimVariableIds& ids) {
    // A view of the live table, not a copy; 636 / 4 gives 159 entries.
    return {reinterpret_cast<const std::int32_t*>(&ids), sizeof ids / sizeof(std::int32_t)};
}

class SimVariableIdsTest : public CockpitPanelTest {
  protected:
    // Adds the nine displays and then one tev_function gauge, which the pre-initialisation helper
    // skips.
    void StartFullPanel() {
        for (const char* line : kDisplayGauges) host.AddGauge(line);
        host.AddGauge("Tev_QX40B!tev_function, 0, 0, 10, 10");
        host.Start();
    }
    // Calls pre-initialisation only on the nine display gauges, matching the test name below.
    void PreInitialiseEveryDisplay() {
        for (const auto& gauge : host.gauges()) {
            if (gauge->entry().gauge != "tev_function") {
                gauge->Callback(PANEL_SERVICE_PRE_INITIALIZE);
            }
        }
    }
    double Named(const char* name) { return host.sim().NamedVariable(name); }
};

TEST_F(SimVariableIdsTest, HoldsTheSimulatorsAnswersInLookUpOrder) {
    StartFullPanel();
    const SimVariableIds& ids = Ids();
    const auto values = Values(ids);
    host::AircraftVars& aircraft = host.sim().aircraft();
    // Unit slots must match the simulator's enum for each name, in list order.
    for (std::size_t i = 0; i < kUnitCount; ++i) {
        EXPECT_EQ(values[i], aircraft.UnitEnum(kUnits[i])) << kUnits[i];
    }
    // The 93 variable enums must all differ from one another, so a set of them keeps 93 entries,
    // and none may be 0, the value of an empty table.
    const std::set<std::int32_t> variables(values.begin() + kUnitCount,
                                           values.begin() + kUnitCount + kVariableCount);
    EXPECT_EQ(variables.size(), kVariableCount);
    EXPECT_EQ(variables.count(0), 0U);
    for (const VariableSample& sample : kVariableSamples) {
        EXPECT_EQ(ids.*sample.member, aircraft.VariableEnum(sample.name)) << sample.name;
    }
    for (std::size_t i = 0; i < kNamedCount; ++i) {
        // -1 means the name was never registered; otherwise the ID must sit in its slot in list
        // order.
        const ID id = host.sim().CheckNamedVariable(kNamedVariables[i]);
        EXPECT_NE(id, -1) << kNamedVariables[i];
        EXPECT_EQ(values[kUnitCount + kVariableCount + i], id) << kNamedVariables[i];
    }
}

TEST_F(SimVariableIdsTest, NinePreInitialisationsGiveTheSameTable) {
    StartFullPanel();
    const SimVariableIds& ids = Ids();
    const auto first = Values(ids);
    // A copy, because first views the live table and would change with it.
    const std::vector<std::int32_t> afterStart(first.begin(), first.end());
    PreInitialiseEveryDisplay();
    const auto again = Values(ids);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), afterStart.begin()));
}

TEST_F(SimVariableIdsTest, StartingPagesAreSetOnlyAtTheFirstRun) {
    // Set before Start, so the test can show the first run overwrites it: 4 becomes 0.
    host.sim().SetNamedVariable("PFD1_SCREEN_MODE", 4.0);
    StartFullPanel();
    // The starting pages are 0, 1, 1, 0 for the four PFDs and 3 for the CDU.
    EXPECT_EQ(Named("PFD1_SCREEN_MODE"), 0.0);
    EXPECT_EQ(Named("PFD2_SCREEN_MODE"), 1.0);
    EXPECT_EQ(Named("PFD3_SCREEN_MODE"), 1.0);
    EXPECT_EQ(Named("PFD4_SCREEN_MODE"), 0.0);
    EXPECT_EQ(Named("TEVCDU_SCREEN_MODE"), 3.0);

    host.sim().SetNamedVariable("PFD2_SCREEN_MODE", 2.0);
    host.sim().SetNamedVariable("TEVCDU_SCREEN_MODE", 0.0);
    PreInitialiseEveryDisplay();
    host::GaugeInstance& display2 = host.gauge("tev_pfd", "2");
    // A full kill-and-reinstall of display 2 is itself followed by a pre-initialisation, and still
    // the pages set by hand survive.
    for (SINT32 service :
         {PANEL_SERVICE_PRE_KILL, PANEL_SERVICE_DISCONNECT, PANEL_SERVICE_CONNECT_TO_WINDOW,
          PANEL_SERVICE_POST_INSTALL, PANEL_SERVICE_PRE_INITIALIZE}) {
        display2.Callback(service);
    }
    EXPECT_EQ(Named("PFD2_SCREEN_MODE"), 2.0);
    EXPECT_EQ(Named("TEVCDU_SCREEN_MODE"), 0.0);
    // No assertion was raised across the repeated lifecycle calls.
    EXPECT_TRUE(host.TakeAssertionReports().empty());
}

TEST_F(SimVariableIdsTest, PanelWithoutDisplaysLeavesTheTableEmpty) {
    host.AddGauge("Tev_QX40B!tev_function, 0, 0, 10, 10");
    host.Start();
    // With no display gauge the look-ups never run, so all 159 slots stay 0.
    for (std::int32_t value : Values(Ids())) EXPECT_EQ(value, 0);
    // The named variables are not registered at all either.
    EXPECT_EQ(host.sim().CheckNamedVariable("PFD1_SCREEN_MODE"), -1);
}

}  // namespace
