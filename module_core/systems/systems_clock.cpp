#include "module_core/systems/systems_clock.h"

#include <chrono>

#include "module_core/module/module_state.h"

namespace {

// Written at module init, read at the systems gauge's calls; both on the panel thread.
std::chrono::steady_clock::time_point clockStart = std::chrono::steady_clock::now();

}  // namespace

void StartSystemsClock() {
    clockStart = std::chrono::steady_clock::now();
}

// Without the scheduler module the function stays null for the module's life: calling it would
// crash, so the logic runs on its own clock instead.
double SystemsNow() {
    if (elapsedSimTimeFn != nullptr) return elapsedSimTimeFn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clockStart).count();
}
