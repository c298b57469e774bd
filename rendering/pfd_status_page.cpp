// The STAT page of a multi-function display: the sub-page of its status selector.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawPfdStatusPage(DisplayCanvas& /*display*/) {}
