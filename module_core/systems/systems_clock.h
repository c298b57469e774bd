// The time the systems logic runs by: the simulator's elapsed simulation time, or, when the
// simulator's scheduler module gave no elapsed-time function at module init, a monotonic clock
// started at module init. Panel thread only.
#pragma once

// Module init: the fallback clock counts from here.
void StartSystemsClock();

// Seconds of elapsed simulation time (or of the fallback clock).
double SystemsNow();
