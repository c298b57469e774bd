// The procedure SimConnect calls with the messages of the module's client. Panel thread only.
#pragma once

#include "platform/simconnect/simconnect.h"

void CALLBACK SimConnectDispatch(SIMCONNECT_RECV* data, DWORD size, void* context);
