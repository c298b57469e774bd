// The ICE sub-page of the status pages.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawIceStatus(DisplayCanvas& /*display*/, StatusLayout /*layout*/) {}
