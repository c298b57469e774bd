/*
 * Supplies the gauge's callbacks: reading its parameter once, formatting the event count, choosing
 * the icon picture and giving the tooltip the last event's name.
 */
#include "key_trace/trace_gauge.h"

#include <cstdio>

#include "key_trace/trace_state.h"
#include "platform/panel/service_codes.h"

void FSAPI TraceGaugeCallback(GAUGEHDR* gau, SINT32 service_id, UINT32) {
    if (service_id != PANEL_SERVICE_PRE_UPDATE || parameterChecked) return;
    if (gau == nullptr || gau->parameters == nullptr) return;
    // Any non-empty parameter turns axis events on. A null header or parameter returns before
    // parameterChecked is set, so the next pre-update tries again.
    if (gau->parameters[0] != '\0') includeAxisEvents = true;
    parameterChecked = true;
}

FLOAT64 FSAPI EventCountText(ELEMENT_STRING* element) {
    std::snprintf(element->string, element->max_string_length + 1, "Events = %05d", eventCount);
    return 0.0;
}

FLOAT64 FSAPI LoggingStateIcon(ELEMENT_ICON*) {
    return loggingEnabled ? 1.0 : 0.0;
}

PCSTRINGZ FSAPI LastEventTooltip(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, GAUGEHDR*) {
    if (lastEventName == nullptr || lastEventName[0] == '\0') return "(null)";
    return lastEventName;
}
