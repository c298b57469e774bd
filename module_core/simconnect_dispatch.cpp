#include "module_core/simconnect_dispatch.h"

// The client's messages are handled with the input handling; until then they are dropped.
void CALLBACK SimConnectDispatch(SIMCONNECT_RECV*, DWORD, void*) {}
