// The wind readout of the NAV page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawWindReadout(DisplayCanvas& /*display*/) {}
