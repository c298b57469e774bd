// The navigation data beside the PFD page's compass rose.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawNavigationData(DisplayCanvas& /*display*/) {}
