#include <cstdint>

#include "key_trace/trace_timer.h"
#include "platform/os.h"

namespace {

// Written by StartTraceTimer, read by ElapsedSeconds; panel thread only.
LONGLONG timerStart = 0;
LONGLONG timerFrequency = 0;
double timerFrequencySeconds = 0.0;  // timerFrequency as a double

}  // namespace

void StartTraceTimer() {
    LARGE_INTEGER value{};
    QueryPerformanceCounter(&value);
    timerStart = value.QuadPart;
    value.QuadPart = 0;
    QueryPerformanceFrequency(&value);
    timerFrequency = value.QuadPart;
    timerFrequencySeconds = static_cast<double>(timerFrequency);
}

double ElapsedSeconds() {
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    // The 64-bit difference, wrapping as the counter's registers do.
    const auto difference = static_cast<LONGLONG>(static_cast<std::uint64_t>(now.QuadPart) -
                                                  static_cast<std::uint64_t>(timerStart));
    if (timerFrequency == 0) return 0.0;
    return static_cast<double>(difference) / timerFrequencySeconds;
}
