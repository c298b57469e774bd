// Host side: the simulator end of SimConnect. The host installs one backend; every
// SimConnect call of a module is handed to it. Panel thread only.
#pragma once

#include "platform/simconnect/simconnect.h"

namespace zel::simconnect {

// How a key of the keyboard maps to a client's events.
struct InputMapping {
    SIMCONNECT_CLIENT_EVENT_ID downEvent;
    DWORD downValue;
    SIMCONNECT_CLIENT_EVENT_ID upEvent;
    DWORD upValue;
    bool maskable;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual HRESULT Open(HANDLE* handle, LPCSTR name) = 0;
    virtual HRESULT Close(HANDLE handle) = 0;
    virtual HRESULT CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) = 0;

    virtual HRESULT SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                           LPCSTR systemEventName) = 0;
    virtual HRESULT RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                                       LPCSTR state) = 0;
    virtual HRESULT MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                             LPCSTR simEventName) = 0;
    virtual HRESULT AddClientEventToNotificationGroup(HANDLE handle,
                                                      SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                      SIMCONNECT_CLIENT_EVENT_ID event,
                                                      bool maskable) = 0;
    virtual HRESULT SetNotificationGroupPriority(HANDLE handle,
                                                 SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                 DWORD priority) = 0;
    virtual HRESULT MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                               LPCSTR inputDefinition,
                                               const InputMapping& mapping) = 0;
    virtual HRESULT SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                       DWORD state) = 0;
    virtual HRESULT SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                          DWORD priority) = 0;
};

// Null: every call fails with E_FAIL, as when the simulator has no SimConnect.
void SetBackend(Backend* backend);
// The backend the library's calls reach.
Backend* CurrentBackend();

}  // namespace zel::simconnect
