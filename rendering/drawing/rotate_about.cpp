/*
 * Makes (cx, cy) the drawing origin and turns what follows by angle degrees about it; both steps
 * are prepended, so the transform already set still applies after them.
 */
#include "rendering/frame/page.h"

void RotateAbout(DisplayCanvas& display, float cx, float cy, float angle) {
    display.graphics->TranslateTransform(cx, cy, Gdiplus::MatrixOrderPrepend);
    display.graphics->RotateTransform(angle, Gdiplus::MatrixOrderPrepend);
}
