// "simscheduler.dll" as the host's process has it: the scheduler module's elapsed-simulation-time
// exports (ordinals 4 and 6 and the named one), each answering the host's simulation clock
// through the source the host sets when it loads the library. Called on the panel thread only.
#include <windows.h>

namespace {

using ClockSource = double(__cdecl*)(int exportNumber);
ClockSource clockSource = nullptr;  // set by the host after loading, read by the exports

double Answer(int exportNumber) {
    return clockSource != nullptr ? clockSource(exportNumber) : 0.0;
}

}  // namespace

extern "C" {

void __cdecl SetClockSource(ClockSource source) {
    clockSource = source;
}

// Export numbers the host tells apart: 4 and 6 for the ordinals, 0 for the named export.
double __stdcall ElapsedByOrdinal4() {
    return Answer(4);
}

double __stdcall ElapsedByOrdinal6() {
    return Answer(6);
}

double __stdcall ElapsedByName() {
    return Answer(0);
}
}
