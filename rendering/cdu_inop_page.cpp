// The inoperative pages of the control and display unit.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawCduInopPage(DisplayCanvas& /*display*/) {}
