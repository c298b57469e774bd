/*
 * Runs the module's setup and teardown. Init starts the clock first, so every record's time counts
 * from load; it then registers the key-event handler, opens the log and writes the aircraft and
 * gauge records. Deinit unregisters the handler before it writes the closing records and closes
 * the stream.
 */
#include "key_trace/trace_module.h"

#include "key_trace/aircraft_identity.h"
#include "key_trace/key_event_handler.h"
#include "key_trace/trace_log.h"
#include "key_trace/trace_panel.h"
#include "key_trace/trace_state.h"
#include "key_trace/trace_timer.h"

void FSAPI TraceModuleInit() {
    StartTraceTimer();
    GetModuleFileNameA(moduleInstance, modulePath, sizeof modulePath);
    Panels()->register_key_event_handler(TraceKeyEventHandler, nullptr);
    if (traceLogFile == nullptr) OpenTraceLog("a");
    ReadAircraftIdentity();
    WriteAircraftLine(TRACE_LINE_AIRCRAFT_LOADED);
    WritePathLine(TRACE_LINE_GAUGE_LOADED);
}

void FSAPI TraceModuleDeinit() {
    Panels()->unregister_key_event_handler(TraceKeyEventHandler, nullptr);
    if (traceLogFile == nullptr) return;
    if (loggingEnabled) WriteTimeLine(TRACE_LINE_LOGGING_STOPPED);
    WriteTimeLine(TRACE_LINE_LOG_FILE_CLOSED);
    CloseTraceLog();
}
