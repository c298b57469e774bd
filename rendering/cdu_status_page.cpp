// The STAT page of the control and display unit: the sub-page of its status selector.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawCduStatusPage(DisplayCanvas& /*display*/) {}
