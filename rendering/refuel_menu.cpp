// The refuel menu of the control and display unit's FUEL sub-page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawRefuelMenu(DisplayCanvas& /*display*/) {}
