// The vertical speed scale.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawVerticalSpeedScale(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
