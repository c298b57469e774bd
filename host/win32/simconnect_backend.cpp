// Windows: the host program exports its SimConnect backend, so that "SimConnect.dll", wherever a
// module loaded it from, reaches the host's SimConnect simulation.
#include "platform/simconnect/control_simconnect.h"

extern "C" __declspec(dllexport) zel::simconnect::Backend* HostSimConnectBackend() {
    return zel::simconnect::CurrentBackend();
}
