// Numbers of the simulator's own key events that the modules send with trigger_key_event.
#pragma once

#include "platform/panel/panel_types.h"

// Engines: mixture levers and starters.
constexpr ID32 KEY_MIXTURE1_RICH = 0x101BF;
constexpr ID32 KEY_MIXTURE1_LEAN = 0x101C3;
constexpr ID32 KEY_MIXTURE2_RICH = 0x101C4;
constexpr ID32 KEY_MIXTURE2_LEAN = 0x101C8;
constexpr ID32 KEY_TOGGLE_STARTER1 = 0x102FC;
constexpr ID32 KEY_TOGGLE_STARTER2 = 0x102FD;

// Flight controls.
constexpr ID32 KEY_FLAPS_UP = 0x1003B;
constexpr ID32 KEY_FLAPS_DOWN = 0x10043;
constexpr ID32 KEY_AILERON_TRIM_SET = 0x104AB;

// Fuel and the auxiliary power unit.
constexpr ID32 KEY_FUEL_SELECTOR_SET = 0x101AA;
constexpr ID32 KEY_FUEL_SELECTOR_2_SET = 0x103DB;
constexpr ID32 KEY_APU_STARTER = 0x10490;
constexpr ID32 KEY_APU_GENERATOR_SWITCH_SET = 0x10493;
