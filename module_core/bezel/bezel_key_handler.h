// The key-event handler through which the aircraft's bezel buttons reach the cockpit module.
// Panel thread only.
#pragma once

#include "platform/panel/panel_types.h"

void FSAPI BezelKeyHandler(ID32 event, UINT32 evdata, void* userdata);
