/*
 * Defines the import table that the simulator fills with the panel services' entry.
 */
#include "key_trace/trace_panel.h"

extern "C" {
ZEL_MODULE_EXPORT GAUGESIMPORT ImportTable = {{PANELS_ID, nullptr}, {0, nullptr}};
}
