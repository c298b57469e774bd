// The systems gauge's wing fold while the rotor is locked: 68 s each way, with the flap and
// aileron-trim interlocks and the fold motor's sound.
#include <gtest/gtest.h>

#include "support/systems_panel.h"

namespace {

using testing_support::KeyEvent;
using testing_support::SystemsPanel;
using Events = std::vector<KeyEvent>;

// Events the gauge is expected to send from PreDraw; both trim events share one id and differ only
// in their parameter, 0 or 90.
constexpr KeyEvent kFlapsUp{0x1003B, 0};
constexpr KeyEvent kFlapsDown{0x10043, 0};
constexpr KeyEvent kTrimTo0{0x104AB, 0};
constexpr KeyEvent kTrimTo90{0x104AB, 90};

class SystemsWing : public ::testing::Test {
  protected:
    // Every test starts with the proprotor locked, because the wing moves only then; the last test
    // clears the lock to show that.
    void SetUp() override { panel.Set("Proprotor_Lock", 1); }
    void Flaps(double index) { panel.SetAircraft("FLAPS HANDLE INDEX", 0, "number", index); }
    void Trim(double pct) { panel.SetAircraft("AILERON TRIM PCT", 0, "percent", pct); }
    void Lever(double position) { panel.Set("WING_FOLD_LEVER", position); }

    SystemsPanel panel;
};

// The wing advances 1.47 per second of clock, so 68 s reaches 99.96; the flap and trim decisions
// read the wing cached at the last Refresh, not the one PreDraw has just computed.
TEST_F(SystemsWing, FoldTakes68SecondsWithFlapsUpOnTheWayAndDownAtTheEnd) {
    Flaps(2);
    Trim(90);
    panel.Refresh();
    panel.Clock(100);
    EXPECT_EQ(panel.PreDraw(), Events{});
    EXPECT_EQ(panel.Get("WING_FOLD"), 0);

    Lever(1);
    panel.Refresh();
    panel.Clock(110);
    // The lever change is timed from clock 100, so at 110 the wing is 10 × 1.47 = 14.7.
    EXPECT_EQ(panel.PreDraw(), Events{kFlapsDown}) << "the cache still holds the unfolded wing";
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 14.7);

    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{kFlapsUp});
    EXPECT_EQ(panel.Get("motor_sound"), 2);

    // The PreDraw before each Refresh advances the wing, so that Refresh caches 16.17 (11 s) and
    // then 19.11 (13 s).
    panel.Clock(111);
    panel.PreDraw();
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{kFlapsUp}) << "16.17 is below the trim limit";
    panel.Clock(113);
    panel.PreDraw();
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), (Events{kTrimTo0, kFlapsUp})) << "19.11 is above it";

    panel.Clock(168);
    panel.PreDraw();
    // 68 × 1.47 = 99.96 is full fold; the check at 500 shows it stays there.
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 99.96);
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), (Events{kTrimTo0, kFlapsDown})) << "past 97 the flaps go down";
    EXPECT_EQ(panel.Get("motor_sound"), 0);
    panel.Clock(500);
    panel.PreDraw();
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 99.96);

    // With the flaps already at index 4 and the trim at 0, neither event is sent, so each is sent
    // only while the aircraft is away from its target.
    Flaps(4);
    Trim(0);
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{}) << "flaps down and trim at 0";
}

TEST_F(SystemsWing, UnfoldDrivesTheTrimTo90InItsWindowAndNeverTheFlapsDown) {
    Lever(1);
    Flaps(4);
    panel.Refresh();
    panel.Clock(100);
    EXPECT_EQ(panel.PreDraw(), Events{});
    // Clock 100 is more than 68 s after load, so a lever already at 1 shows a full fold.
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 99.96) << "long enough since load to be folded";

    Lever(0);
    Flaps(2);
    panel.Refresh();
    panel.Clock(134);
    // 34 s after the lever went to 0, the wing is 99.96 − 34 × 1.47 = 49.98.
    EXPECT_EQ(panel.PreDraw(), Events{}) << "34 s left: no trim; 99.96 is past the flap range";
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 49.98);
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{kFlapsUp});
    EXPECT_EQ(panel.Get("motor_sound"), 2);

    // No Refresh runs inside the loop, so the cached 49.98 gives flaps up at every step; the trim
    // stops between 5.5 and 5 s left although the cache is unchanged, so its window follows the
    // clock.
    const struct {
        double clock;
        Events events;
    } steps[] = {
        {134.5, {kTrimTo90, kFlapsUp}},
        {140, {kTrimTo90, kFlapsUp}},
        {162.5, {kTrimTo90, kFlapsUp}},
        {163, {kFlapsUp}},
    };
    for (const auto& step : steps) {
        panel.Clock(step.clock);
        EXPECT_EQ(panel.PreDraw(), step.events) << "at " << step.clock;
    }
    // Winding the clock back gives 41.16 (28 × 1.47) again, so the wing is computed from the time
    // since the lever moved, not stepped from its last value.
    panel.Clock(140);
    panel.PreDraw();
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 41.16) << "28 s left";

    panel.Clock(170);
    panel.PreDraw();
    EXPECT_EQ(panel.Get("WING_FOLD"), 0);
    panel.Refresh();
    EXPECT_EQ(panel.PreDraw(), Events{}) << "an unfolded wing leaves the flaps alone";
    EXPECT_EQ(panel.Get("motor_sound"), 0);
}

TEST_F(SystemsWing, AReversalPartWayJumpsToTheFarEnd) {
    Lever(1);
    panel.Refresh();
    panel.Clock(100);
    panel.PreDraw();
    Lever(0);
    panel.Refresh();
    panel.Clock(140);
    panel.PreDraw();
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 41.16);

    Lever(1);
    panel.Refresh();
    panel.Clock(141);
    panel.PreDraw();
    // One second after reversing, the fold reads 1 × 1.47 instead of continuing from 41.16.
    EXPECT_DOUBLE_EQ(panel.Get("WING_FOLD"), 1.47) << "the fold starts again from 0";
}

// The flap range differs by direction; the fold motor sounds between 1 and 99 and is written only
// when the cached sound differs.
TEST_F(SystemsWing, FlapsAndMotorSoundFollowTheCachedWing) {
    // A value the gauge is never expected to write; finding it after PreDraw means PreDraw left
    // motor_sound unwritten.
    constexpr double kMarker = 7;
    struct Case {
        double lever, wing;
        Events events;
        double cachedMotor, motorAfter;
    };
    const Case cases[] = {
        {1, 3, {kFlapsDown}, 0, 2},
        {1, 3, {kFlapsDown}, 2, kMarker},
        {1, 3.5, {kFlapsUp}, 0, 2},
        {1, 96.9, {kFlapsUp}, 2, kMarker},
        {1, 97, {kFlapsDown}, 0, 2},
        {1, 99, {kFlapsDown}, 2, 0},
        {0, 3, {}, 0, 2},
        {0, 3.5, {kFlapsUp}, 2, kMarker},
        {0, 97.5, {kFlapsUp}, 0, 2},
        {0, 98, {}, 2, kMarker},
        {0, 1, {}, 2, 0},
        {0, 1, {}, 0, kMarker},
    };
    // Flaps at index 2 keep both flap events possible in every case.
    Flaps(2);
    panel.Clock(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lever " << c.lever << ", wing " << c.wing
                                        << ", cached motor " << c.cachedMotor);
        Lever(c.lever);
        panel.Set("WING_FOLD", c.wing);
        panel.Set("motor_sound", c.cachedMotor);
        panel.Refresh();
        // Refresh has already cached the sound for this case; the marker changes only the live
        // variable, so PreDraw's comparison uses the cached value.
        panel.Set("motor_sound", kMarker);
        EXPECT_EQ(panel.PreDraw(), c.events);
        EXPECT_EQ(panel.Get("motor_sound"), c.motorAfter);
    }
}

TEST_F(SystemsWing, NothingMovesWhileTheRotorTurns) {
    // With the lock cleared, neither the lever nor the flaps make the gauge send events or move
    // the wing from 50.
    panel.Set("Proprotor_Lock", 0);
    Lever(1);
    Flaps(2);
    panel.Set("WING_FOLD", 50);
    panel.Refresh();
    panel.Clock(100);
    EXPECT_EQ(panel.PreDraw(), Events{});
    EXPECT_EQ(panel.Get("WING_FOLD"), 50);
}

}  // namespace
