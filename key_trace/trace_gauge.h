// The "evtrace" gauge's callbacks: the gauge callback, its elements' callbacks and the tooltip
// text. Called by the simulator on the panel thread only.
#pragma once

#include "platform/panel/element_records.h"

// At the first pre-update that finds the gauge's parameter text: a non-empty text includes the
// axis events in the log.
void FSAPI TraceGaugeCallback(GAUGEHDR* gau, SINT32 service_id, UINT32 extra_data);

// "Events = 00042": the event count in the string element's text.
FLOAT64 FSAPI EventCountText(ELEMENT_STRING* element);

// 1.0 while logging is on, else 0.0: the picture of the icon element.
FLOAT64 FSAPI LoggingStateIcon(ELEMENT_ICON* element);

// The last counted event's name, or "(null)" before the first.
PCSTRINGZ FSAPI LastEventTooltip(FLOAT64 number, ID id, PCSTRINGZ string, MODULE_VAR* source_var,
                                 GAUGEHDR* gau);
