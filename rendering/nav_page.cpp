// The NAV page of a multi-function display.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawNavPage(DisplayCanvas& /*display*/) {}
