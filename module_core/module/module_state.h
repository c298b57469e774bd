// Module-wide state set at module init. Panel thread only.
#pragma once

#include "platform/simconnect/simconnect.h"

// The SimConnect client; closed at module deinit.
extern HANDLE simConnectHandle;
// Result of the last SimConnect call; only that of opening is acted on.
extern HRESULT lastSimConnectResult;
// The simulator's scheduler module, found without changing its reference count; 0 if absent.
extern HMODULE simSchedulerModule;

// The simulator's elapsed simulation time in seconds; null when it was not found at init.
#ifdef _WIN32
using ElapsedSimTimeFn = double(__stdcall*)();
#else
using ElapsedSimTimeFn = double (*)();
#endif
extern ElapsedSimTimeFn elapsedSimTimeFn;
