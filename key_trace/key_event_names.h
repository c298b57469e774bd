// The names of the simulator's own key events, by number. Constant data: any thread may read.
#pragma once

#include <cstddef>

#include "platform/panel/panel_types.h"

// The simulator's first key-event number (KEY_NULL); an event's table index and its logged id
// are its number minus this base.
constexpr ID32 KEY_EVENT_ID_BASE = 0x10000;
// The last event named from the table (KEY_FUEL_DUMP_SWITCH_SET); numbers above it are
// user-defined events.
constexpr ID32 KEY_EVENT_ID_NAMED_LAST = 0x10547;

constexpr std::size_t kKeyEventNameCount = KEY_EVENT_ID_NAMED_LAST - KEY_EVENT_ID_BASE + 1;

// Entry n names event KEY_EVENT_ID_BASE + n; numbers the simulator leaves unused hold
// "--Not Used--".
extern const char* const keyEventNameTable[kKeyEventNameCount];
