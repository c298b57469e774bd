// The module's two exported records and its way to the simulator's panel services. Panel
// thread only.
#pragma once

#include "platform/os.h"
#include "platform/panel/panel_services.h"

extern "C" {
extern ZEL_MODULE_EXPORT GAUGESIMPORT ImportTable;
extern ZEL_MODULE_EXPORT GAUGESLINKAGE Linkage;
}

namespace bridge {

// The service table that the simulator put into ImportTable, loaded afresh at every call.
inline PANELS& Panels() {
    return *ImportTable.PANELSentry.fnptr;
}

// A named panel variable as read in one step: the id it was looked up by, and its value.
struct NamedValue {
    ID id;
    FLOAT64 value;
};

// Looks the variable up by name and reads it.
NamedValue ReadNamedVariable(PCSTRINGZ name);
void SetNamedVariable(ID id, FLOAT64 value);

}  // namespace bridge
