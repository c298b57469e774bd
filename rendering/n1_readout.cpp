// The N1 readout box.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawN1Readout(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
