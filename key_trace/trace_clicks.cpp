/*
 * Handles the gauge's two clicks. One writes the start or stop record and then flips logging; the
 * other truncates the log and rewrites its opening records. Both return FALSE.
 */
#include "key_trace/trace_clicks.h"

#include "key_trace/aircraft_identity.h"
#include "key_trace/trace_log.h"
#include "key_trace/trace_state.h"

BOOL FSAPI ToggleLogging(PIXPOINT*, FLAGS32) {
    if (traceLogFile == nullptr) OpenTraceLog("a");
    if (loggingEnabled) {
        WriteTimeLine(TRACE_LINE_LOGGING_STOPPED);
        FlushTraceLog();
    } else {
        WriteTimeLine(TRACE_LINE_LOGGING_STARTED);
    }
    loggingEnabled = !loggingEnabled;
    return FALSE;
}

BOOL FSAPI ResetLog(PIXPOINT*, FLAGS32) {
    CloseTraceLog();
    OpenTraceLog("w");
    // Logging comes on even if the reopen failed; the records are then skipped.
    loggingEnabled = true;
    if (traceLogFile != nullptr) {
        ReadAircraftIdentity();
        WritePathLine(TRACE_LINE_GAUGE_REFRESHED);
        WriteAircraftLine(TRACE_LINE_AIRCRAFT_TITLE);
        WriteTimeLine(TRACE_LINE_LOGGING_STARTED);
    }
    eventCount = 0;
    return FALSE;
}
