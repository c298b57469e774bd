// Which of the scheduler module's exports the cockpit module takes for the elapsed time.
#include "module_core/module/elapsed_time_lookup.h"

#include <gtest/gtest.h>

#include "host/scheduler_module.h"
#include "host/sim.h"
#include "module_core/module/module_state.h"

namespace {

using host::ExportPlacement;
using host::SchedulerExport;

// One placement of the scheduler module's three exports and the export the lookup should end up
// calling.
struct Case {
    const char* what;
    ExportPlacement ordinal6, named, ordinal4;
    SchedulerExport expected;
};

constexpr ExportPlacement At(std::uintptr_t offset) {
    return {true, offset};
}
constexpr ExportPlacement kAbsent{false, 0};

// By these cases the order is ordinal 6 at 0x1530, then the name, then ordinal 4 at 0x14D0, then
// ordinal 6 at any other offset, else none; the name loses only to ordinal 6 in place.
const Case kCases[] = {
    {"ordinal 6 in place wins over the name", At(0x1530), At(0x2040), At(0x14D0),
     SchedulerExport::Ordinal6},
    {"the name when ordinal 6 lies elsewhere", At(0x1000), At(0x2040), At(0x14D0),
     SchedulerExport::Named},
    {"ordinal 4 in place without name", At(0x1000), kAbsent, At(0x14D0), SchedulerExport::Ordinal4},
    {"ordinal 6 elsewhere when ordinal 4 is elsewhere too", At(0x1000), kAbsent, At(0x1400),
     SchedulerExport::Ordinal6},
    {"nothing when no ordinal 6 exists", kAbsent, kAbsent, At(0x1400), SchedulerExport::None},
    {"ordinal 6 in place without anything else", At(0x1530), kAbsent, kAbsent,
     SchedulerExport::Ordinal6},
};

TEST(ElapsedTimeLookup, ChoosesTheExportByPlaceAndName) {
    host::Sim sim;
    // A clock of 12.25 lets the call below show that the chosen function returns the simulator's
    // elapsed time.
    sim.clock = 12.25;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        host::SchedulerModule scheduler({c.ordinal6, c.named, c.ordinal4});
        // Cleared before each lookup, so a pointer left by an earlier case cannot pass.
        elapsedSimTimeFn = nullptr;
        LookUpElapsedSimTime();
        if (c.expected == SchedulerExport::None) {
            EXPECT_EQ(elapsedSimTimeFn, nullptr);
            continue;
        }
        ASSERT_NE(elapsedSimTimeFn, nullptr);
        EXPECT_DOUBLE_EQ(elapsedSimTimeFn(), 12.25);
        // lastCalled records which export the call went through.
        EXPECT_EQ(host::SchedulerModule::lastCalled, c.expected);
    }
}

TEST(ElapsedTimeLookup, NoSchedulerModuleLeavesTheFunctionNull) {
    host::Sim sim;
    elapsedSimTimeFn = nullptr;
    LookUpElapsedSimTime();
    EXPECT_EQ(simSchedulerModule, nullptr);
    EXPECT_EQ(elapsedSimTimeFn, nullptr);
}

}  // namespace
