// The module image is a page of executable memory; each export is a small jump at its offset
// into one of the host's clock functions, so that its address is exactly base + offset.
#include "host/scheduler_module.h"

#include <sys/mman.h>

#include <cstring>
#include <stdexcept>

#include "host/sim.h"
#include "platform/win32/control_modules.h"

namespace host {

// One value shared by every SchedulerModule; each constructor resets it.
SchedulerExport SchedulerModule::lastCalled = SchedulerExport::None;

namespace {

// Every export's 12-byte jump must end within this size: offset 0x2040 plus 12 fits, 0x2FF8 plus
// 12 does not.
constexpr std::size_t kImageSize = 0x3000;
// Two opcode bytes, an 8-byte address and two bytes for the jump.
constexpr std::size_t kJumpSize = 12;

// One instantiation per export, so all answer the same clock yet each records which one was
// called.
template <SchedulerExport which>
double ElapsedSimTime() {
    SchedulerModule::lastCalled = which;
    return Sim::Current().clock;
}

// movabs rax, target; jmp rax
void WriteJump(std::uint8_t* at, void* target) {
#if defined(__x86_64__)
    // The target address follows the 48 B8 bytes in little-endian order, then FF E0 jumps to it.
    const auto address = reinterpret_cast<std::uint64_t>(target);
    at[0] = 0x48;
    at[1] = 0xB8;
    std::memcpy(at + 2, &address, sizeof address);
    at[10] = 0xFF;
    at[11] = 0xE0;
#else
#error "the scheduler stand-in writes x86-64 jumps"
#endif
}

void Place(std::uint8_t* image, const ExportPlacement& placement, void* target, WORD ordinal,
           const char* name, std::vector<zel::win32::ModuleExport>& exports) {
    // An absent export is neither written nor listed.
    if (!placement.present) return;
    if (placement.offset + kJumpSize > kImageSize) throw std::invalid_argument("export offset");
    WriteJump(image + placement.offset, target);
    // The listed address is the image base plus the chosen offset.
    exports.push_back({ordinal, name, reinterpret_cast<std::uintptr_t>(image + placement.offset)});
}

}  // namespace

SchedulerModule::SchedulerModule(const SchedulerLayout& layout) {
    // Mapped writable first; the jumps are written, then the page becomes read and execute only,
    // never writable and executable at once.
    image_ = mmap(nullptr, kImageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (image_ == MAP_FAILED) throw std::runtime_error("no memory for simscheduler.dll");
    auto* image = static_cast<std::uint8_t*>(image_);
    std::vector<zel::win32::ModuleExport> exports;
    Place(image, layout.ordinal6,
          reinterpret_cast<void*>(ElapsedSimTime<SchedulerExport::Ordinal6>), 6, "", exports);
    Place(image, layout.named, reinterpret_cast<void*>(ElapsedSimTime<SchedulerExport::Named>), 0,
          "?GetElapsedSimTimeSec@@YGNXZ", exports);
    Place(image, layout.ordinal4,
          reinterpret_cast<void*>(ElapsedSimTime<SchedulerExport::Ordinal4>), 4, "", exports);
    mprotect(image_, kImageSize, PROT_READ | PROT_EXEC);
    // Cleared so a call made through an earlier instance does not show.
    lastCalled = SchedulerExport::None;
    // Registered under the module name with the image base, so modules see the exports at base
    // plus offset.
    zel::win32::AddProcessModule(L"simscheduler.dll", reinterpret_cast<std::uintptr_t>(image_),
                                 std::move(exports));
}

// Unregistered before unmapping, so no lookup finds the module after its memory is gone.
SchedulerModule::~SchedulerModule() {
    zel::win32::RemoveProcessModule(L"simscheduler.dll");
    munmap(image_, kImageSize);
}

}  // namespace host
