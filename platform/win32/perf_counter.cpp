/*
 * Reports a performance count in ticks of a settable frequency, taken from the steady clock,
 * unless the host has held it at a fixed value. Host-side control functions write the frequency,
 * the hold flag and the held count as atomics, and the query functions read them from any thread.
 */
#include <atomic>
#include <chrono>

#include "platform/win32/control_perf_counter.h"
#include "platform/win32/perf_counter_api.h"

namespace zel::win32 {
namespace {

// Each written by the controlling (host) thread, read by any thread that queries the counter.
std::atomic<LONGLONG> frequency{kDefaultPerformanceFrequency};
std::atomic<bool> held{false};
// HoldPerformanceCounter stores this before setting `held`, so a reader that sees `held` true also
// sees the new count.
std::atomic<LONGLONG> heldCount{0};

LONGLONG MonotonicCount() {
    const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch);
    const LONGLONG perSecond = frequency.load();
    // Splitting into seconds and the remainder keeps each product small: 2.5 s at 1,000 per second
    // gives 2 * 1000 + 500,000,000 * 1000 / 1e9 = 2500.
    const LONGLONG seconds = nanoseconds.count() / 1'000'000'000;
    const LONGLONG rest = nanoseconds.count() % 1'000'000'000;
    return seconds * perSecond + rest * perSecond / 1'000'000'000;
}

}  // namespace

void HoldPerformanceCounter(LONGLONG count) {
    heldCount.store(count);
    held.store(true);
}

void RunPerformanceCounter() {
    held.store(false);
}

void SetPerformanceFrequency(LONGLONG perSecond) {
    frequency.store(perSecond);
}

void ResetPerformanceCounter() {
    frequency.store(kDefaultPerformanceFrequency);
    held.store(false);
    heldCount.store(0);
}

}  // namespace zel::win32

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count == nullptr) return FALSE;
    count->QuadPart =
        zel::win32::held.load() ? zel::win32::heldCount.load() : zel::win32::MonotonicCount();
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr) return FALSE;
    frequency->QuadPart = zel::win32::frequency.load();
    // A zero frequency is still written out but reported as failure.
    return frequency->QuadPart != 0 ? TRUE : FALSE;
}
