// Which export of the simulator's scheduler module gives the elapsed simulation time.
#pragma once

#include <cstdint>

struct SchedulerExports {
    std::uintptr_t base;      // the module's base address
    std::uintptr_t ordinal6;  // 0 when not exported
    std::uintptr_t named;     // "?GetElapsedSimTimeSec@@YGNXZ", 0 when not exported
    std::uintptr_t ordinal4;  // 0 when not exported
};

// Ordinal 6 where it lies at its known offset, else the named export, else ordinal 4 where it
// lies at its known offset, else ordinal 6 whatever it is (possibly 0).
std::uintptr_t ChooseElapsedTimeExport(const SchedulerExports& exports);

// Looks the scheduler module up and stores the chosen export in elapsedSimTimeFn.
void LookUpElapsedSimTime();
