// The UTC time line.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawTimeLine(DisplayCanvas& /*display*/, HeadingLayout /*layout*/) {}
