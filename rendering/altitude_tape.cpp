// The altitude tape.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawAltitudeTape(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
