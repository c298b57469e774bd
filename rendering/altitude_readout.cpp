// The altitude readout box with its rolling digits.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawAltitudeReadout(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
