/*
 * Keeps a process-wide table of modules, each with a base address, an export list and a path,
 * under a lower-cased file name. Control functions fill and empty the table, and the
 * module-handle, export-lookup and file-name calls answer from it. A handle is a module's base
 * address: GetModuleHandleExW finds a module by name and returns its base. GetProcAddress and
 * GetModuleFileNameA turn a handle back into a module by scanning the table for that base.
 */
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <map>
#include <memory>

#include "platform/win32/control_modules.h"
#include "platform/win32/module_api.h"

namespace zel::win32 {
namespace {

// Owned by the table through unique_ptr, so re-adding or removing a name destroys the old record
// and its exports.
struct ProcessModule {
    std::uintptr_t base = 0;
    std::vector<ModuleExport> exports;
    std::string path;
};

// Both AddProcessModule and GetModuleHandleExW fold names through this, which is what makes
// lookups ignore case; they must fold the same way or a module is never found.
std::wstring Lower(const std::wstring& text) {
    std::wstring out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return out;
}

// Modules by lower-case file name. Written and read on the panel thread only.
std::map<std::wstring, std::unique_ptr<ProcessModule>>& Modules() {
    static std::map<std::wstring, std::unique_ptr<ProcessModule>> modules;
    return modules;
}

std::string& HostProgramPath() {
    // Answer of GetModuleFileNameA for a null or unknown handle until SetHostProgramPath replaces
    // it.
    static std::string path = "panelhost";
    return path;
}

// A module handle is its base address, as on Windows.
ProcessModule* FromHandle(HMODULE handle) {
    if (handle == nullptr) return nullptr;
    // Linear scan in name order, so if two modules share a base the one whose lower-cased name
    // sorts first is returned.
    for (auto& [name, module] : Modules()) {
        if (module->base == reinterpret_cast<std::uintptr_t>(handle)) return module.get();
    }
    return nullptr;
}

}  // namespace

void AddProcessModule(const std::wstring& fileName, std::uintptr_t base,
                      std::vector<ModuleExport> exports, std::string path) {
    auto module = std::make_unique<ProcessModule>();
    module->base = base;
    module->exports = std::move(exports);
    module->path = std::move(path);
    // A name already present in any case is replaced, not duplicated.
    Modules()[Lower(fileName)] = std::move(module);
}

void RemoveProcessModule(const std::wstring& fileName) {
    Modules().erase(Lower(fileName));
}

void RemoveAllProcessModules() {
    Modules().clear();
}

void SetHostProgramPath(const std::string& path) {
    HostProgramPath() = path;
}

}  // namespace zel::win32

using zel::win32::FromHandle;
using zel::win32::Modules;

// The flags are ignored, so no reference count changes and no from-address lookup is done.
BOOL GetModuleHandleExW(DWORD, LPCWSTR moduleName, HMODULE* module) {
    if (module == nullptr) return FALSE;
    *module = nullptr;
    // The handle is cleared before this check, so the caller sees null on every failure once
    // `module` is valid.
    if (moduleName == nullptr) return FALSE;
    auto found = Modules().find(zel::win32::Lower(moduleName));
    if (found == Modules().end()) return FALSE;
    *module = reinterpret_cast<HMODULE>(found->second->base);
    return TRUE;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR procName) {
    const auto* module = FromHandle(handle);
    if (module == nullptr || procName == nullptr) return nullptr;
    // A pointer value below 0x10000 is read as an ordinal: MAKEINTRESOURCEA(5) gives 5 and matches
    // the first export with ordinal 5.
    const auto asNumber = reinterpret_cast<std::uintptr_t>(procName);
    for (const auto& entry : module->exports) {
        const bool match = asNumber < 0x10000 ? entry.ordinal == asNumber
                                              : !entry.name.empty() && entry.name == procName;
        if (match) return reinterpret_cast<FARPROC>(entry.address);
    }
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE handle, LPSTR fileName, DWORD size) {
    if (fileName == nullptr || size == 0) return 0;
    const auto* module = FromHandle(handle);
    // An unknown non-null handle also falls back to the host path.
    const std::string& path = module ? module->path : zel::win32::HostProgramPath();
    // Truncates to size - 1 and always terminates, returning the count without the terminator:
    // "panelhost" with size 5 copies "pane" and returns 4.
    const DWORD copied = static_cast<DWORD>(std::min<std::size_t>(path.size(), size - 1));
    std::memcpy(fileName, path.data(), copied);
    fileName[copied] = '\0';
    return copied;
}
