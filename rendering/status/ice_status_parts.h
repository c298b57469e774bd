// The pieces of the ICE sub-page, drawn by DrawIceStatus in the unit's coordinates (under the
// multi-function display's shift where that applies). Render thread of the display.
#pragma once

#include "rendering/frame/page.h"

// A heated part is red while its switch is on (any value but 0, also one that is not a number)
// and green while it is off.
const Gdiplus::Brush* HeaterBrush(const DisplayCanvas& display, float switchValue);
bool SwitchOn(float switchValue);

// The airframe outline, the engine inlets, the hub discs and the wing leading edges.
void DrawIceAirframe(DisplayCanvas& display);
// Over the blades: the hub outlines, the nose with its dome, pitot heads, side strips and
// windshield, and the symbol below the aircraft.
void DrawIceNose(DisplayCanvas& display);
