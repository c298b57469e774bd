// The STAT pages of the multi-function displays and of the control and display unit. Their
// sub-pages arrive with their own files; until then each page is its display's black canvas.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawPfdStatusPage() {}

void D2DGauge::DrawCduStatusPage() {}
