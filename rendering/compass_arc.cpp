// The decentred heading arc of the NAV page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawCompassArc(DisplayCanvas& /*display*/) {}
