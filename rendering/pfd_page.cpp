// The PFD page of a multi-function display. Its instruments arrive with their own files; until then
// the page is the frame's black square.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawPfdPage() {}
