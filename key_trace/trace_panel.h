// The module's import table, through which the simulator hands it the panel services.
// Panel thread only.
#pragma once

#include "platform/panel/panel_services.h"

extern "C" {
ZEL_MODULE_EXPORT extern GAUGESIMPORT ImportTable;
}

// The service table as the simulator filled it, read afresh at every call.
inline PANELS* Panels() {
    return ImportTable.PANELSentry.fnptr;
}
