// The time base of every log line: the performance counter since module init.
// Panel thread only.
#pragma once

// Takes the counter and its frequency as the start.
void StartTraceTimer();

// Seconds since StartTraceTimer; 0.0 when the counter has no frequency.
double ElapsedSeconds();
