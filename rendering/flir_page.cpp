// The FLIR page of a multi-function display: the flight instruments around a transparent centre.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawFlirPage(DisplayCanvas& /*display*/) {}
