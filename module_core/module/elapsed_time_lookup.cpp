/*
 * Finds the simulator's scheduler module among those already loaded and stores in elapsedSimTimeFn
 * the export it will call for elapsed simulation time. The addresses of ordinal 6, the named
 * export and, when needed, ordinal 4 are gathered into a SchedulerExports, and
 * ChooseElapsedTimeExport picks one.
 */
#include "module_core/module/elapsed_time_lookup.h"

#include "module_core/module/module_state.h"

HMODULE simSchedulerModule = nullptr;
ElapsedSimTimeFn elapsedSimTimeFn = nullptr;

namespace {

constexpr std::uintptr_t kOrdinal6Offset = 0x1530;
constexpr std::uintptr_t kOrdinal4Offset = 0x14D0;

std::uintptr_t Export(HMODULE module, LPCSTR name) {
    return reinterpret_cast<std::uintptr_t>(GetProcAddress(module, name));
}

}  // namespace

std::uintptr_t ChooseElapsedTimeExport(const SchedulerExports& exports) {
    // Placement is measured from the module base: with base 0x10000000, ordinal 6 counts only at
    // 0x10001530.
    if (exports.ordinal6 == exports.base + kOrdinal6Offset) return exports.ordinal6;
    if (exports.named != 0) return exports.named;
    if (exports.ordinal4 == exports.base + kOrdinal4Offset) return exports.ordinal4;
    return exports.ordinal6;
}

void LookUpElapsedSimTime() {
    // The unchanged-refcount flag finds the module only if it is already loaded, without loading
    // it or holding a reference.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, L"simscheduler.dll",
                       &simSchedulerModule);
    if (simSchedulerModule == nullptr) return;
    SchedulerExports exports{};
    exports.base = reinterpret_cast<std::uintptr_t>(simSchedulerModule);
    exports.ordinal6 = Export(simSchedulerModule, MAKEINTRESOURCEA(6));
    exports.named = Export(simSchedulerModule, "?GetElapsedSimTimeSec@@YGNXZ");
    // Ordinal 4 is asked for only when neither ordinal 6 at its place nor the name answered.
    if (exports.ordinal6 != exports.base + kOrdinal6Offset && exports.named == 0) {
        exports.ordinal4 = Export(simSchedulerModule, MAKEINTRESOURCEA(4));
    }
    // When every export is 0, the choice falls to ordinal 6's 0 and elapsedSimTimeFn is null.
    elapsedSimTimeFn = reinterpret_cast<ElapsedSimTimeFn>(ChooseElapsedTimeExport(exports));
}
