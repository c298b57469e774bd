// The battery panel's picture.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawBatteryPanel(DisplayCanvas& /*display*/) {}
