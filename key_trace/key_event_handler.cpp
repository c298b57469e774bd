/*
 * Counts, names and, while logging is on, logs each key event. Numbers above the named range count
 * as user-defined, and named ones count unless they are axis events the gauge parameter leaves
 * out. Every call advances the flush counter, whether it counted an event or not.
 */
#include "key_trace/key_event_handler.h"

#include <algorithm>
#include <array>

#include "key_trace/key_event_names.h"
#include "key_trace/trace_log.h"
#include "key_trace/trace_state.h"

namespace {

constexpr const char kUserDefinedEventName[] = "User_Defined_Event";

// Logged only when the gauge's parameter asks for them: elevator, ailerons, rudder, throttle,
// elevator trim, propeller and mixture.
constexpr std::array<ID32, 7> kAxisEvents = {0x100E2, 0x100E3, 0x100E4, 0x100E5,
                                             0x100E6, 0x102F3, 0x102F4};

// The streams reach the file every this many calls.
constexpr SINT32 kCallsPerFlush = 5;

bool IsAxisEvent(ID32 event) {
    return std::find(kAxisEvents.begin(), kAxisEvents.end(), event) != kAxisEvents.end();
}

void CountEvent(ID32 event, const char* name, UINT32 evdata) {
    // Adds in unsigned arithmetic so the count wraps past its maximum instead of overflowing a
    // signed value.
    eventCount = static_cast<SINT32>(static_cast<UINT32>(eventCount) + 1u);
    lastEventName = name;
    if (loggingEnabled) {
        // The logged id is the offset from the base, e.g. 0x100E2 becomes 226; the count and the
        // last name change even while logging is off.
        WriteKeyEventLine(static_cast<SINT32>(event - KEY_EVENT_ID_BASE), name,
                          static_cast<SINT32>(evdata));
    }
}

}  // namespace

void FSAPI TraceKeyEventHandler(ID32 event, UINT32 evdata, PVOID_PANEL) {
    // Reopens the log for appending when it is not open but logging is on.
    if (traceLogFile == nullptr && loggingEnabled) OpenTraceLog("a");
    // Numbers below KEY_EVENT_ID_BASE match neither branch, so they are neither counted nor
    // logged.
    if (event > KEY_EVENT_ID_NAMED_LAST) {
        CountEvent(event, kUserDefinedEventName, evdata);
    } else if (event >= KEY_EVENT_ID_BASE && (includeAxisEvents || !IsAxisEvent(event))) {
        CountEvent(event, keyEventNameTable[event - KEY_EVENT_ID_BASE], evdata);
    }
    if (++flushCounter == kCallsPerFlush) {
        FlushTraceLog();
        flushCounter = 0;
    }
}
