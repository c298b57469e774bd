// "SimConnect.dll": the backend is the one the host program that loaded the library exports.
// None when the process is not the panel host.
#include "platform/simconnect/control_simconnect.h"

namespace zel::simconnect {

Backend* CurrentBackend() {
    using Getter = Backend* (*)();
    static const auto getter = reinterpret_cast<Getter>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA(nullptr), "HostSimConnectBackend")));
    return getter != nullptr ? getter() : nullptr;
}

}  // namespace zel::simconnect
