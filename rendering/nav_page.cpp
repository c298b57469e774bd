// The NAV page of a multi-function display. Its map arrives with its own files; until then the page
// is the frame's black square.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawNavPage() {}
