// The approach deviation scales of the PFD page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawDeviationScales(DisplayCanvas& /*display*/) {}
