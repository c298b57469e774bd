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

// Wing fold and ice protection.
constexpr ID32 KEY_TOGGLE_WING_FOLD = 0x10356;
constexpr ID32 KEY_TOGGLE_PROPELLER_DEICE = 0x10322;
constexpr ID32 KEY_TOGGLE_STRUCTURAL_DEICE = 0x10321;
constexpr ID32 KEY_PITOT_HEAT_TOGGLE = 0x10142;
constexpr ID32 KEY_ANTI_ICE_TOGGLE_ENG1 = 0x103B4;
constexpr ID32 KEY_ANTI_ICE_TOGGLE_ENG2 = 0x103B5;

// Radios, altimeter setting and transponder.
constexpr ID32 KEY_COM_RADIO_SET = 0x100AB;
constexpr ID32 KEY_COM2_RADIO_SET = 0x1038A;
constexpr ID32 KEY_NAV1_RADIO_SET = 0x100AC;
constexpr ID32 KEY_NAV2_RADIO_SET = 0x100AD;
constexpr ID32 KEY_KOHLSMAN_SET = 0x101F8;
constexpr ID32 KEY_XPNDR_SET = 0x100B3;
