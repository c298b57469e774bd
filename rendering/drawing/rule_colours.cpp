// The brushes and pens of the colour rules' colours.
#include "rendering/frame/page.h"

const Gdiplus::Brush* RuleBrush(const DisplayCanvas& display, PaletteColor colour) {
    switch (colour) {
        case PALETTE_AMBER:
            return display.amberBrush.get();
        case PALETTE_RED:
            return display.redBrush.get();
        default:
            return display.greenBrush.get();
    }
}

// Amber outlines are drawn with the yellow pen: the palette has no amber pen.
const Gdiplus::Pen* RulePen(const DisplayCanvas& display, PaletteColor colour) {
    switch (colour) {
        case PALETTE_AMBER:
            return display.yellowPen1.get();
        case PALETTE_RED:
            return display.redPen1.get();
        default:
            return display.greenPen1.get();
    }
}
