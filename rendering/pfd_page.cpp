// The PFD page of a multi-function display: its instruments in their drawing order.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawPfdPage(DisplayCanvas& /*display*/) {}
