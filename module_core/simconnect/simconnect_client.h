// The identifiers the cockpit module's SimConnect client defines, and the set-up of its keyboard
// capture. Panel thread only.
#pragma once

#include "platform/simconnect/simconnect.h"

enum ClientEventId : SIMCONNECT_CLIENT_EVENT_ID {
    EVENT_SIM_START = 0,
    EVENT_FLIGHT_SAVED = 1,
    EVENT_ALL_LIGHTS_TOGGLE = 2,
    EVENT_KEY_DOWN_BASE = 1000,  // + key index: the key pressed
    EVENT_KEY_UP_BASE = 1100,    // + key index: the key released
};

enum NotificationGroupId : SIMCONNECT_NOTIFICATION_GROUP_ID {
    NOTIFY_GROUP_TAB = 0,
    NOTIFY_GROUP_CDU_KEYS = 1,
    NOTIFY_GROUP_LIGHTS = 2,
};

enum InputGroupId : SIMCONNECT_INPUT_GROUP_ID {
    INPUT_GROUP_TAB = 0,
    INPUT_GROUP_CDU_KEYS = 1,
};

enum RequestId : SIMCONNECT_DATA_REQUEST_ID {
    REQUEST_FLIGHT_LOADED = 1,
};

// On the open message: empties the scratchpad, captures the Tab key, maps the scratchpad keys
// (captured only while their input group is on) and swallows the simulator's all-lights toggle.
void SetupSimConnectInput(HANDLE client);
