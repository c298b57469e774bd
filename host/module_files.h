// The file a loaded module came from, as the module finds it through GetModuleFileNameA on its
// own handle. Panel thread only.
#pragma once

#include "host/module_loader.h"

namespace host {

// Makes the module's handle (its base address) answer with the module's file path.
void PublishModuleFile(const LoadedModule& module);

}  // namespace host
