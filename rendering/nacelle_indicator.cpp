// The nacelle angle indicator.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawNacelleIndicator(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
