// Runs a script text on a host and returns what it printed.
#pragma once

#include <sstream>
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

}  // namespace testing_support
