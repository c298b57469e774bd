// The systems gauge's fuel tanks, auxiliary power unit, overspeed cut-off and "EVENTS_ID" relay,
// and how it runs without a display refreshing its values or without the simulator's clock.
#include <gtest/gtest.h>

#include <sstream>

#include "host/script.h"
#include "support/systems_engines.h"
#include "support/systems_panel.h"

namespace {

using testing_support::EngineState;
using testing_support::EngineUnderTest;
using testing_support::KeyEvent;
using testing_support::kTestEngines;
using testing_support::SystemsPanel;
using Events = std::vector<KeyEvent>;

// Fuel selector events for selectors 1 and 2; their parameter is the selector position.
constexpr ID32 kFuelSelectorSet = 0x101AA;
constexpr ID32 kFuelSelector2Set = 0x103DB;
constexpr ID32 kToggleWingFold = 0x10356;
// The cases give pounds; the simulator is fed gallons at this rate.
constexpr double kPoundsPerGallon = 6.7;

TEST(SystemsServices, FuelSelectorsFollowTheTipThenTheAuxiliaryTanks) {
    struct Case {
        const char* what;
        double rightTipLbs, leftAuxLbs, rightAuxLbs, selector1, selector2;
        Events events;
    };
    // A tank counts only above 5 lb. The right tip wins (position 11), then either auxiliary tank
    // (16), else position 1, and an event is sent only for a selector not already at its target.
    const Case cases[] = {
        {"right tip 6 lb wins over full aux tanks",
         6,
         600,
         600,
         0,
         0,
         {{kFuelSelectorSet, 11}, {kFuelSelector2Set, 11}}},
        {"left aux 5.5 lb", 4.9, 5.5, 0, 1, 1, {{kFuelSelectorSet, 16}, {kFuelSelector2Set, 16}}},
        {"right aux 6 lb", 0, 0, 6, 11, 11, {{kFuelSelectorSet, 16}, {kFuelSelector2Set, 16}}},
        {"all tanks at 5 lb or less",
         4.9,
         4.9,
         4.9,
         16,
         11,
         {{kFuelSelectorSet, 1}, {kFuelSelector2Set, 1}}},
        {"selector 1 already on the tip tank", 6, 0, 0, 11, 1, {{kFuelSelector2Set, 11}}},
        {"both selectors already on the aux tanks", 0, 6, 0, 16, 16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemsPanel panel;
        panel.SetAircraft("FUEL TANK RIGHT TIP QUANTITY", 1, "gallons",
                          c.rightTipLbs / kPoundsPerGallon);
        panel.SetAircraft("FUEL TANK LEFT AUX QUANTITY", 1, "gallons",
                          c.leftAuxLbs / kPoundsPerGallon);
        panel.SetAircraft("FUEL TANK RIGHT AUX QUANTITY", 1, "gallons",
                          c.rightAuxLbs / kPoundsPerGallon);
        panel.SetAircraft("FUEL TANK SELECTOR", 1, "number", c.selector1);
        panel.SetAircraft("FUEL TANK SELECTOR", 2, "number", c.selector2);
        panel.Refresh();
        EXPECT_EQ(panel.PreDraw(), c.events);
        // Nothing clears the decision between refreshes, so each pre-draw repeats the events.
        EXPECT_EQ(panel.PreDraw(), c.events) << "again at the next pre-draw";
    }
}

TEST(SystemsServices, AuxiliaryPowerUnitStartsWhenAskedFor) {
    constexpr KeyEvent kStarter{0x10490, 100};
    constexpr KeyEvent kGenerator{0x10493, 1};
    struct Case {
        const char* what;
        double pengatur, rpmPct, generator;
        Events events;
    };
    // Apu_pengatur 3 asks for the unit: the starter is sent while RPM is below 1 %, and the
    // generator event while its switch is 0; a value of 1 asks for nothing.
    const Case cases[] = {
        {"at rest", 3, 0, 0, {kStarter, kGenerator}},
        {"running at 1 %", 3, 1, 0, {kGenerator}},
        {"winding up, generator on", 3, 0.5, 1, {kStarter}},
        {"running with its generator", 3, 50, 1, {}},
        {"not asked for at 1", 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemsPanel panel;
        panel.Set("Apu_pengatur", c.pengatur);
        panel.SetAircraft("APU PCT RPM", 0, "percent", c.rpmPct);
        panel.SetAircraft("APU GENERATOR SWITCH", 0, "bool", c.generator);
        panel.Refresh();
        EXPECT_EQ(panel.PreDraw(), c.events);
        EXPECT_EQ(panel.PreDraw(), c.events) << "again at the next pre-draw";
    }
}

TEST(SystemsServices, EngineHeldInOverspeedIsCutOffAfterAMinuteWithSpecialFeatures) {
    for (const EngineUnderTest& engine : kTestEngines) {
        SCOPED_TRACE(engine.ctrl);
        SystemsPanel panel;
        // N1 99 with a mixture of 50 counts as overspeed; nothing is cut off until SpecialFeatures
        // is 1, however long it lasts.
        SetEngine(panel, engine, 3, EngineState{99, 50, false});
        panel.Refresh();
        panel.Clock(100);
        EXPECT_EQ(panel.PreDraw(), Events{});
        panel.Clock(1000);
        EXPECT_EQ(panel.PreDraw(), Events{}) << "no cut-off without SpecialFeatures";
        EXPECT_EQ(panel.Get(engine.ctrl), 3);

        panel.Set("SpecialFeatures", 1);
        panel.Refresh();
        panel.Clock(1060);
        // The minute must be strictly exceeded: exactly 60 s sends nothing, while 60.5 s sends a
        // lean mixture and writes the engine mode to 0.
        EXPECT_EQ(panel.PreDraw(), Events{}) << "60 s is not more than 60 s";
        EXPECT_EQ(panel.Get(engine.ctrl), 3);
        panel.Clock(1060.5);
        const Events lean{{engine.mixtureLean, 0}};
        EXPECT_EQ(panel.PreDraw(), lean);
        EXPECT_EQ(panel.Get(engine.ctrl), 0);
        panel.Set(engine.ctrl, 3);
        EXPECT_EQ(panel.PreDraw(), lean) << "again while the cached N1 stays above 98";
        EXPECT_EQ(panel.Get(engine.ctrl), 0);

        // A mixture of 0 is left alone, so no further lean event is sent.
        SetEngine(panel, engine, 3, EngineState{99, 0, false});
        panel.Refresh();
        EXPECT_EQ(panel.PreDraw(), Events{}) << "a lean mixture is left alone";
        EXPECT_EQ(panel.Get(engine.ctrl), 0);

        // N1 98 does not count, so the overspeed timer restarts at 1100, and 1160 is again exactly
        // 60 s.
        SetEngine(panel, engine, 3, EngineState{98, 50, false});
        panel.Refresh();
        panel.Clock(1100);
        EXPECT_EQ(panel.PreDraw(), Events{}) << "98 % is not overspeed";
        SetEngine(panel, engine, 3, EngineState{99, 50, false});
        panel.Refresh();
        panel.Clock(1160);
        EXPECT_EQ(panel.PreDraw(), Events{}) << "the minute starts again";
        EXPECT_EQ(panel.Get(engine.ctrl), 3);
    }
}

// With no earlier pre-draw, the overspeed minute is counted from load, so 60.5 s is enough.
TEST(SystemsServices, EngineInOverspeedSinceLoadIsCutOffAtTheFirstPreDrawAfterAMinute) {
    SystemsPanel panel;
    SetEngine(panel, kTestEngines[0], 3, EngineState{99, 50, false});
    panel.Set("SpecialFeatures", 1);
    panel.Refresh();
    panel.Clock(60.5);
    EXPECT_EQ(panel.PreDraw(), (Events{{kTestEngines[0].mixtureLean, 0}}));
    EXPECT_EQ(panel.Get("Eng1_Ctrl"), 0);
}

// A non-zero EVENTS_ID is sent as a key event with parameter 0 and the variable is written back to
// 0; the cached number keeps repeating it until a refresh reads the 0.
TEST(SystemsServices, EventsIdIsRelayedAndClearedAndRepeatedUntilTheNextRefresh) {
    SystemsPanel panel;
    panel.Set("EVENTS_ID", kToggleWingFold);
    panel.Refresh();
    const Events relayed{{kToggleWingFold, 0}};
    EXPECT_EQ(panel.PreDraw(), relayed);
    EXPECT_EQ(panel.Get("EVENTS_ID"), 0);
    EXPECT_EQ(panel.PreDraw(), relayed) << "the cache still holds the number";
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{});
}

// Without display 1 nothing refreshes the cache: the logic works on zeros.
TEST(SystemsServices, WithoutARefreshTheLogicSeesZeros) {
    // Built on display 2 rather than 1, so nothing refreshes the systems gauge's cache.
    SystemsPanel panel("2");
    panel.Set("Eng1_Ctrl", 3);
    panel.Set("Proprotor_Spin", 50);
    panel.Set("Proprotor_Rate", 1);
    panel.Set("QX40PropStart_Sound", 1);
    panel.Set("EVENTS_ID", kToggleWingFold);
    panel.Clock(10);
    // None of these services changes a variable or sends an event.
    for (SINT32 service :
         {PANEL_SERVICE_CONNECT_TO_WINDOW, PANEL_SERVICE_POST_INSTALL, PANEL_SERVICE_PRE_INITIALIZE,
          PANEL_SERVICE_POST_UPDATE, PANEL_SERVICE_POST_DRAW, PANEL_SERVICE_PRE_KILL}) {
        EXPECT_EQ(panel.Call(service), Events{}) << "service " << service;
    }
    EXPECT_EQ(panel.Get("Proprotor_Spin"), 50) << "only pre-update and pre-draw act";

    // Working from the zero cache, the pre-update writes 0 to spin, rate and start sound.
    EXPECT_EQ(panel.PreUpdate(), Events{});
    EXPECT_EQ(panel.Get("Proprotor_Spin"), 0);
    EXPECT_EQ(panel.Get("Proprotor_Rate"), 0);
    EXPECT_EQ(panel.Get("QX40PropStart_Sound"), 0);
    // Empty tanks select position 1 on both selectors, and the zero cached EVENTS_ID leaves the
    // variable as set.
    EXPECT_EQ(panel.PreDraw(), (Events{{kFuelSelectorSet, 1}, {kFuelSelector2Set, 1}}));
    EXPECT_EQ(panel.Get("EVENTS_ID"), kToggleWingFold);
}

// Without the scheduler module the logic keeps time from module init, not from the simulator's
// clock, which it cannot reach.
TEST(SystemsServices, WithoutTheElapsedTimeFunctionTheLogicRunsOnItsOwnClock) {
    host::HostOptions options;
    // Removing the scheduler module leaves no elapsed-time function, so the clock set next does
    // not reach the logic.
    options.scheduler.reset();
    SystemsPanel panel("1", options);
    panel.Clock(1000);
    panel.Set("Proprotor_Lock", 1);
    panel.Set("WING_FOLD_LEVER", 1);
    panel.SetAircraft("FUEL TANK RIGHT TIP QUANTITY", 1, "gallons", 1);
    panel.Refresh();
    EXPECT_EQ(panel.PreUpdate(), Events{});
    // Lock and lever give event 0x10043, and 1 gallon in the right tip (6.7 lb) selects 11 on both
    // selectors.
    EXPECT_EQ(panel.PreDraw(),
              (Events{{0x10043, 0}, {kFuelSelectorSet, 11}, {kFuelSelector2Set, 11}}));
    const double folded = panel.Get("WING_FOLD");
    EXPECT_GT(folded, 0);
    // 99.96 over 68 s is 1.47 per second, so a fold just begun is well below the end.
    EXPECT_LT(folded, 99.96) << "a fold of 68 s has just begun";
    panel.PreDraw();
    // The second pre-draw can only keep or advance the fold.
    EXPECT_GE(panel.Get("WING_FOLD"), folded);
}

// The first pre-draw of display 1 always refreshes the cache, so one scripted frame is enough.
TEST(SystemsServices, ScriptAdvancesTheClockAndPrintsTheEventsSent) {
    SystemsPanel panel;
    // 66390 is 0x10356, the wing-fold toggle, so the relay shows up in the printed events.
    std::istringstream script(
        "set L:Proprotor_Lock 1\n"
        "set L:WING_FOLD_LEVER 1\n"
        "set L:EVENTS_ID 66390\n"
        "set A:FLAPS HANDLE INDEX number 4\n"
        "time 10\n"
        "frames 1\n"
        "print events\n"
        "print events\n");
    std::ostringstream out;
    host::RunScript(panel.host(), script, out);
    // The event appears once: the first print takes the events, so the second print writes
    // nothing.
    EXPECT_EQ(out.str(), "EVENT 0x10356 0\n");
    // At 1.47 per second, 10 s of fold gives 14.7.
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 14.7);
    EXPECT_EQ(panel.Get("EVENTS_ID"), 0);
}

}  // namespace
