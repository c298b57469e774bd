// The bridge's link to FSUIPC: opening at the first frame, retries, breaks and reconnection.
#include "platform/panel/service_codes.h"
#include "tests/var_bridge/bridge_fixture.h"

namespace {

using host::FsuipcMode;

// With nothing set, only the first frame carries a block, the open's block; every later frame
// carries no block at all.
TEST_F(BridgeTest, TheFirstFrameOpensTheLinkAndLaterFramesDoNot) {
    auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(IsOpenBlock(blocks[0]));
    EXPECT_TRUE(Frame().empty());
}

// One way FSUIPC can be out of reach, with the name that becomes the generated test's name.
struct UnavailableCase {
    const char* name;
    FsuipcMode mode;
    std::size_t blocksPerFrame;  // the open's block, when FSUIPC's window is there
};

class UnavailableFsuipc : public BridgeTest,
                          public ::testing::WithParamInterface<UnavailableCase> {};

// While FSUIPC does not answer, the heading write set up here must never reach it. Once it
// answers, one frame both opens the link and sends the write, in a second block.
TEST_P(UnavailableFsuipc, EveryFrameTriesToOpenUntilFsuipcAnswers) {
    fsuipc().SetMode(GetParam().mode);
    Set("zel_heading_value", 270.0);
    Set("zel_heading_control", 2.0);
    for (int frame = 0; frame < 3; ++frame) {
        const auto blocks = Frame();
        ASSERT_EQ(blocks.size(), GetParam().blocksPerFrame);
        for (const auto& block : blocks) EXPECT_TRUE(IsOpenBlock(block));
    }
    // The heading's offset still reads zero, so none of the three failed frames wrote to it.
    EXPECT_EQ(fsuipc().ReadOffsets(0x0580, 4), BytesOf(DWORD{0}));

    fsuipc().SetMode(FsuipcMode::On);
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(IsOpenBlock(blocks[0]));
    EXPECT_EQ(blocks[1].records, (std::vector{WriteOf(0x0580, DWORD{3221225472})}));
}

// Only the Old mode shows a block each frame, the open's block; Off and Fail show none.
INSTANTIATE_TEST_SUITE_P(Modes, UnavailableFsuipc,
                         ::testing::Values(UnavailableCase{"Absent", FsuipcMode::Off, 0},
                                           UnavailableCase{"Old", FsuipcMode::Old, 1},
                                           UnavailableCase{"Failing", FsuipcMode::Fail, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The simulator word differs from the default one, yet the first frame still opens the link and
// then sends the bank write in its own block.
TEST_F(BridgeTest, FsuipcForAnotherSimulatorIsAccepted) {
    fsuipc().SetSimulatorWord(0xFADE0009);
    Set("zel_bank_control", 2.0);
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1].records, (std::vector{WriteOf(0x057C, DWORD{0})}));
}

// Control 2 sends the pitch every frame. The frame lost while FSUIPC fails is therefore made up by
// the next one, and that frame needs no new open.
TEST_F(ConnectedBridgeTest, ABrokenLinkLosesTheFrameAndStaysOpen) {
    Set("zel_pitch_value", -10.0);
    Set("zel_pitch_control", 2.0);
    fsuipc().SetMode(FsuipcMode::Fail);
    EXPECT_EQ(RecordsOf(Frame()).size(), 0u);
    EXPECT_EQ(fsuipc().ReadOffsets(0x0578, 4), BytesOf(DWORD{0}));

    fsuipc().SetMode(FsuipcMode::On);
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 1u) << "no new open";
    EXPECT_EQ(blocks[0].records, (std::vector{WriteOf(0x0578, DWORD{4175662649})}));
}

TEST_F(ConnectedBridgeTest, AfterADisconnectTheNextFrameOpensTheLinkAgain) {
    // The disconnect service alone marks the link closed. The next frame opens it again before it
    // sends the one-shot latitude write as eight bytes.
    host_.gauge("varbridge").Callback(PANEL_SERVICE_DISCONNECT);
    Set("zel_latitude_value", 45.0);
    Set("zel_latitude_control", 1.0);
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(IsOpenBlock(blocks[0]));
    EXPECT_EQ(blocks[1].records, (std::vector{WriteOf(0x0560, std::int64_t{21478594576384000})}));
}

TEST_F(ConnectedBridgeTest, OtherServicesLeaveTheLinkAlone) {
    // None of these services touches FSUIPC, either during the call or in the frame that follows.
    for (const SINT32 service : {PANEL_SERVICE_PRE_DRAW, PANEL_SERVICE_PRE_KILL,
                                 PANEL_SERVICE_CONNECT_TO_WINDOW, PANEL_SERVICE_POST_INSTALL}) {
        host_.gauge("varbridge").Callback(service);
    }
    EXPECT_TRUE(fsuipc().TakeBlocks().empty());
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
