// The simulator's scheduler module "simscheduler.dll" with its elapsed-simulation-time exports,
// placed at the offsets a test chooses. Each export answers the host's simulation clock and
// records that it was called. Panel thread only.
#pragma once

#include <cstdint>

namespace host {

struct ExportPlacement {
    bool present = true;
    std::uintptr_t offset = 0;
};

struct SchedulerLayout {
    ExportPlacement ordinal6{true, 0x1530};
    ExportPlacement named{true, 0x2040};  // "?GetElapsedSimTimeSec@@YGNXZ"
    ExportPlacement ordinal4{true, 0x14D0};
};

enum class SchedulerExport { None, Ordinal6, Named, Ordinal4 };

class SchedulerModule {
  public:
    explicit SchedulerModule(const SchedulerLayout& layout);
    ~SchedulerModule();
    SchedulerModule(const SchedulerModule&) = delete;
    SchedulerModule& operator=(const SchedulerModule&) = delete;

    // The export a module called last.
    static SchedulerExport lastCalled;

  private:
    void* image_ = nullptr;
};

}  // namespace host
