// How the module's logic (systems logic, bezel keys, SimConnect client) acts on the simulator:
// named panel variables and key events. Panel thread only.
#pragma once

#include "module_core/values/panels.h"
#include "module_core/values/sim_variable_ids.h"

inline void SetNamedVariable(ID SimVariableIds::*variable, double value) {
    Panels()->set_named_variable_value(simVariableIds.*variable, value);
}

inline void SendKeyEvent(ID32 event, UINT32 value = 0) {
    Panels()->trigger_key_event(event, value);
}
