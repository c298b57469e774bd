// Script commands of the simulator's input: key events, the keyboard, starting, saving and
// loading flights, run against the cockpit module.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "support/run_script.h"
#include "host/script.h"

namespace host {
namespace {

using testing_support::ExpectScriptError;

namespace fs = std::filesystem;

// Each test gets a started host with one PFD gauge and a folder of its own, named by the process
// id, which is created before the test and removed after it.
class ScriptInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1");
        host.Start();
        folder = fs::temp_directory_path() / ("script-input-test-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Returns everything the script's commands printed, so a test can compare one script's output
    // on its own.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        RunScript(host, in, out);
        return out.str();
    }

    Host host;
    fs::path folder;
};

TEST_F(ScriptInputTest, KeySendsAnEventAsAnotherPanelWould) {
    host.sim().SetNamedVariable("TEVCDU_SCREEN_MODE", 3);
    // The event id may be written in hex or in decimal (69905 is 0x11111), and the data word is
    // optional. The variables change, yet print events lists nothing, because these events come
    // from outside the modules.
    Run("key 0x11541\nkey 69905 0\n");
    EXPECT_EQ(host.sim().NamedVariable("TEVCDU_SCREEN_MODE"), 0);
    EXPECT_EQ(host.sim().NamedVariable("PFD1_SCREEN_MODE"), 0);
    EXPECT_EQ(host.sim().NamedVariable("button_sound"), 1);
    EXPECT_EQ(Run("print events\n"), "");
}

TEST_F(ScriptInputTest, TypeHoldsTabAroundTheKeysOfItsText) {
    // Each of the five characters of "1.5/a" gives a pair of events whose data words differ by
    // 100, all sent by the module rather than passed on as keystrokes.
    EXPECT_EQ(Run("type 1.5/a\nprint events\n"),
              "EVENT 0x11600 5\nEVENT 0x11600 105\n"
              "EVENT 0x11600 52\nEVENT 0x11600 152\n"
              "EVENT 0x11600 9\nEVENT 0x11600 109\n"
              "EVENT 0x11600 53\nEVENT 0x11600 153\n"
              "EVENT 0x11600 14\nEVENT 0x11600 114\n");
    EXPECT_TRUE(host.simconnect().keysToSimulator.empty());
}

TEST_F(ScriptInputTest, PressAndReleaseWorkTheKeyboardByInputEventName) {
    // Holding Tab while pressing VK_DECIMAL gives the same pair as the '.' in the type test. The 5
    // pressed without Tab reaches the simulator as a keystroke and sends no module events.
    EXPECT_EQ(Run("press Tab\npress VK_DECIMAL\nrelease VK_DECIMAL\nrelease Tab\n"
                  "press 5\nprint events\n"),
              "EVENT 0x11600 52\nEVENT 0x11600 152\n");
    EXPECT_EQ(host.simconnect().keysToSimulator,
              (std::vector<SimConnectSim::KeyStroke>{{"5", true}}));
}

TEST_F(ScriptInputTest, SaveflightAndLoadflightTakeTheRestOfTheLineAsPath) {
    // The path contains a space, so both commands must take the whole rest of the line. Saving
    // also writes a .qx40 file with the same stem beside the flight file.
    const std::string flight = (folder / "Hover test.FLT").string();
    Run("saveflight " + flight + "\n");
    EXPECT_TRUE(fs::exists(folder / "Hover test.qx40"));
    Run("loadflight " + flight + "\nsimstart\n");
    EXPECT_EQ(host.simconnect().stateRequests, std::vector<std::string>{"FlightLoaded"});
}

TEST_F(ScriptInputTest, WrongArgumentsNameTheirLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    // 0x100000000 is one past the largest 32-bit word, negative numbers are refused, and the data
    // word is checked like the id.
    const Case cases[] = {
        {"key\n", "line 1: key needs an event id"},
        {"key 0x100000000\n", "line 1: not a 32-bit word: '0x100000000'"},
        {"key -1\n", "line 1: not a 32-bit word: '-1'"},
        {"key 0x11111 two\n", "line 1: not a 32-bit word: 'two'"},
        {"type\n", "line 1: type needs a text"},
        {"type 12?\n", "line 1: no key types '?'"},
        {"press\n", "line 1: press needs a key name"},
        {"release\n", "line 1: release needs a key name"},
        {"simstart now\n", "line 1: simstart takes no arguments"},
        {"saveflight\n", "line 1: saveflight needs a flight path"},
        {"loadflight\n", "line 1: loadflight needs a flight path"},
    };
    // ExpectScriptError checks that each message is prefixed with the number of the line that
    // failed.
    for (const auto& c : cases) ExpectScriptError(host, c.script, c.message);
}

}  // namespace
}  // namespace host
