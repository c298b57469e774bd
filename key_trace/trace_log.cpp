/*
 * Owns the trace log's stream and writes its records. Each record comes from a format chosen by
 * TraceLineKind, with the elapsed time first. The open, close and flush helpers keep traceLogFile
 * null whenever no stream is open, and every writer checks it before printing.
 */
#include "key_trace/trace_log.h"

#include <cstdio>
#include <iterator>

#include "key_trace/trace_state.h"
#include "key_trace/trace_timer.h"
#include "platform/text_stream.h"

namespace {

// By TraceLineKind. Every time is printed with six decimals.
constexpr const char* kTraceLineFormats[] = {
    "\n\n Time= %f Aircraft Loaded Title= %s Type= %s Model= %s",
    "\n Time= %f Gauge Loaded= %s",
    "\n Time= %f id= %d event= %s evdata= %d",
    "\n Time= %f Logging Started",
    "\n Time= %f Logging Stopped",
    "\n Time= %f Log File Closed",
    "\n Time= %f Gauge Refreshed= %s",
    "\n Time= %f Aircraft Title= %s Type= %s Model= %s",
};
// Kinds index the table directly, so it must hold one format for each kind up to
// TRACE_LINE_AIRCRAFT_TITLE, the last.
static_assert(std::size(kTraceLineFormats) == TRACE_LINE_AIRCRAFT_TITLE + 1);

}  // namespace

void OpenTraceLog(const char* mode) {
    traceLogFile = OpenTextStream(kTraceLogPath, mode);
}

void CloseTraceLog() {
    if (traceLogFile == nullptr) return;
    std::fclose(traceLogFile);
    traceLogFile = nullptr;
}

void FlushTraceLog() {
    if (traceLogFile != nullptr) std::fflush(traceLogFile);
}

void WriteTimeLine(TraceLineKind kind) {
    if (traceLogFile == nullptr) return;
    // The kind's format must take only the time, as no other argument is passed.
    std::fprintf(traceLogFile, kTraceLineFormats[kind], ElapsedSeconds());
}

void WritePathLine(TraceLineKind kind) {
    if (traceLogFile == nullptr) return;
    // The kind's format must take the time and one string.
    std::fprintf(traceLogFile, kTraceLineFormats[kind], ElapsedSeconds(), modulePath);
}

void WriteAircraftLine(TraceLineKind kind) {
    if (traceLogFile == nullptr) return;
    std::fprintf(traceLogFile, kTraceLineFormats[kind], ElapsedSeconds(), aircraftTitle,
                 aircraftType, aircraftModel);
}

void WriteKeyEventLine(SINT32 id, const char* name, SINT32 data) {
    if (traceLogFile == nullptr) return;
    std::fprintf(traceLogFile, kTraceLineFormats[TRACE_LINE_KEY_EVENT], ElapsedSeconds(), id, name,
                 data);
}
