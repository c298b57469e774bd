// The cockpit module's SimConnect client as the simulator sees it: the start of the simulation
// and the swallowed all-lights toggle.
#include <gtest/gtest.h>

#include "cockpit_fixture.h"

namespace {

using testing_support::KeyEvents;
using testing_support::Writes;

class SimStart : public testing_support::CockpitTest {};

// The aircraft values are refreshed into the cache before the start so that it sees them. Engine 1
// has N2 55 and gets Eng1_Ctrl 3, engine 2 has N2 0 and gets 0, and the rotor is put at 80.
TEST_F(SimStart, TheFirstSetsEngineControlsRotorAndBrightnessFromTheAircraft) {
    SetAircraft("TURB ENG CORRECTED N2", 1, "percent", 55);
    SetAircraft("TURB ENG CORRECTED N1", 2, "percent", 45);
    RefreshValueCache();
    host.simconnect().SimStart();
    EXPECT_EQ(TakeWrites(), (Writes{{"Eng1_Ctrl", 3},
                                    {"Eng2_Ctrl", 0},
                                    {"Proprotor_Spin", 80},
                                    {"pfd1_offnightday", 0},
                                    {"pfd2_offnightday", 0},
                                    {"pfd3_offnightday", 0},
                                    {"pfd4_offnightday", 0},
                                    {"cdu_offnightday", 0}}));
    // The first start also asks for the "FlightLoaded" state once.
    EXPECT_EQ(host.simconnect().stateRequests, std::vector<std::string>{"FlightLoaded"});
    EXPECT_EQ(TakeEvents(), KeyEvents{});
}

// A 28 V avionics bus gives brightness 2 on all five displays. In these cases the engine with
// non-zero N2 (engine 2, 0.5) gets 3 and the one with zero N2 gets 0. With N1 at 40 no
// Proprotor_Spin write is made, unlike N1 45 above.
TEST_F(SimStart, AvionicsPowerLightsTheDisplaysAndN1Of40LeavesTheRotor) {
    SetAircraft("ELECTRICAL AVIONICS BUS VOLTAGE", 0, "volts", 28);
    SetAircraft("TURB ENG CORRECTED N1", 1, "percent", 40);
    SetAircraft("TURB ENG CORRECTED N1", 2, "percent", 40);
    SetAircraft("TURB ENG CORRECTED N2", 2, "percent", 0.5);
    RefreshValueCache();
    host.simconnect().SimStart();
    EXPECT_EQ(TakeWrites(), (Writes{{"Eng1_Ctrl", 0},
                                    {"Eng2_Ctrl", 3},
                                    {"pfd1_offnightday", 2},
                                    {"pfd2_offnightday", 2},
                                    {"pfd3_offnightday", 2},
                                    {"pfd4_offnightday", 2},
                                    {"cdu_offnightday", 2}}));
}

// The second start writes nothing even though N2, N1 and voltage now differ; it only repeats the
// state request.
TEST_F(SimStart, ALaterStartOnlyAsksForTheLoadedFlightAgain) {
    host.simconnect().SimStart();
    // Discards the first start's writes so that only the second start's writes are checked.
    TakeWrites();
    SetAircraft("TURB ENG CORRECTED N2", 1, "percent", 55);
    SetAircraft("TURB ENG CORRECTED N1", 1, "percent", 60);
    SetAircraft("ELECTRICAL AVIONICS BUS VOLTAGE", 0, "volts", 28);
    RefreshValueCache();
    host.simconnect().SimStart();
    EXPECT_EQ(TakeWrites(), Writes{});
    EXPECT_EQ(host.simconnect().stateRequests,
              (std::vector<std::string>{"FlightLoaded", "FlightLoaded"}));
}

class AllLightsToggle : public testing_support::CockpitTest {};

// While the client is open, RaiseSimEvent returns false for ALL_LIGHTS_TOGGLE and it is not
// applied; other events pass and are applied.
TEST_F(AllLightsToggle, IsSwallowedWhileTheClientIsOpen) {
    EXPECT_FALSE(host.simconnect().RaiseSimEvent("ALL_LIGHTS_TOGGLE"));
    EXPECT_TRUE(host.simconnect().RaiseSimEvent("GEAR_TOGGLE"));
    EXPECT_EQ(host.simconnect().simEventsApplied, std::vector<std::string>{"GEAR_TOGGLE"});
    EXPECT_EQ(TakeWrites(), Writes{});
    EXPECT_EQ(TakeEvents(), KeyEvents{});
    host.Stop();
    // After Stop closes the client, the toggle goes through again.
    EXPECT_TRUE(host.simconnect().RaiseSimEvent("ALL_LIGHTS_TOGGLE"));
}

}  // namespace
