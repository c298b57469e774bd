// The instruments of the backup display, each drawn white on its black panel by
// DrawBackupDisplay in this order. Render thread of the backup display.
#pragma once

#include "module_core/canvas/display_canvas.h"

// The nacelle angle: a quarter dial with its number and a pointer turned to the angle.
void DrawBackupNacelleDial(DisplayCanvas& display);
// The flap position in its frame.
void DrawBackupFlapReadout(DisplayCanvas& display);
// The two proprotor thrust dials, the proprotor speed dial and the two engine torque dials.
void DrawBackupDials(DisplayCanvas& display);
// The usable fuel and the two engines' fuel flows.
void DrawBackupFuel(DisplayCanvas& display);
// A failure note for each hydraulic system whose pressure is low.
void DrawBackupHydraulicNotes(DisplayCanvas& display);
