/*
 * Clamps a value into [low, high], raising it first, so high wins if low exceeds high.
 */
#include "rendering/frame/page.h"

float ClampNeedle(float value, float low, float high) {
    const float raised = value > low ? value : low;
    return raised < high ? raised : high;
}
