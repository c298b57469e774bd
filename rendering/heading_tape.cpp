// The heading tape of the FLIR page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawHeadingTape(DisplayCanvas& /*display*/) {}
