// The bad-values check of a page: whatever the simulator sends (not a number, infinities, 1e30)
// a frame completes, and the next frame with good values is drawn, call for call, as on a fresh
// display.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "tests/rendering/page_fixture.h"

namespace testing_support {

inline constexpr double kBadValues[] = {
    std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    1e30,
    -1e30,
};

// The cache fields of these names; a name the cache does not have fails the test.
inline std::vector<CacheFieldRef> CacheFieldsNamed(std::initializer_list<std::string_view> names) {
    std::vector<CacheFieldRef> found;
    for (std::string_view name : names) {
        bool known = false;
        for (const CacheFieldRef& ref : kCacheFields) {
            if (name == ref.name) {
                found.push_back(ref);
                known = true;
            }
        }
        EXPECT_TRUE(known) << "the value cache has no field " << name;
    }
    return found;
}

inline std::string DescribeAll(const RecordedCalls& calls) {
    return zel::gdiplus::Describe(calls);
}

// For every bad value and every field of `fields` in turn, and once for all of them at once:
// on a display prepared by `setUp` (selectors and good values), a frame with the bad value, then
// the good values again and a frame that must equal the good frame of a fresh display.
template <typename Display>
void ExpectBadValuesLeaveNoTrace(const SurfaceSize& size,
                                 const std::function<void(PageFixture<Display>&)>& setUp,
                                 const std::vector<CacheFieldRef>& fields) {
    std::string reference;
    {
        PageFixture<Display> fresh(size);
        setUp(fresh);
        reference = DescribeAll(fresh.Frame());
    }
    PageFixture<Display> fx(size);
    const auto check = [&](const char* what, double bad, const auto& spoil) {
        SCOPED_TRACE(testing::Message() << what << " = " << bad);
        setUp(fx);
        spoil(bad);
        fx.Frame();
        ASSERT_TRUE(fx.LeftClean());
        ResetValueCache();
        setUp(fx);
        ASSERT_EQ(DescribeAll(fx.Frame()), reference);
    };
    for (double bad : kBadValues) {
        for (const CacheFieldRef& ref : fields) {
            check(ref.name, bad, [&](double v) { SetCacheField(ref.field, v); });
        }
        check("every field", bad, [&](double v) {
            for (const CacheFieldRef& ref : fields) SetCacheField(ref.field, v);
        });
    }
}

}  // namespace testing_support
