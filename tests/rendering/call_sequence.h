// Exact comparison of a drawing-call record with the calls a picture must consist of.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdiplus/control_record.h"

namespace testing_support {

// Success when `calls` are exactly `expected`, one for one and in order.
inline ::testing::AssertionResult CallsAre(const std::vector<zel::gdiplus::RecordedCall>& calls,
                                           const std::vector<zel::gdiplus::Expect>& expected) {
    bool same = calls.size() == expected.size();
    for (std::size_t i = 0; same && i < calls.size(); ++i) same = expected[i].Matches(calls[i]);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expected.size() << " calls expected, recorded:\n"
                                         << zel::gdiplus::Describe(calls);
}

}  // namespace testing_support
