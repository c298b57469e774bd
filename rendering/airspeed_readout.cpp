// The airspeed readout box with its rolling digit.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawAirspeedReadout(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
