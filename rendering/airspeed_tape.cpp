// The airspeed tape with its barber pole and speed bug.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawAirspeedTape(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
