// The colour rules of the engine, electrical and fuel readouts. A value that is not a number
// fails every comparison and so stays green.
#include "rendering/frame/page.h"

PaletteColor LimitColor(float value, float amberAbove, float redAbove) {
    if (value > redAbove) return PALETTE_RED;
    if (value > amberAbove) return PALETTE_AMBER;
    return PALETTE_GREEN;
}

PaletteColor LowLimitColor(float value, float amberBelow) {
    return value < amberBelow ? PALETTE_AMBER : PALETTE_GREEN;
}

PaletteColor QuantityColor(float quantity, float low, float high) {
    if (quantity < low) return PALETTE_RED;
    if (quantity < high) return PALETTE_AMBER;
    return PALETTE_GREEN;
}
