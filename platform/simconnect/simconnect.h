// The SimConnect calls the cockpit module makes, declared from their documented behaviour.
// Linux: answered by the panel host. Windows: bound at run time to "SimConnect.dll", whose
// functions take their arguments as every Windows API does (WINAPI).
#pragma once

#include "platform/os.h"

using SIMCONNECT_CLIENT_EVENT_ID = DWORD;
using SIMCONNECT_NOTIFICATION_GROUP_ID = DWORD;
using SIMCONNECT_INPUT_GROUP_ID = DWORD;
using SIMCONNECT_DATA_REQUEST_ID = DWORD;

// Kinds of message, in the header's dwID.
constexpr DWORD SIMCONNECT_RECV_ID_EXCEPTION = 1;
constexpr DWORD SIMCONNECT_RECV_ID_OPEN = 2;
constexpr DWORD SIMCONNECT_RECV_ID_EVENT = 4;
constexpr DWORD SIMCONNECT_RECV_ID_EVENT_FILENAME = 6;
constexpr DWORD SIMCONNECT_RECV_ID_SYSTEM_STATE = 15;

// Group of an event that reaches the client outside any notification group (system events).
constexpr DWORD SIMCONNECT_UNKNOWN_GROUP = 0xFFFFFFFF;

// Priorities of notification and input groups: a smaller number is served first. Groups from
// the highest maskable priority down to the simulator's own may mask their events.
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_HIGHEST_MASKABLE = 10000000;
constexpr DWORD SIMCONNECT_GROUP_PRIORITY_DEFAULT = 2000000000;

constexpr DWORD SIMCONNECT_STATE_OFF = 0;
constexpr DWORD SIMCONNECT_STATE_ON = 1;

// Header of every message SimConnect hands the dispatch procedure.
struct SIMCONNECT_RECV {
    DWORD dwSize;
    DWORD dwVersion;
    DWORD dwID;
};

// A client event: a system event, or an event of one of the client's notification groups.
struct SIMCONNECT_RECV_EVENT : SIMCONNECT_RECV {
    DWORD uGroupID;
    DWORD uEventID;
    DWORD dwData;
};

// A system event that names a file, such as "FlightSaved".
struct SIMCONNECT_RECV_EVENT_FILENAME : SIMCONNECT_RECV_EVENT {
    char szFileName[MAX_PATH];
    DWORD dwFlags;
};

// The answer to a system-state request.
struct SIMCONNECT_RECV_SYSTEM_STATE : SIMCONNECT_RECV {
    DWORD dwRequestID;
    DWORD dwInteger;
    float fFloat;
    char szString[MAX_PATH];
};

// The sizes SimConnect.dll sends on every build: packed, without padding.
static_assert(sizeof(SIMCONNECT_RECV) == 12);
static_assert(sizeof(SIMCONNECT_RECV_EVENT) == 24);
static_assert(sizeof(SIMCONNECT_RECV_EVENT_FILENAME) == 288);
static_assert(sizeof(SIMCONNECT_RECV_SYSTEM_STATE) == 284);

using DispatchProc = void(CALLBACK*)(SIMCONNECT_RECV* data, DWORD size, void* context);

extern "C" {
HRESULT WINAPI SimConnect_Open(HANDLE* handle, LPCSTR name, HWND window, DWORD userEventWin32,
                               HANDLE eventHandle, DWORD configIndex);
HRESULT WINAPI SimConnect_Close(HANDLE handle);
HRESULT WINAPI SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context);

HRESULT WINAPI SimConnect_SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                 LPCSTR systemEventName);
HRESULT WINAPI SimConnect_RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                                             LPCSTR state);
// An empty name makes a private event of the client.
HRESULT WINAPI SimConnect_MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                   LPCSTR simEventName);
HRESULT WINAPI SimConnect_AddClientEventToNotificationGroup(HANDLE handle,
                                                            SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                            SIMCONNECT_CLIENT_EVENT_ID event,
                                                            BOOL maskable);
HRESULT WINAPI SimConnect_SetNotificationGroupPriority(HANDLE handle,
                                                       SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                       DWORD priority);
HRESULT WINAPI SimConnect_MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                     LPCSTR inputDefinition,
                                                     SIMCONNECT_CLIENT_EVENT_ID downEvent,
                                                     DWORD downValue,
                                                     SIMCONNECT_CLIENT_EVENT_ID upEvent,
                                                     DWORD upValue, BOOL maskable);
HRESULT WINAPI SimConnect_SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                             DWORD state);
HRESULT WINAPI SimConnect_SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                DWORD priority);
}
