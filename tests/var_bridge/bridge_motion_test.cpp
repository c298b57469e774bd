// The twelve motion channels, their modes, and the altitude extrapolation over the clock.
#include <cmath>
#include <limits>
#include <string>

#include "tests/var_bridge/bridge_fixture.h"

namespace {

// The order sets the offsets. Row i writes at 0x3060 + 8 * i, so yaw_velocity, the last row,
// writes at 0x3060 + 88 = 0x30B8.
const char* const kMotionRows[] = {
    "lateral_acceleration",  "vertical_acceleration", "longitudinal_acceleration",
    "pitch_acceleration",    "roll_acceleration",     "yaw_acceleration",
    "longitudinal_velocity", "lateral_velocity",      "vertical_velocity",
    "pitch_velocity",        "roll_velocity",         "yaw_velocity",
};

// The names of a row's two panel variables, as init registers them.
std::string Control(const char* row) {
    return std::string(row) + "_control";
}
std::string Value(const char* row) {
    return std::string(row) + "_value";
}

TEST_F(ConnectedBridgeTest, EveryMotionRowSendsItsValueUnchangedAtItsOffset) {
    std::vector<host::FsuipcRecordSeen> expected;
    for (DWORD row = 0; row < 12; ++row) {
        // Each row gets its own value, from -1.25 up to -15.0 in size, so a record sent at the
        // wrong offset shows up.
        const double value = -1.25 * (row + 1);
        Set(Value(kMotionRows[row]), value);
        Set(Control(kMotionRows[row]), 2.0);
        expected.push_back(WriteOf(0x3060 + 8 * row, value));
    }
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 1u);
    // All twelve doubles travel in one block, whose length FSUIPC reports as 240.
    EXPECT_EQ(blocks[0].length, 240u);
    EXPECT_EQ(blocks[0].records, expected);
}

// One control value on one row, with how many of three frames send the value and what the control
// reads afterwards.
struct ModeCase {
    const char* name;
    const char* row;
    double control;
    int framesSent;  // of three
    double controlAfter;
};

class MotionMode : public ConnectedBridgeTest, public ::testing::WithParamInterface<ModeCase> {};

// Mode 1 sends once and resets the control to 0; mode 2 sends every frame and leaves the control
// as set. So 1.9 acts as 1, 2.5 acts as 2, and -0.5 truncates to 0, which sends nothing.
TEST_P(MotionMode, TheControlTruncatedTowardZeroIsTheMode) {
    const ModeCase& mode = GetParam();
    Set(Value(mode.row), 3.5);
    Set(Control(mode.row), mode.control);
    int sent = 0;
    for (int frame = 0; frame < 3; ++frame) {
        for (const auto& record : RecordsOf(Frame())) {
            // Each record carries the double 3.5 unchanged.
            EXPECT_EQ(record.data, BytesOf(3.5));
            ++sent;
        }
    }
    EXPECT_EQ(sent, mode.framesSent);
    EXPECT_EQ(Get(Control(mode.row)), mode.controlAfter);
}

// Controls 4 and -1 match no mode and are left as set. 3, the extrapolation mode that the fixture
// below uses on vertical_velocity, sends nothing on pitch_acceleration.
INSTANTIATE_TEST_SUITE_P(
    Modes, MotionMode,
    ::testing::Values(ModeCase{"OnceAtOne", "roll_velocity", 1.0, 1, 0.0},
                      ModeCase{"OnceAtOnePointNine", "roll_velocity", 1.9, 1, 0.0},
                      ModeCase{"EveryFrameAtTwo", "roll_velocity", 2.0, 3, 2.0},
                      ModeCase{"EveryFrameAtTwoPointFive", "roll_velocity", 2.5, 3, 2.5},
                      ModeCase{"NothingAtMinusHalf", "roll_velocity", -0.5, 0, -0.5},
                      ModeCase{"NothingAtFour", "roll_velocity", 4.0, 0, 4.0},
                      ModeCase{"NothingAtMinusOne", "roll_velocity", -1.0, 0, -1.0},
                      ModeCase{"ThreeOnAnotherRowDoesNothing", "pitch_acceleration", 3.0, 0, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

// NaN and negative infinity match no mode, so neither row sends and the frame has no block.
TEST_F(ConnectedBridgeTest, AControlThatIsNotANumberSendsNothing) {
    Set("roll_velocity_control", std::nan(""));
    Set("vertical_velocity_control", -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Frame().empty());
}

// With FSUIPC absent the frame carries nothing, yet both one-shot controls, one on a motion row
// and one on a zel_ channel, are still reset to 0.
TEST_F(ConnectedBridgeTest, AOneShotMotionControlIsConsumedEvenWithoutFsuipc) {
    fsuipc().SetMode(host::FsuipcMode::Off);
    Set("yaw_velocity_control", 1.0);
    Set("zel_heading_control", 1.0);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(Get("yaw_velocity_control"), 0.0);
    EXPECT_EQ(Get("zel_heading_control"), 0.0);
}

// Altitude words of 1000 ft plus n steps of 0.5 s at 10 ft/s.
struct AltitudePair {
    DWORD metres;
    DWORD fraction;
};
// kExtrapolated[n] holds the altitude after n steps, from 1000 ft itself at n = 0 up to 1020 ft at
// n = 4.
constexpr AltitudePair kExtrapolated[] = {
    {304, 3438592054}, {306, 1394200712}, {307, 3644776666}, {309, 1600385324}, {310, 3850961278},
};

// The metres word at 0x0574 comes before the fraction at 0x0570, and the vector comparison holds
// the bridge to that order.
std::vector<host::FsuipcRecordSeen> AltitudeWrites(AltitudePair pair) {
    return {WriteOf(0x0574, pair.metres), WriteOf(0x0570, pair.fraction)};
}

class Extrapolation : public ConnectedBridgeTest {
  protected:
    // Control 3 on vertical_velocity extrapolates zel_altitude_value at vertical_velocity_value.
    // The sync starts cleared.
    Extrapolation() {
        Set("vertical_velocity_control", 3.0);
        Set("zel_update_sync", 0.0);
        Set("zel_altitude_value", 1000.0);
        Set("vertical_velocity_value", 10.0);
    }

    // A frame at the clock value `clock`; the records it sent.
    std::vector<host::FsuipcRecordSeen> FrameAt(double clock) {
        // The bridge measures each frame's interval from the previous frame's clock, so the clock
        // must be set before the frame runs.
        sim().clock = clock;
        return RecordsOf(Frame());
    }
};

// The steps add up: frame n has seen 0.5 * n seconds since the connecting frame, so it sends
// kExtrapolated[n].
TEST_F(Extrapolation, EachFrameAdvancesTheAltitudeByTheVerticalSpeedOverTheInterval) {
    // The connecting frame ran at clock 0, so the interval of the first one here is 0.5 s.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(FrameAt(0.5 * n), AltitudeWrites(kExtrapolated[n])) << "frame " << n;
    }
    // Mode 3 is not one-shot, so the control stays at 3.
    EXPECT_EQ(Get("vertical_velocity_control"), 3.0);
}

// A sync clears itself and sets the counted time back to zero. The frame at 2.0 then counts only
// its own 0.5 s.
TEST_F(Extrapolation, TheSyncRestartsTheCountAndSendsNothingThatFrame) {
    FrameAt(0.5);
    FrameAt(1.0);
    Set("zel_update_sync", 1.0);
    EXPECT_TRUE(FrameAt(1.5).empty());
    EXPECT_EQ(Get("zel_update_sync"), 0.0);
    EXPECT_EQ(FrameAt(2.0), AltitudeWrites(kExtrapolated[1]));
    EXPECT_EQ(FrameAt(2.5), AltitudeWrites(kExtrapolated[2]));
}

// Only the base changes: the 1.0 s counted so far is added on top of the new 2000 ft.
TEST_F(Extrapolation, TheBaseIsTheAltitudeValueOfEachFrame) {
    FrameAt(0.5);
    Set("zel_altitude_value", 2000.0);
    // 2000 ft plus two steps: 612 m and a fraction.
    EXPECT_EQ(FrameAt(1.0), AltitudeWrites({612, 2788401424}));
}

// Equal clocks add 0 s. The step back to 0.25 adds nothing, but 0.25 becomes the start of the next
// interval.
TEST_F(Extrapolation, AClockThatStandsStillOrGoesBackAddsNothing) {
    EXPECT_EQ(FrameAt(0.5), AltitudeWrites(kExtrapolated[1]));
    EXPECT_EQ(FrameAt(0.5), AltitudeWrites(kExtrapolated[1]));
    EXPECT_EQ(FrameAt(0.25), AltitudeWrites(kExtrapolated[1]));
    // From 0.25 the clock's increase counts again.
    EXPECT_EQ(FrameAt(0.75), AltitudeWrites(kExtrapolated[2]));
}

// The frame at 1.0 sends no altitude, and its 0.5 s never enters the count.
TEST_F(Extrapolation, FramesWithoutExtrapolationDoNotCount) {
    EXPECT_EQ(FrameAt(0.5), AltitudeWrites(kExtrapolated[1]));
    Set("vertical_velocity_control", 0.0);
    EXPECT_TRUE(FrameAt(1.0).empty());
    Set("vertical_velocity_control", 3.0);
    // Only the interval of this frame is added, not that of the frame without extrapolation.
    EXPECT_EQ(FrameAt(1.5), AltitudeWrites(kExtrapolated[2]));
}

TEST_F(BridgeTest, TheFirstFrameCountsTheWholeClockAsItsInterval) {
    Set("vertical_velocity_control", 3.0);
    Set("zel_altitude_value", 1000.0);
    Set("vertical_velocity_value", 10.0);
    sim().clock = 1.0;
    const auto records = RecordsOf(Frame());
    ASSERT_EQ(records.size(), 5u);  // three of the open, then the altitude pair
    // Skipping the open's three records leaves the altitude pair after two steps, 1010 ft.
    EXPECT_EQ(std::vector(records.begin() + 3, records.end()), AltitudeWrites(kExtrapolated[2]));
}

}  // namespace
