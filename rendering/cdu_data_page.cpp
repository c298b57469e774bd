// The data and inoperative pages of the control and display unit. Their texts arrive with their own
// files; until then each page is the unit's black canvas.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawCduDataPage() {}

void D2DGauge::DrawCduInopPage() {}
