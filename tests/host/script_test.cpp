/*
 * Tests the script runner's basics: time advances the simulator clock, a "#" starts a comment and
 * blank lines are skipped, print events lists only module-sent events since the previous print,
 * and every failure names its line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "host/host.h"
#include "host/script.h"
#include "support/run_script.h"

namespace {

using testing_support::ExpectScriptError;
using testing_support::RunOn;

TEST(Script, TimeAdvancesTheClockAndCommentsAreSkipped) {
    host::Host host;
    // The expected 3.5 is 1.5 + 2, so the three frames leave the clock as it stands; leading
    // spaces and trailing comments are also accepted.
    RunOn(host, "# start\n time 1.5  # seconds\n\ntime 2\nframes 3\n");
    EXPECT_DOUBLE_EQ(host.sim().clock, 3.5);
}

TEST(Script, PrintEventsListsWhatModulesSentSinceTheLastPrint) {
    host::Host host;
    host.sim().TriggerKeyEvent(0x1000D, 0);
    host.sim().TriggerKeyEvent(0x10356, 0xFFFFFFFFu);
    host.sim().SendKeyEvent(0x11111, 1);  // from another panel: not sent by a module
    // Data words print as unsigned decimals, so 0xFFFFFFFF prints as 4294967295. The second print
    // is empty because each print clears the list.
    EXPECT_EQ(RunOn(host, "print events\n"), "EVENT 0x1000D 0\nEVENT 0x10356 4294967295\n");
    EXPECT_EQ(RunOn(host, "print events\n"), "");
}

TEST(Script, AFailureNamesItsLine) {
    host::Host host;
    struct Case {
        const char* script;
        const char* message;
    };
    // A count must be a whole number, so "1.5" is refused with a different message than "two".
    const Case cases[] = {
        {"frames 1\nbogus 3\n", "line 2: unknown command 'bogus'"},
        {"time -1\n", "line 1: time runs forward only"},
        {"frames two\n", "line 1: not a number: 'two'"},
        {"frames 1.5\n", "line 1: not a count: '1.5'"},
        {"snapshot\n", "line 1: snapshot needs a folder"},
        {"print nothing\n", "line 1: nothing to print as 'nothing'"},
    };
    for (const auto& c : cases) ExpectScriptError(host, c.script, c.message);
}

}  // namespace
