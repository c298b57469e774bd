// The simulator's module variables as lookup_var answers them. Panel thread only.
#pragma once

#include "platform/panel/panel_services.h"

namespace host {

// Module variable 604 holds the simulation clock in seconds; every other one reads 0.
constexpr ID kClockModuleVar = 604;

void FSAPI LookupModuleVar(MODULE_VAR* var);

}  // namespace host
