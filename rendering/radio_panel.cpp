// The radio panel's picture.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawRadioPanel(DisplayCanvas& /*display*/) {}
