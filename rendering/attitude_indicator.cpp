// The attitude indicator: sky and ground, pitch ladder, flight path marker, flight-director bars.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawAttitudeIndicator(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
