// A look inside a loaded module: the address of a module-wide variable or function that it does
// not export, found in the symbol table of its file. For tests and benchmarks, which observe a
// module's own state this way; a module never needs it. Panel thread only.
#pragma once

#include <stdexcept>
#include <string>

#include "host/module_loader.h"

namespace host {

// Null when the module file has no symbol of that (mangled) name.
void* FindModuleSymbol(const LoadedModule& module, const std::string& symbol);

// The module's variable of that name and type; throws std::runtime_error when there is none.
template <typename T>
T& ModuleStatic(const LoadedModule& module, const std::string& symbol) {
    void* address = FindModuleSymbol(module, symbol);
    if (address == nullptr) throw std::runtime_error(module.name() + " has no " + symbol);
    return *static_cast<T*>(address);
}

}  // namespace host
