// The script commands of FSUIPC: fsuipc on|off|old|fail and print offset.
#include <sstream>
#include <stdexcept>

#include "host/script.h"
#include "tests/support/case_name.h"
#include "tests/var_bridge/bridge_fixture.h"

namespace {

// Feeds `script` line by line to host::RunScript against the fixture's host_ and returns all it
// printed.
class FsuipcScript : public BridgeTest {
  protected:
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        host::RunScript(host_, in, out);
        return out.str();
    }
};

// print offset lists the peer's bytes lowest address first; heading 270 appears as 00 00 00 C0,
// the word 0xC0000000 stored low byte first.
TEST_F(FsuipcScript, PrintOffsetShowsTheBytesInMemoryOrder) {
    Set("zel_latitude_value", 45.0);
    Set("zel_latitude_control", 1.0);
    Set("zel_heading_value", 270.0);
    Set("zel_heading_control", 1.0);
    EXPECT_EQ(Run("frames 1\nprint offset 0x0560 8\nprint offset 0x0580 4\n"),
              "OFFSET 0x0560 = 00 00 00 00 AB 4E 4C 00\n"
              "OFFSET 0x0580 = 00 00 00 C0\n");
}

TEST_F(FsuipcScript, PrintOffsetReadsTheVersionWords) {
    EXPECT_EQ(Run("print offset 0x3304 8"), "OFFSET 0x3304 = 05 00 98 19 0A 00 DE FA\n");
}

// openBlocks counts the open blocks the peer carried out during the frame; sent says whether any
// other block with records arrived.
struct ModeCase {
    const char* command;
    std::size_t openBlocks;  // carried out in one frame
    bool sent;
};

class FsuipcModeCommand : public FsuipcScript, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FsuipcModeCommand, SetsHowFsuipcAnswers) {
    Set("zel_bank_value", 45.0);
    Set("zel_bank_control", 2.0);
    Run(std::string(GetParam().command) + "\nframes 1");
    const auto blocks = fsuipc().TakeBlocks();
    std::size_t opens = 0;
    bool sent = false;
    for (const auto& block : blocks) {
        opens += IsOpenBlock(block) ? 1 : 0;
        sent = sent || (!IsOpenBlock(block) && !block.records.empty());
    }
    EXPECT_EQ(opens, GetParam().openBlocks);
    EXPECT_EQ(sent, GetParam().sent);
}

// With old the open block is carried out but its version is refused, so no data follows; with off
// and fail no open block is carried out at all.
INSTANTIATE_TEST_SUITE_P(
    Modes, FsuipcModeCommand,
    ::testing::Values(ModeCase{"fsuipc on", 1, true}, ModeCase{"fsuipc off", 0, false},
                      ModeCase{"fsuipc old", 1, false}, ModeCase{"fsuipc fail", 0, false}),
    [](const auto& info) { return testing_support::TestName(info.param.command); });

// Each of these lines must throw: the offset needs a 0x prefix and valid hex, the size must be
// non-zero, offset plus size must stay within 0x10000, and no extra word is allowed. 0xFFFF with
// size 1 is the last byte that can be printed.
TEST_F(FsuipcScript, WrongArgumentsAreReportedWithTheLine) {
    for (const char* line :
         {"fsuipc", "fsuipc maybe", "print", "print offset", "print offset 560 4",
          "print offset 0x0560", "print offset 0x0560 0", "print offset 0xFFFF 2",
          "print offset 0x10000 1", "print offset 0x0560 4 5", "print variable 0x0560 4",
          "print offset 0xZZ 4"}) {
        EXPECT_THROW(Run(std::string("frames 1\n") + line), std::runtime_error) << line;
    }
    EXPECT_EQ(Run("print offset 0xFFFF 1"), "OFFSET 0xFFFF = 00\n");
}

}  // namespace
