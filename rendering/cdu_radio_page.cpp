// The radio page of the control and display unit. Its radios and dials arrive with their own files;
// until then the page is the unit's black canvas.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawCduRadioPage() {}
