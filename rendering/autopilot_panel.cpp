// The autopilot panel's windows. They arrive with their own files; until then the powered panel
// shows its five black boxes.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawAutopilotPanel() {}
