// The systems gauge's proprotor: spin-up and spin-down, the engine start, the locked rotor, the
// rotor at rest on the ground and the blade fold.
#include <gtest/gtest.h>

#include "support/systems_engines.h"
#include "support/systems_panel.h"

namespace {

using testing_support::EngineState;
using testing_support::EngineUnderTest;
using testing_support::KeyEvent;
using testing_support::kTestEngines;
using testing_support::SystemsPanel;
using Events = std::vector<KeyEvent>;

// The event sent to drive the aileron trim, with the target percentage as its parameter.
constexpr ID32 kAileronTrimSet = 0x104AB;

// cachedSpin and cachedRate are set before the refresh; spin and rate are what one pre-update
// leaves.
struct SpinCase {
    const char* what;
    double eng1Ctrl, eng2Ctrl;
    double cachedSpin, cachedRate;
    double elapsed;  // seconds since load at the first pre-update
    double spin, rate;
};

// The step is elapsed/10 toward or away from 80: 79.95 + 0.9/10 = 80.04 unclamped, 20 + 0.05 =
// 20.05, and 20 − 0.05 = 19.95 with no engine mode of at least 3.
const SpinCase kSpinCases[] = {
    {"engine 1 running spins up and the angle wraps", 3, 0, 79.95, 6.2, 0.9, 80.04,
     1.0920796928204144},
    {"engine 2 running spins up", 0, 3, 20, 0.5, 0.5, 20.05, 0.794},
    {"an engine mode of 3.7 counts as 3", 3.7, 0, 20, 0.5, 0.5, 20.05, 0.794},
    {"at 80 the spin holds", 3, 3, 80, 0, 0.5, 80, 1.176},
    {"no engine running spins down", 0, 2.9, 20, 0.5, 0.5, 19.95, 0.794},
    {"a stopped rotor stays at 0", 0, 0, 0, 0, 0.5, 0, 0},
};

TEST(SystemsRotor, FirstSpinStepIsTheElapsedTimeOverTen) {
    for (const SpinCase& c : kSpinCases) {
        SCOPED_TRACE(c.what);
        SystemsPanel panel;
        panel.Set("Eng1_Ctrl", c.eng1Ctrl);
        panel.Set("Eng2_Ctrl", c.eng2Ctrl);
        panel.Set("Proprotor_Spin", c.cachedSpin);
        panel.Set("Proprotor_Rate", c.cachedRate);
        panel.Refresh();
        // The first pre-update measures from load, so the clock value is the whole elapsed time.
        panel.Clock(c.elapsed);
        panel.PreUpdate();
        EXPECT_DOUBLE_EQ(panel.Get("Proprotor_Spin"), c.spin);
        EXPECT_NEAR(panel.Get("Proprotor_Rate"), c.rate, 1e-12);
    }
}

// The update that oversteps writes the raw value; only the next update, after a refresh brings it
// into the cache, clamps it.
TEST(SystemsRotor, ASpinPastItsEndIsClampedByTheNextUpdateThatSeesIt) {
    struct Case {
        const char* what;
        double eng1Ctrl, cachedSpin, written, clamped;
    };
    const Case cases[] = {
        {"above 80", 3, 79.95, 80.04, 80},
        {"below 0", 0, 0.05, -0.04, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemsPanel panel;
        panel.Set("Eng1_Ctrl", c.eng1Ctrl);
        panel.Set("Proprotor_Spin", c.cachedSpin);
        panel.Refresh();
        panel.Clock(0.9);
        panel.PreUpdate();
        EXPECT_NEAR(panel.Get("Proprotor_Spin"), c.written, 1e-12);
        panel.Refresh();
        panel.Clock(1.5);
        panel.PreUpdate();
        EXPECT_EQ(panel.Get("Proprotor_Spin"), c.clamped);
    }
}

// Between refreshes every update starts from the same cached spin; the step is the time since
// the spin timer's base, which moves only once more than a second has passed.
TEST(SystemsRotor, SpinStepRunsFromTheTimerBase) {
    SystemsPanel panel;
    panel.Set("Eng1_Ctrl", 3);
    panel.Set("Proprotor_Spin", 20);
    panel.Refresh();
    const struct {
        double clock, spin;
    } steps[] = {{0.9, 20.09}, {1.5, 20.15}, {2.0, 20.05}, {2.4, 20.09}, {2.6, 20.11}};
    for (const auto& step : steps) {
        panel.Clock(step.clock);
        panel.PreUpdate();
        EXPECT_NEAR(panel.Get("Proprotor_Spin"), step.spin, 1e-12) << "at " << step.clock;
    }
}

// At spin 28 the engine gets no help. At spin 30 it gets a rich mixture and the starter on each
// pre-update while the cache holds. At spin 44, with the state's flag set, it gets only the
// starter toggle.
TEST(SystemsRotor, RunningEngineGetsMixtureAndStarterUntilItRunsByItself) {
    for (const EngineUnderTest& engine : kTestEngines) {
        SCOPED_TRACE(engine.ctrl);
        SystemsPanel panel;
        SetEngine(panel, engine, 3, EngineState{12, 50, false});
        panel.Set("Proprotor_Spin", 28);
        panel.Refresh();
        EXPECT_EQ(panel.PreUpdate(), Events{}) << "no help up to spin 28";

        panel.Set("Proprotor_Spin", 30);
        panel.Refresh();
        const Events help{{engine.mixtureRich, 0}, {engine.toggleStarter, 0}};
        EXPECT_EQ(panel.PreUpdate(), help);
        EXPECT_EQ(panel.PreUpdate(), help) << "again while the cache holds";
        EXPECT_EQ(panel.Get("QX40PropStart_Sound"), 0) << "N1 12 is not below 10";

        SetEngine(panel, engine, 3, EngineState{16, 100, true});
        panel.Set("Proprotor_Spin", 44);
        panel.Refresh();
        EXPECT_EQ(panel.PreUpdate(), (Events{{engine.toggleStarter, 0}})) << "starter off";
    }
}

TEST(SystemsRotor, StartSoundPlaysWhileARunningEngineWindsUp) {
    // A value the logic never writes, so a case that leaves the sound alone reads back 0.5.
    constexpr double kUntouched = 0.5;
    struct Case {
        const char* what;
        double spin, n1Pct, ctrl, sound;
    };
    // Sound 1 needs a spin strictly between 0.1 and 38, N1 below 10 and an engine mode of 3; an
    // engine mode of 0 sets the sound to 0.
    const Case cases[] = {
        {"spin 30, N1 5", 30, 5, 3, 1},
        {"spin 0.1 is too slow", 0.1, 5, 3, kUntouched},
        {"spin 38 is too fast", 38, 5, 3, kUntouched},
        {"N1 10 runs by itself", 30, 10, 3, kUntouched},
        {"spinning down silences", 30, 5, 0, 0},
    };
    for (const EngineUnderTest& engine : kTestEngines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(engine.ctrl) + ": " + c.what);
            SystemsPanel panel;
            SetEngine(panel, engine, c.ctrl, EngineState{c.n1Pct, 100, true});
            panel.Set("Proprotor_Spin", c.spin);
            panel.Set("QX40PropStart_Sound", kUntouched);
            panel.Refresh();
            panel.PreUpdate();
            EXPECT_EQ(panel.Get("QX40PropStart_Sound"), c.sound);
        }
    }
}

// With the lock set, spin and rate are untouched even after 0.5 s, yet at spin 50 the starter
// still goes off; at 43 nothing is sent.
TEST(SystemsRotor, LockedRotorIsLeftAloneButAStarterStillGoesOff) {
    for (const EngineUnderTest& engine : kTestEngines) {
        SCOPED_TRACE(engine.ctrl);
        SystemsPanel panel;
        SetEngine(panel, engine, 3, EngineState{20, 50, true});
        panel.Set("Proprotor_Lock", 1);
        panel.Set("Proprotor_Spin", 50);
        panel.Set("Proprotor_Rate", 0.3);
        panel.Refresh();
        panel.Clock(0.5);
        EXPECT_EQ(panel.PreUpdate(), (Events{{engine.toggleStarter, 0}}));
        EXPECT_EQ(panel.Get("Proprotor_Spin"), 50);
        EXPECT_EQ(panel.Get("Proprotor_Rate"), 0.3);

        panel.Set("Proprotor_Spin", 43);
        panel.Refresh();
        EXPECT_EQ(panel.PreUpdate(), Events{}) << "spin 43 is not above 43";
    }
}

// The rate is set to 0 only below 10 ft, with trim under 40, spin under 1 and not both engines at
// 3; each case breaks one of these conditions and keeps the rate at 1.2.
TEST(SystemsRotor, OnTheGroundAStoppedRotorComesToRestAtZero) {
    struct Case {
        const char* what;
        double heightFt, trimPct, spin, eng1Ctrl, eng2Ctrl, rate;
    };
    const Case cases[] = {
        {"both engines off", 5, 0, 0.5, 0, 0, 0},
        {"engine 2 off", 5, 39, 0.9, 3, 0, 0},
        {"10 ft is not on the ground", 10, 0, 0.5, 0, 0, 1.2},
        {"trim 40 holds the blades", 5, 40, 0.5, 0, 0, 1.2},
        {"spin 1 still turns", 5, 0, 1, 0, 0, 1.2},
        {"both engines running", 5, 0, 0.5, 3, 3, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemsPanel panel;
        panel.SetAircraft("RADIO HEIGHT", 0, "feet", c.heightFt);
        panel.SetAircraft("AILERON TRIM PCT", 0, "percent", c.trimPct);
        panel.Set("Proprotor_Spin", c.spin);
        panel.Set("Eng1_Ctrl", c.eng1Ctrl);
        panel.Set("Eng2_Ctrl", c.eng2Ctrl);
        panel.Set("Proprotor_Rate", 1.2);
        panel.Refresh();
        panel.Clock(100);
        EXPECT_EQ(panel.PreDraw(), Events{});
        EXPECT_EQ(panel.Get("Proprotor_Rate"), c.rate);
    }
}

// The fold moves 0.735 over 5 s, which is 0.147 per second. Two seconds after the pre-draw at 100
// it reaches 0.294, and the trim is driven to 90 while the trim is not 90 and the cached angle is
// below 0.588.
TEST(SystemsRotor, BladesFoldInFiveSecondsWithTheTrimDrivenTo90) {
    SystemsPanel panel;
    panel.Set("Proprotor_Lock", 1);
    panel.Refresh();
    panel.Clock(100);
    EXPECT_EQ(panel.PreDraw(), Events{});
    EXPECT_EQ(panel.Get("Proprotor_Rate"), 0) << "unfolded long ago";

    panel.SetAircraft("FOLDING WING HANDLE POSITION", 0, "bool", 1);
    panel.Refresh();
    panel.Clock(102);
    const Events trimTo90{{kAileronTrimSet, 90}};
    EXPECT_EQ(panel.PreDraw(), trimTo90);
    EXPECT_DOUBLE_EQ(panel.Get("Proprotor_Rate"), 0.294);
    EXPECT_EQ(panel.PreDraw(), trimTo90) << "again while the cached angle is below 0.588";

    panel.SetAircraft("AILERON TRIM PCT", 0, "percent", 90);
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{}) << "the trim is at 90";
    panel.SetAircraft("AILERON TRIM PCT", 0, "percent", 89.5);
    panel.Set("Proprotor_Rate", 0.588);
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{}) << "the blades are past 0.588";

    panel.Clock(110);
    panel.PreDraw();
    // At 110 the fold is capped at 0.735.
    EXPECT_DOUBLE_EQ(panel.Get("Proprotor_Rate"), 0.735) << "folded after 5 s";

    // The handle back to 0: the unfold runs down from folded, measured from the last fold.
    panel.SetAircraft("FOLDING WING HANDLE POSITION", 0, "bool", 0);
    panel.Refresh();
    panel.Clock(111);
    EXPECT_EQ(panel.PreDraw(), Events{});
    // One second of unfold after the fold measured at 110 gives 0.735 − 0.147 = 0.588; by 120 it
    // has run down to 0.
    EXPECT_DOUBLE_EQ(panel.Get("Proprotor_Rate"), 0.588);
    panel.Clock(120);
    panel.PreDraw();
    EXPECT_EQ(panel.Get("Proprotor_Rate"), 0);
}

}  // namespace
