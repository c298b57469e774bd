// The bezel buttons of the multi-function displays and of the CDU. Panel thread only.
#pragma once

#include <cstdint>

#include "platform/panel/panel_types.h"

// Each presses the button of that event number: the click sound, then what the button does.
// False, having done nothing, when the event is none of its buttons.
bool PressDisplayBezelKey(ID32 event);
bool PressCduBezelKey(ID32 event);

// The aircraft's click sound, which every handled button triggers.
void ClickBezelButton();

// The next of three settings, 0 -> 1 -> 2 -> 0: (value + 1) mod 3 on the value widened to 32
// bits, with the remainder of truncating division.
double NextOfThree(std::int16_t value);

// Both engines' anti-ice, engine 1 first.
void ToggleEngineAntiIce();
