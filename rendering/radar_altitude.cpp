// The radar altitude readout.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawRadarAltitude(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
