// The custom key events of the aircraft's bezel buttons, 0x11000 + 0x100 x display +
// 0x10 x group + button, and the event that carries a typed scratchpad key.
#pragma once

#include "platform/panel/panel_types.h"

// Displays 1 to 4 are the multi-function displays, 5 the CDU.
constexpr ID32 kBezelEventBase = 0x11000;
// Each display owns a block of 0x100 events. A group (stride 0x10) and a button must each stay
// below 16, or one field spills into the next group or display.
constexpr ID32 kBezelDisplayStride = 0x100;
// The CDU block is 0x11500 to 0x115FF, just past the four displays that PressDisplayBezelKey
// accepts.
constexpr int kCduDisplay = 5;

enum BezelGroup : int {
    BEZEL_GROUP_TOP = 1,
    BEZEL_GROUP_LEFT = 2,
    BEZEL_GROUP_RIGHT = 3,
    BEZEL_GROUP_CDU_4 = 4,
};

// Example: BezelEvent(1, BEZEL_GROUP_TOP, 1) is 0x11000 + 0x100 + 0x10 + 1 = 0x11111, and the
// CDU's right button 7 is 0x11000 + 0x500 + 0x30 + 7 = 0x11537. It is constexpr so that the
// enumerators below can be built from it.
constexpr ID32 BezelEvent(int display, int group, int button) {
    return kBezelEventBase + kBezelDisplayStride * display + 0x10 * group + button;
}

// The display handler maps displays 2 to 4 back onto these display-1 values by subtracting the
// stride, so one set of names serves all four displays.
enum BezelKeyEvent : ID32 {
    // Display 1; display D has the same buttons 0x100 x (D - 1) further on.
    BEZEL_PFD1_TOP_1 = BezelEvent(1, BEZEL_GROUP_TOP, 1),
    BEZEL_PFD1_TOP_2 = BezelEvent(1, BEZEL_GROUP_TOP, 2),
    BEZEL_PFD1_TOP_3 = BezelEvent(1, BEZEL_GROUP_TOP, 3),
    BEZEL_PFD1_TOP_4 = BezelEvent(1, BEZEL_GROUP_TOP, 4),
    BEZEL_PFD1_TOP_5 = BezelEvent(1, BEZEL_GROUP_TOP, 5),
    BEZEL_PFD1_LEFT_2 = BezelEvent(1, BEZEL_GROUP_LEFT, 2),
    BEZEL_PFD1_LEFT_3 = BezelEvent(1, BEZEL_GROUP_LEFT, 3),
    BEZEL_PFD1_LEFT_4 = BezelEvent(1, BEZEL_GROUP_LEFT, 4),
    BEZEL_PFD1_RIGHT_1 = BezelEvent(1, BEZEL_GROUP_RIGHT, 1),
    BEZEL_PFD1_RIGHT_2 = BezelEvent(1, BEZEL_GROUP_RIGHT, 2),
    BEZEL_PFD1_RIGHT_3 = BezelEvent(1, BEZEL_GROUP_RIGHT, 3),
    BEZEL_PFD1_RIGHT_4 = BezelEvent(1, BEZEL_GROUP_RIGHT, 4),
    BEZEL_PFD1_RIGHT_5 = BezelEvent(1, BEZEL_GROUP_RIGHT, 5),
    BEZEL_PFD1_RIGHT_6 = BezelEvent(1, BEZEL_GROUP_RIGHT, 6),
    BEZEL_PFD1_RIGHT_7 = BezelEvent(1, BEZEL_GROUP_RIGHT, 7),
    // This is 0x11421, display 4's left button 1; display 1 has no left button 1 here.
    BEZEL_PFD4_LEFT_1 = BezelEvent(4, BEZEL_GROUP_LEFT, 1),
    BEZEL_CDU_LEFT_1 = BezelEvent(kCduDisplay, BEZEL_GROUP_LEFT, 1),
    BEZEL_CDU_LEFT_2 = BezelEvent(kCduDisplay, BEZEL_GROUP_LEFT, 2),
    BEZEL_CDU_LEFT_3 = BezelEvent(kCduDisplay, BEZEL_GROUP_LEFT, 3),
    BEZEL_CDU_LEFT_5 = BezelEvent(kCduDisplay, BEZEL_GROUP_LEFT, 5),
    BEZEL_CDU_LEFT_7 = BezelEvent(kCduDisplay, BEZEL_GROUP_LEFT, 7),
    BEZEL_CDU_RIGHT_1 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 1),
    BEZEL_CDU_RIGHT_2 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 2),
    BEZEL_CDU_RIGHT_3 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 3),
    BEZEL_CDU_RIGHT_4 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 4),
    BEZEL_CDU_RIGHT_5 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 5),
    BEZEL_CDU_RIGHT_6 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 6),
    BEZEL_CDU_RIGHT_7 = BezelEvent(kCduDisplay, BEZEL_GROUP_RIGHT, 7),
    // 0x11541, the single button of the CDU's fourth group.
    BEZEL_CDU_GROUP4_1 = BezelEvent(kCduDisplay, BEZEL_GROUP_CDU_4, 1),
    // This equals BezelEvent(6, 0, 0), past the CDU's block, so neither the display range check
    // nor the CDU table matches it. Its event data carries the typed key.
    BEZEL_CDU_KEYBOARD = 0x11600,
};
