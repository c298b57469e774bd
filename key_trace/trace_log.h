// The log file "./Key_Events_Sent.log" and its lines. Each record starts with its line break and
// ends without one; the time of each is ElapsedSeconds, taken just before it is written. Every
// writer does nothing while the log is not open. Panel thread only.
#pragma once

#include "platform/panel/panel_types.h"

enum TraceLineKind {
    TRACE_LINE_AIRCRAFT_LOADED,
    TRACE_LINE_GAUGE_LOADED,
    TRACE_LINE_KEY_EVENT,
    TRACE_LINE_LOGGING_STARTED,
    TRACE_LINE_LOGGING_STOPPED,
    TRACE_LINE_LOG_FILE_CLOSED,
    TRACE_LINE_GAUGE_REFRESHED,
    TRACE_LINE_AIRCRAFT_TITLE,
};

constexpr const char kTraceLogPath[] = "./Key_Events_Sent.log";

// Opens the log as a text stream with `mode` "a" or "w"; traceLogFile stays null if it fails.
void OpenTraceLog(const char* mode);
// Closes the log if it is open.
void CloseTraceLog();
// Hands the buffered lines of the log to the file.
void FlushTraceLog();

// TRACE_LINE_LOGGING_STARTED, TRACE_LINE_LOGGING_STOPPED, TRACE_LINE_LOG_FILE_CLOSED.
void WriteTimeLine(TraceLineKind kind);
// TRACE_LINE_GAUGE_LOADED, TRACE_LINE_GAUGE_REFRESHED: with modulePath.
void WritePathLine(TraceLineKind kind);
// TRACE_LINE_AIRCRAFT_LOADED, TRACE_LINE_AIRCRAFT_TITLE: with the aircraft's title, type and
// model.
void WriteAircraftLine(TraceLineKind kind);
// TRACE_LINE_KEY_EVENT.
void WriteKeyEventLine(SINT32 id, const char* name, SINT32 data);
