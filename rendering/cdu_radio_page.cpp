// The radio page of the control and display unit, with the scratchpad line.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawCduRadioPage(DisplayCanvas& /*display*/) {}
