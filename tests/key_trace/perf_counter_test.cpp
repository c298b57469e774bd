// The performance counter of the Windows stand-in, as the trace timer reads it.
#include <gtest/gtest.h>

#include "platform/win32/control_perf_counter.h"
#include "platform/win32/perf_counter_api.h"

namespace {

// The counter is reset after each test, so a held value or a changed frequency does not carry into
// the next one.
class PerformanceCounter : public ::testing::Test {
  protected:
    void TearDown() override { zel::win32::ResetPerformanceCounter(); }

    // Reads the counter and fails the test if the query does not return TRUE.
    static LONGLONG Count() {
        LARGE_INTEGER value{};
        EXPECT_EQ(QueryPerformanceCounter(&value), TRUE);
        return value.QuadPart;
    }
};

TEST_F(PerformanceCounter, RunsAtTenMegahertzUnlessHeld) {
    LARGE_INTEGER frequency{};
    EXPECT_EQ(QueryPerformanceFrequency(&frequency), TRUE);
    EXPECT_EQ(frequency.QuadPart, 10'000'000);
    const LONGLONG first = Count();
    EXPECT_GE(Count(), first);

    // While held, the counter returns the held value on every read.
    zel::win32::HoldPerformanceCounter(123456789);
    EXPECT_EQ(Count(), 123456789);
    EXPECT_EQ(Count(), 123456789);

    // After running again, the count is not below the first reading, so it does not restart from
    // zero.
    zel::win32::RunPerformanceCounter();
    EXPECT_GE(Count(), first);
}

// With the frequency set to 0 the query returns FALSE and overwrites the output with 0; the preset
// 5 shows that the value is really written.
TEST_F(PerformanceCounter, AZeroFrequencyIsReportedAsAFailure) {
    zel::win32::SetPerformanceFrequency(0);
    LARGE_INTEGER frequency{};
    frequency.QuadPart = 5;
    EXPECT_EQ(QueryPerformanceFrequency(&frequency), FALSE);
    EXPECT_EQ(frequency.QuadPart, 0);
}

}  // namespace
