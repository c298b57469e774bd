// The six position channels: their fixed-point forms and their controls.
#include <cstdint>

#include "tests/var_bridge/bridge_fixture.h"

namespace {

using host::FsuipcRecordSeen;

// One parameterised case: the value variable is set to degreesOrFeet, the control variable to 1,
// and `expected` lists the write records the single frame must carry, in the order they are sent.
struct PositionCase {
    const char* name;
    const char* control;
    const char* value;
    double degreesOrFeet;
    // Altitude expects two 4-byte writes, the word at 0x0574 ahead of the one at 0x0570; every
    // other channel expects a single write.
    std::vector<FsuipcRecordSeen> expected;
};

class PositionChannel : public ConnectedBridgeTest,
                        public ::testing::WithParamInterface<PositionCase> {};

// A control of exactly 1 asks for one send: that frame carries the records, the control is cleared
// to 0, the peer's offsets then hold the written bytes, and the next frame sends nothing.
TEST_P(PositionChannel, SendsItsFixedPointFormOnceForAControlOfOne) {
    Set(GetParam().value, GetParam().degreesOrFeet);
    Set(GetParam().control, 1.0);

    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].records, GetParam().expected);
    EXPECT_EQ(Get(GetParam().control), 0.0);
    for (const auto& record : GetParam().expected) {
        // Reads the peer's memory back at each record's offset, so the check covers FSUIPC having
        // applied the write and not only the block having carried it.
        EXPECT_EQ(fsuipc().ReadOffsets(record.offset, record.data.size()), record.data);
    }

    EXPECT_TRUE(Frame().empty());
}

// Worked checks on the expected words: heading 270 is 3221225472, three quarters of 2^32; bank 45
// is 536870912, one eighth of 2^32; pitch -10 is 4175662649, which is 2^32 minus 119304647, about
// 10/360 of 2^32. Longitude 90 is 2^62, so 180 would need 2^63, one past INT64_MAX, and that case
// expects INT64_MIN instead.
INSTANTIATE_TEST_SUITE_P(
    Channels, PositionChannel,
    ::testing::Values(
        PositionCase{"Latitude45",
                     "zel_latitude_control",
                     "zel_latitude_value",
                     45.0,
                     {WriteOf(0x0560, std::int64_t{21478594576384000})}},
        PositionCase{"LatitudeMinus45",
                     "zel_latitude_control",
                     "zel_latitude_value",
                     -45.0,
                     {WriteOf(0x0560, std::int64_t{-21478594576384000})}},
        PositionCase{"Longitude90",
                     "zel_longitude_control",
                     "zel_longitude_value",
                     90.0,
                     {WriteOf(0x0568, std::int64_t{4611686018427387904})}},
        PositionCase{"Longitude180HasNoSigned64BitForm",
                     "zel_longitude_control",
                     "zel_longitude_value",
                     180.0,
                     {WriteOf(0x0568, INT64_MIN)}},
        PositionCase{"Altitude1000Feet",
                     "zel_altitude_control",
                     "zel_altitude_value",
                     1000.0,
                     {WriteOf(0x0574, DWORD{304}), WriteOf(0x0570, DWORD{3438592054})}},
        PositionCase{"AltitudeMinus1000Feet",
                     "zel_altitude_control",
                     "zel_altitude_value",
                     -1000.0,
                     {WriteOf(0x0574, DWORD{4294966992}), WriteOf(0x0570, DWORD{856375242})}},
        PositionCase{"PitchMinus10",
                     "zel_pitch_control",
                     "zel_pitch_value",
                     -10.0,
                     {WriteOf(0x0578, DWORD{4175662649})}},
        PositionCase{"Bank45",
                     "zel_bank_control",
                     "zel_bank_value",
                     45.0,
                     {WriteOf(0x057C, DWORD{536870912})}},
        PositionCase{"Heading270",
                     "zel_heading_control",
                     "zel_heading_value",
                     270.0,
                     {WriteOf(0x0580, DWORD{3221225472})}}),
    [](const auto& info) { return std::string(info.param.name); });

// framesSent counts the latitude write records seen over three frames; controlAfter is the
// control's value after those frames.
struct ControlCase {
    const char* name;
    double control;
    int framesSent;  // of three
    double controlAfter;
};

class PositionControl : public ConnectedBridgeTest,
                        public ::testing::WithParamInterface<ControlCase> {};

// Only a control of exactly 1 is cleared after its send; 2, -1 and 0.5 stay set and send in each
// of the three frames, and 0 sends nothing.
TEST_P(PositionControl, ExactlyOneIsAOneShotAnyOtherNonZeroValueSendsEveryFrame) {
    Set("zel_latitude_value", 45.0);
    Set("zel_latitude_control", GetParam().control);
    int sent = 0;
    for (int frame = 0; frame < 3; ++frame) {
        for (const auto& record : RecordsOf(Frame())) {
            EXPECT_EQ(record, WriteOf(0x0560, std::int64_t{21478594576384000}));
            ++sent;
        }
    }
    EXPECT_EQ(sent, GetParam().framesSent);
    EXPECT_EQ(Get("zel_latitude_control"), GetParam().controlAfter);
}

INSTANTIATE_TEST_SUITE_P(Controls, PositionControl,
                         ::testing::Values(ControlCase{"One", 1.0, 1, 0.0},
                                           ControlCase{"Two", 2.0, 3, 2.0},
                                           ControlCase{"MinusOne", -1.0, 3, -1.0},
                                           ControlCase{"Half", 0.5, 3, 0.5},
                                           ControlCase{"Zero", 0.0, 0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With every control at 2, all seven records share one block in the table's order, altitude's
// 0x0574 word before 0x0570. The length 120 is seven 12-byte write headers (84) plus 8 + 8 + 4 + 4
// + 4 + 4 + 4 = 36 data bytes.
TEST_F(ConnectedBridgeTest, AllPositionChannelsGoInOneBlockInTableOrder) {
    const char* const channels[] = {"latitude", "longitude", "altitude",
                                    "pitch",    "bank",      "heading"};
    for (const char* channel : channels) {
        Set(std::string("zel_") + channel + "_control", 2.0);
    }
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].length, 120u);
    std::vector<DWORD> offsets;
    for (const auto& record : blocks[0].records) offsets.push_back(record.offset);
    EXPECT_EQ(offsets,
              (std::vector<DWORD>{0x0560, 0x0568, 0x0574, 0x0570, 0x0578, 0x057C, 0x0580}));
}

}  // namespace
