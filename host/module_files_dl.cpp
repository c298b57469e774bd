// Linux: a shared library's handle, as DllMain gets it, is the base address of its mapping.
#include <dlfcn.h>

#include <cstdint>

#include "host/module_files.h"
#include "platform/win32/control_modules.h"

namespace host {

void PublishModuleFile(const LoadedModule& module) {
    Dl_info info{};
    if (dladdr(module.linkage(), &info) == 0) return;
    const std::string fileName = ModuleFileName(module.name());
    zel::win32::AddProcessModule(std::wstring(fileName.begin(), fileName.end()),
                                 reinterpret_cast<std::uintptr_t>(info.dli_fbase), {},
                                 module.path());
}

}  // namespace host
