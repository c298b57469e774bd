// The SYST page of a multi-function display: the layer of its system selector.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawSystemPage(DisplayCanvas& /*display*/) {}
