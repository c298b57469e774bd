/*
 * Defines the module-wide state with its starting values: logging is on from load, axis events are
 * left out until the parameter is read, and the text buffers start empty.
 */
#include "key_trace/trace_state.h"

std::FILE* traceLogFile = nullptr;
bool loggingEnabled = true;
bool includeAxisEvents = false;
bool parameterChecked = false;
SINT32 eventCount = 0;
SINT32 flushCounter = 0;
const char* lastEventName = nullptr;
HINSTANCE moduleInstance = nullptr;
char modulePath[kTraceTextSize] = {};
char aircraftTitle[kTraceTextSize] = {};
char aircraftType[kTraceTextSize] = {};
char aircraftModel[kTraceTextSize] = {};
