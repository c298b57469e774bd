// Windows: the scheduler module is the real DLL "simscheduler.dll" beside the host program. Its
// exports lie where the linker put them, so the layout's offsets do not apply; a module finds
// the named export.
#include <filesystem>
#include <stdexcept>

#include "host/scheduler_module.h"
#include "host/sim.h"
#include "host/win32/program_folder.h"
#include "platform/os.h"

namespace host {

SchedulerExport SchedulerModule::lastCalled = SchedulerExport::None;

namespace {

using ClockSource = double(__cdecl*)(int exportNumber);

double __cdecl SimulationClock(int exportNumber) {
    SchedulerModule::lastCalled = exportNumber == 4   ? SchedulerExport::Ordinal4
                                  : exportNumber == 6 ? SchedulerExport::Ordinal6
                                                      : SchedulerExport::Named;
    return Sim::Current().clock;
}

}  // namespace

SchedulerModule::SchedulerModule(const SchedulerLayout&) {
    HMODULE library = LoadLibraryA((ProgramFolder() / "simscheduler.dll").string().c_str());
    if (library == nullptr) throw std::runtime_error("cannot load simscheduler.dll");
    auto setSource = reinterpret_cast<void(__cdecl*)(ClockSource)>(
        reinterpret_cast<void*>(GetProcAddress(library, "SetClockSource")));
    if (setSource == nullptr) throw std::runtime_error("simscheduler.dll has no SetClockSource");
    setSource(SimulationClock);
    image_ = library;
    lastCalled = SchedulerExport::None;
}

SchedulerModule::~SchedulerModule() {
    FreeLibrary(static_cast<HMODULE>(image_));
}

}  // namespace host
