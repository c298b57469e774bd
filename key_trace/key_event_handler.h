// The key-event handler that counts, names and logs every event from KEY_EVENT_ID_BASE up.
// Called by the simulator on the panel thread only.
#pragma once

#include "platform/panel/panel_types.h"

// Registered with user data 0, which it ignores.
void FSAPI TraceKeyEventHandler(ID32 event, UINT32 evdata, PVOID_PANEL userdata);
