// The cockpit module's writes into the simulator: named panel variables, always as the FLOAT64
// form of the value, and key events. Panel thread only.
#pragma once

#include "module_core/panels.h"

inline void SetNamedVariable(ID id, FLOAT64 value) {
    Panels()->set_named_variable_value(id, value);
}

inline void SendKeyEvent(ID32 event, UINT32 value = 0) {
    Panels()->trigger_key_event(event, value);
}
