/*
 * Sets the graphics transform so later drawing is turned by angle degrees about (cx, cy), with
 * coordinates counted from that point; nothing here resets it.
 */
#include "module_core/d2dgauge.h"

void D2DGauge::RotateAbout(float cx, float cy, float angle) {
    // Both steps are prepended, so each point is rotated first and then shifted onto the pivot.
    graphics->TranslateTransform(cx, cy, Gdiplus::MatrixOrderPrepend);
    graphics->RotateTransform(angle, Gdiplus::MatrixOrderPrepend);
}
