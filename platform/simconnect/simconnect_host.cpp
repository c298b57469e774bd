#include "platform/simconnect/control_simconnect.h"

namespace zel::simconnect {
namespace {
Backend* backend = nullptr;  // set and used on the panel thread
}

void SetBackend(Backend* newBackend) {
    backend = newBackend;
}

}  // namespace zel::simconnect

using zel::simconnect::backend;

extern "C" {

HRESULT SimConnect_Open(HANDLE* handle, LPCSTR name, HWND, DWORD, HANDLE, DWORD) {
    if (handle != nullptr) *handle = nullptr;
    return backend ? backend->Open(handle, name) : E_FAIL;
}

HRESULT SimConnect_Close(HANDLE handle) {
    return backend ? backend->Close(handle) : E_FAIL;
}

HRESULT SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) {
    return backend ? backend->CallDispatch(handle, dispatch, context) : E_FAIL;
}

HRESULT SimConnect_SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                          LPCSTR systemEventName) {
    return backend ? backend->SubscribeToSystemEvent(handle, event, systemEventName) : E_FAIL;
}

HRESULT SimConnect_RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                                      LPCSTR state) {
    return backend ? backend->RequestSystemState(handle, request, state) : E_FAIL;
}

HRESULT SimConnect_MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                            LPCSTR simEventName) {
    return backend ? backend->MapClientEventToSimEvent(handle, event, simEventName) : E_FAIL;
}

HRESULT SimConnect_AddClientEventToNotificationGroup(HANDLE handle,
                                                     SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                     SIMCONNECT_CLIENT_EVENT_ID event,
                                                     BOOL maskable) {
    return backend
               ? backend->AddClientEventToNotificationGroup(handle, group, event, maskable != FALSE)
               : E_FAIL;
}

HRESULT SimConnect_SetNotificationGroupPriority(HANDLE handle,
                                                SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                DWORD priority) {
    return backend ? backend->SetNotificationGroupPriority(handle, group, priority) : E_FAIL;
}

HRESULT SimConnect_MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                              LPCSTR inputDefinition,
                                              SIMCONNECT_CLIENT_EVENT_ID downEvent, DWORD downValue,
                                              SIMCONNECT_CLIENT_EVENT_ID upEvent, DWORD upValue,
                                              BOOL maskable) {
    const zel::simconnect::InputMapping mapping{downEvent, downValue, upEvent, upValue,
                                                maskable != FALSE};
    return backend ? backend->MapInputEventToClientEvent(handle, group, inputDefinition, mapping)
                   : E_FAIL;
}

HRESULT SimConnect_SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group, DWORD state) {
    return backend ? backend->SetInputGroupState(handle, group, state) : E_FAIL;
}

HRESULT SimConnect_SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                         DWORD priority) {
    return backend ? backend->SetInputGroupPriority(handle, group, priority) : E_FAIL;
}
}
