// The host's SimConnect library: every call goes to the backend the host installed, and fails
// with E_FAIL while there is none. Linux: the library zel_simconnect. Windows: "SimConnect.dll",
// which finds the backend in the host program that loaded it.
#include "platform/simconnect/control_simconnect.h"

using zel::simconnect::CurrentBackend;

extern "C" {

// Clears the caller's handle first, so a failed open, including the E_FAIL given with no backend,
// leaves it null rather than stale. The window, user event, event handle and configuration index
// are dropped: the backend sees only the handle and the name.
HRESULT WINAPI SimConnect_Open(HANDLE* handle, LPCSTR name, HWND, DWORD, HANDLE, DWORD) {
    // Each call looks the backend up anew, so a backend installed or removed with SetBackend takes
    // effect from the next call on.
    zel::simconnect::Backend* const backend = CurrentBackend();
    if (handle != nullptr) *handle = nullptr;
    return backend ? backend->Open(handle, name) : E_FAIL;
}

HRESULT WINAPI SimConnect_Close(HANDLE handle) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    return backend ? backend->Close(handle) : E_FAIL;
}

// The dispatch procedure and context go to the backend untouched; whether and when the procedure
// is called is the backend's to decide.
HRESULT WINAPI SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    return backend ? backend->CallDispatch(handle, dispatch, context) : E_FAIL;
}

HRESULT WINAPI SimConnect_SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                 LPCSTR systemEventName) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    return backend ? backend->SubscribeToSystemEvent(handle, event, systemEventName) : E_FAIL;
}

HRESULT WINAPI SimConnect_RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                                             LPCSTR state) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    return backend ? backend->RequestSystemState(handle, request, state) : E_FAIL;
}

HRESULT WINAPI SimConnect_MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                   LPCSTR simEventName) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    return backend ? backend->MapClientEventToSimEvent(handle, event, simEventName) : E_FAIL;
}

HRESULT WINAPI SimConnect_AddClientEventToNotificationGroup(HANDLE handle,
                                                            SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                            SIMCONNECT_CLIENT_EVENT_ID event,
                                                            BOOL maskable) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    // Any non-zero BOOL becomes true, so a caller passing 2 or -1 gets a maskable event just as
    // with TRUE.
    return backend
               ? backend->AddClientEventToNotificationGroup(handle, group, event, maskable != FALSE)
               : E_FAIL;
}

HRESULT WINAPI SimConnect_SetNotificationGroupPriority(HANDLE handle,
                                                       SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                       DWORD priority) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    return backend ? backend->SetNotificationGroupPriority(handle, group, priority) : E_FAIL;
}

HRESULT WINAPI SimConnect_MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                     LPCSTR inputDefinition,
                                                     SIMCONNECT_CLIENT_EVENT_ID downEvent,
                                                     DWORD downValue,
                                                     SIMCONNECT_CLIENT_EVENT_ID upEvent,
                                                     DWORD upValue, BOOL maskable) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    // The four event fields and the maskable flag travel to the backend as one InputMapping, with
    // maskable following the same rule as above. The struct is built even when there is no
    // backend, and is then simply discarded.
    const zel::simconnect::InputMapping mapping{downEvent, downValue, upEvent, upValue,
                                                maskable != FALSE};
    return backend ? backend->MapInputEventToClientEvent(handle, group, inputDefinition, mapping)
                   : E_FAIL;
}

HRESULT WINAPI SimConnect_SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                             DWORD state) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    // The state is passed as given; SIMCONNECT_STATE_OFF and SIMCONNECT_STATE_ON are the values
    // declared for it.
    return backend ? backend->SetInputGroupState(handle, group, state) : E_FAIL;
}

HRESULT WINAPI SimConnect_SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                DWORD priority) {
    zel::simconnect::Backend* const backend = CurrentBackend();
    // Passed through unchanged; as with notification groups, a smaller number is served first.
    return backend ? backend->SetInputGroupPriority(handle, group, priority) : E_FAIL;
}
}
