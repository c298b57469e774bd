// The compass rose with its heading, course and bearing pointers.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawCompassRose(DisplayCanvas& /*display*/, HeadingLayout /*layout*/) {}
