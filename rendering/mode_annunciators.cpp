// The autopilot hold and fuel dump annunciators.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawModeAnnunciators(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
