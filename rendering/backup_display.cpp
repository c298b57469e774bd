// The instruments of the backup display.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawBackupDisplay(DisplayCanvas& /*display*/) {}
