// The trace module's state, module-wide. Panel thread only: every entry point of the module runs
// there, and none takes a lock.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/os.h"
#include "platform/panel/panel_types.h"

constexpr std::size_t kTraceTextSize = 260;

extern std::FILE* traceLogFile;    // the log, or null while it is not open
extern bool loggingEnabled;        // key-event lines are written; shown by the icon
extern bool includeAxisEvents;     // the axis events are counted and logged too
extern bool parameterChecked;      // the gauge parameter has been looked at
extern SINT32 eventCount;          // counted events since load or the last reset
extern SINT32 flushCounter;        // handler calls since the last flush
extern const char* lastEventName;  // the last counted event's name, or null
extern HINSTANCE moduleInstance;   // this module, as the loader gave it
extern char modulePath[kTraceTextSize];
extern char aircraftTitle[kTraceTextSize];
extern char aircraftType[kTraceTextSize];
extern char aircraftModel[kTraceTextSize];
