// Linux, host side: the modules of the simulated process that GetModuleHandleExW and
// GetProcAddress find. Panel thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace zel::win32 {

struct ModuleExport {
    WORD ordinal = 0;  // 0: exported by name only
    std::string name;  // empty: exported by ordinal only
    std::uintptr_t address = 0;
};

// Makes a module visible under `fileName`; its handle is its base address (non-zero), as on
// Windows. A module of the same name is replaced.
void AddProcessModule(const std::wstring& fileName, std::uintptr_t base,
                      std::vector<ModuleExport> exports, std::string path = {});
void RemoveProcessModule(const std::wstring& fileName);
void RemoveAllProcessModules();

// The host program's own file path, answered by GetModuleFileNameA for a null module.
void SetHostProgramPath(const std::string& path);

}  // namespace zel::win32
