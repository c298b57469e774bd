// The simulator's key-event numbers that the cockpit module sends.
#pragma once

#include "platform/panel/panel_types.h"

enum KeyEvent : ID32 {
    KEY_PITOT_HEAT_TOGGLE = 0x10142,
    KEY_COM_RADIO_SET = 0x100AB,
    KEY_NAV1_RADIO_SET = 0x100AC,
    KEY_NAV2_RADIO_SET = 0x100AD,
    KEY_XPNDR_SET = 0x100B3,
    KEY_KOHLSMAN_SET = 0x101F8,
    KEY_TOGGLE_STRUCTURAL_DEICE = 0x10321,
    KEY_TOGGLE_PROPELLER_DEICE = 0x10322,
    KEY_TOGGLE_WING_FOLD = 0x10356,
    KEY_COM2_RADIO_SET = 0x1038A,
    KEY_ANTI_ICE_TOGGLE_ENG1 = 0x103B4,
    KEY_ANTI_ICE_TOGGLE_ENG2 = 0x103B5,
};
