// The bank scale above the attitude indicator.
// Not drawn yet: the display shows the black canvas of its frame here.
#include "rendering/page.h"

void DrawBankScale(DisplayCanvas& /*display*/, FlightLayout /*layout*/) {}
