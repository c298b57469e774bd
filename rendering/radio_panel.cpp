// The radio panel's picture. It arrives with its own files; until then the powered panel stays
// clear.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawRadioPanel() {}
