// Where the host's SimConnect backend is kept. Linux: in the library zel_simconnect itself.
// Windows: in the host program, which exports it to the "SimConnect.dll" a module loads.
#include "platform/simconnect/control_simconnect.h"

namespace zel::simconnect {
namespace {
Backend* backend = nullptr;  // set and read on the panel thread
}

void SetBackend(Backend* newBackend) {
    backend = newBackend;
}

Backend* CurrentBackend() {
    return backend;
}

}  // namespace zel::simconnect
