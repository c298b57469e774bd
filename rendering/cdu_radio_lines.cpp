// The radio lines of the CDU radio page.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawCduRadioLines(DisplayCanvas& /*display*/) {}
