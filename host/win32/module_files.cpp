// Windows: the system itself answers GetModuleFileNameA for a loaded DLL.
#include "host/module_files.h"

namespace host {

void PublishModuleFile(const LoadedModule&) {}

}  // namespace host
