// Linux, host side: how the high-resolution performance counter moves. By default it runs from
// the monotonic clock at 10 MHz. A test may hold it still at a count, set its frequency (0 makes
// QueryPerformanceFrequency fail and report 0) or let it run again.
// Thread-safe: any thread may set or read the counter.
#pragma once

#include "platform/win32/types.h"

namespace zel::win32 {

constexpr LONGLONG kDefaultPerformanceFrequency = 10'000'000;

// The counter stands still at `count` until RunPerformanceCounter.
void HoldPerformanceCounter(LONGLONG count);

// The counter follows the monotonic clock at the current frequency.
void RunPerformanceCounter();

// Counts per second; 0 stands for a machine without a performance counter.
void SetPerformanceFrequency(LONGLONG frequency);

// Back to the default: running at 10 MHz.
void ResetPerformanceCounter();

}  // namespace zel::win32
