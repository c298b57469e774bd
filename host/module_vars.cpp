/*
 * Answers lookup_var with Sim's clock for the clock variable, zero otherwise.
 */
#include "host/module_vars.h"

#include "host/sim.h"

namespace host {

void FSAPI LookupModuleVar(MODULE_VAR* var) {
    if (var == nullptr) return;
    var->var_value = var->id == kClockModuleVar ? Sim::Current().clock : 0.0;
}

}  // namespace host
