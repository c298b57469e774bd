// The gauge's two click areas. Called by the simulator on the panel thread only.
#pragma once

#include "platform/panel/panel_types.h"
#include "platform/os.h"

// Switches logging off (writing "Logging Stopped" and flushing) or on ("Logging Started").
BOOL FSAPI ToggleLogging(PIXPOINT* relative_point, FLAGS32 mouse_flags);

// Empties the log and starts it again with the gauge and aircraft records; logging on and the
// count at 0.
BOOL FSAPI ResetLog(PIXPOINT* relative_point, FLAGS32 mouse_flags);
