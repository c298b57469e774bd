// Names of the cases of a parameterized suite: made of the case's own words or values, so that a
// test keeps its name from build to build and says which case it is.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace testing_support {

// The letters and digits of `words`, each run of other characters made one underscore
// ("COM1 123.45 keeps" -> "COM1_123_45_keeps").
inline std::string TestName(std::string_view words) {
    std::string name;
    bool gap = false;
    for (const char c : words) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name;
}

// A number in upper-case hex digits, at least `width` of them, without prefix.
inline std::string Hex(std::uint32_t value, int width = 1) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%0*X", width, static_cast<unsigned>(value));
    return digits;
}

// The name generator of a suite whose cases say what they are in `what`.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return TestName(info.param.what);
}

}  // namespace testing_support
