// The module's entry point for the loader. On Windows the loader calls DllMain itself; on Linux
// ZEL_DLL_ENTRY(DllMain) has the module call it once at load, with the module's handle, which
// is its base address as the stand-in's GetModuleFileNameA knows it.
#pragma once

#include "platform/os.h"

#ifdef _WIN32
#define ZEL_DLL_ENTRY(dllMain)
#else
#include <dlfcn.h>

namespace zel::win32 {

// The handle of the module that holds `address`.
inline HMODULE ModuleHandleOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

}  // namespace zel::win32

#define ZEL_DLL_ENTRY(dllMain)                                                          \
    namespace {                                                                         \
    [[maybe_unused]] const BOOL dllAttached =                                           \
        dllMain(zel::win32::ModuleHandleOf(&dllAttached), DLL_PROCESS_ATTACH, nullptr); \
    }
#endif
