/*
 * Sets up the client's keyboard capture each time SimConnect opens. Every one of the 58 named
 * inputs is mapped to a press event 1000 + index and a release event 1100 + index. Tab gets a
 * notification group and input group of its own, and the scratchpad keys share a second pair, so
 * the dispatch can tell them apart by group. All groups run at the highest maskable priority. The
 * all-lights toggle is captured the same way so the simulator never acts on it.
 */
#include "module_core/scratchpad/cdu_scratchpad.h"
#include "module_core/simconnect/simconnect_client.h"

namespace {

constexpr DWORD kCapturePriority = SIMCONNECT_GROUP_PRIORITY_HIGHEST_MASKABLE;

bool IsTab(std::size_t key) {
    return key == static_cast<std::size_t>(kTabKeyIndex);
}

// Every key's press and release become private events of the client, masked from the simulator.
void MapKeyEvents(HANDLE client) {
    for (std::size_t key = 0; key < kKeyboardInputCount; ++key) {
        // The separate group lets the dispatch recognise Tab's events without checking event
        // numbers.
        const DWORD group = IsTab(key) ? NOTIFY_GROUP_TAB : NOTIFY_GROUP_CDU_KEYS;
        for (const DWORD base : {EVENT_KEY_DOWN_BASE, EVENT_KEY_UP_BASE}) {
            // Key 5 yields event 1005 for its press and 1105 for its release.
            const DWORD event = base + static_cast<DWORD>(key);
            SimConnect_MapClientEventToSimEvent(client, event, "");
            SimConnect_AddClientEventToNotificationGroup(client, group, event, TRUE);
        }
    }
    SimConnect_SetNotificationGroupPriority(client, NOTIFY_GROUP_TAB, kCapturePriority);
    SimConnect_SetNotificationGroupPriority(client, NOTIFY_GROUP_CDU_KEYS, kCapturePriority);
}

// Tab alone in its input group, always on; the scratchpad keys in a group that Tab switches.
void MapKeyboardInput(HANDLE client) {
    for (std::size_t key = 0; key < kKeyboardInputCount; ++key) {
        const DWORD group = IsTab(key) ? INPUT_GROUP_TAB : INPUT_GROUP_CDU_KEYS;
        const DWORD index = static_cast<DWORD>(key);
        // keyboardInputNames shares the key index, so "A" at index 14 is bound to events 1014 and
        // 1114; both zeros are the event parameters.
        SimConnect_MapInputEventToClientEvent(client, group, keyboardInputNames[key],
                                              EVENT_KEY_DOWN_BASE + index, 0,
                                              EVENT_KEY_UP_BASE + index, 0, TRUE);
    }
    SimConnect_SetInputGroupState(client, INPUT_GROUP_TAB, SIMCONNECT_STATE_ON);
    // The scratchpad keys start off, so typing reaches the simulator until Tab is pressed.
    SimConnect_SetInputGroupState(client, INPUT_GROUP_CDU_KEYS, SIMCONNECT_STATE_OFF);
    SimConnect_SetInputGroupPriority(client, INPUT_GROUP_TAB, kCapturePriority);
    SimConnect_SetInputGroupPriority(client, INPUT_GROUP_CDU_KEYS, kCapturePriority);
}

void SwallowAllLightsToggle(HANDLE client) {
    SimConnect_MapClientEventToSimEvent(client, EVENT_ALL_LIGHTS_TOGGLE, "ALL_LIGHTS_TOGGLE");
    // Maskable, so the toggle stops at this client and the dispatch drops it in its default
    // branch.
    SimConnect_AddClientEventToNotificationGroup(client, NOTIFY_GROUP_LIGHTS,
                                                 EVENT_ALL_LIGHTS_TOGGLE, TRUE);
    SimConnect_SetNotificationGroupPriority(client, NOTIFY_GROUP_LIGHTS, kCapturePriority);
}

}  // namespace

void SetupSimConnectInput(HANDLE client) {
    // The scratchpad is emptied at every open message, ahead of the mapping.
    ClearCduScratchpad();
    MapKeyEvents(client);
    MapKeyboardInput(client);
    SwallowAllLightsToggle(client);
}
