// Runs a script text on a host and returns what it printed, or checks how it fails.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "host/host.h"
#include "host/script.h"

namespace testing_support {

inline std::string RunOn(host::Host& host, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    host::RunScript(host, in, out);
    return out.str();
}

// Runs `script` and expects it to stop with exactly `message`.
inline void ExpectScriptError(host::Host& host, const std::string& script,
                              const std::string& message) {
    SCOPED_TRACE(script);
    try {
        RunOn(host, script);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

}  // namespace testing_support
