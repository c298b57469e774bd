// The maintenance layer of the SYST page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawMaintenanceLayer(DisplayCanvas& /*display*/) {}
