// The instruments of the backup display. They arrive with their own files; until then the display
// is its black panel.
#include "module_core/d2dgauge.h"

void D2DGauge::DrawBackupDisplay() {}
