// The module's init and deinit, called by the simulator through Linkage on the panel thread.
#pragma once

#include "platform/panel/panel_types.h"

// Starts the timer, finds the module's path, registers the key-event handler and opens the log
// with the aircraft-loaded and gauge-loaded records.
void FSAPI TraceModuleInit();

// Unregisters the handler and closes the log with its closing records.
void FSAPI TraceModuleDeinit();
