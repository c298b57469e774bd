// The cockpit module's way to the simulator's panel services.
#pragma once

#include "platform/panel/panel_services.h"

extern "C" ZEL_MODULE_EXPORT GAUGESIMPORT ImportTable;

// The simulator's service table, loaded afresh at every call: the module keeps no copy.
inline PANELS* Panels() {
    return ImportTable.PANELSentry.fnptr;
}
