#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "host/host.h"
#include "host/script.h"

namespace {

std::string RunOn(host::Host& host, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    host::RunScript(host, in, out);
    return out.str();
}

TEST(Script, TimeAdvancesTheClockAndCommentsAreSkipped) {
    host::Host host;
    RunOn(host, "# start\n time 1.5  # seconds\n\ntime 2\nframes 3\n");
    EXPECT_DOUBLE_EQ(host.sim().clock, 3.5);
}

TEST(Script, AFailureNamesItsLine) {
    host::Host host;
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nbogus 3\n", "line 2: unknown command 'bogus'"},
        {"time -1\n", "line 1: time runs forward only"},
        {"frames two\n", "line 1: not a number: 'two'"},
        {"frames 1.5\n", "line 1: not a count: '1.5'"},
        {"snapshot\n", "line 1: snapshot needs a folder"},
        {"print nothing\n", "line 1: nothing to print as 'nothing'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            RunOn(host, c.script);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
