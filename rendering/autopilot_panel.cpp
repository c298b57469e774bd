// The autopilot panel's windows.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawAutopilotPanel(DisplayCanvas& /*display*/) {}
