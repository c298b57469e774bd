// Windows: every SimConnect call is bound on first use to "SimConnect.dll". When the library is
// absent, every call fails with E_FAIL, so the module runs without its SimConnect client.
#include "platform/simconnect/simconnect.h"

namespace {

HMODULE Library() {
    static HMODULE library = LoadLibraryA("SimConnect.dll");
    return library;
}

template <typename Fn>
Fn Bind(const char* name) {
    HMODULE library = Library();
    return library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                   : nullptr;
}

// Calls the library's export `Name` with the arguments as given; E_FAIL when it is not there.
template <const char* Name, typename... Args>
HRESULT Forward(Args... args) {
    using Fn = HRESULT(WINAPI*)(Args...);
    static const Fn fn = Bind<Fn>(Name);
    return fn ? fn(args...) : E_FAIL;
}

constexpr char kOpen[] = "SimConnect_Open";
constexpr char kClose[] = "SimConnect_Close";
constexpr char kCallDispatch[] = "SimConnect_CallDispatch";
constexpr char kSubscribeToSystemEvent[] = "SimConnect_SubscribeToSystemEvent";
constexpr char kRequestSystemState[] = "SimConnect_RequestSystemState";
constexpr char kMapClientEventToSimEvent[] = "SimConnect_MapClientEventToSimEvent";
constexpr char kAddClientEventToNotificationGroup[] =
    "SimConnect_AddClientEventToNotificationGroup";
constexpr char kSetNotificationGroupPriority[] = "SimConnect_SetNotificationGroupPriority";
constexpr char kMapInputEventToClientEvent[] = "SimConnect_MapInputEventToClientEvent";
constexpr char kSetInputGroupState[] = "SimConnect_SetInputGroupState";
constexpr char kSetInputGroupPriority[] = "SimConnect_SetInputGroupPriority";

}  // namespace

extern "C" {

HRESULT WINAPI SimConnect_Open(HANDLE* handle, LPCSTR name, HWND window, DWORD userEventWin32,
                               HANDLE eventHandle, DWORD configIndex) {
    if (handle != nullptr) *handle = nullptr;
    return Forward<kOpen>(handle, name, window, userEventWin32, eventHandle, configIndex);
}

HRESULT WINAPI SimConnect_Close(HANDLE handle) {
    return Forward<kClose>(handle);
}

HRESULT WINAPI SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) {
    return Forward<kCallDispatch>(handle, dispatch, context);
}

HRESULT WINAPI SimConnect_SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                 LPCSTR systemEventName) {
    return Forward<kSubscribeToSystemEvent>(handle, event, systemEventName);
}

HRESULT WINAPI SimConnect_RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                                             LPCSTR state) {
    return Forward<kRequestSystemState>(handle, request, state);
}

HRESULT WINAPI SimConnect_MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                   LPCSTR simEventName) {
    return Forward<kMapClientEventToSimEvent>(handle, event, simEventName);
}

HRESULT WINAPI SimConnect_AddClientEventToNotificationGroup(HANDLE handle,
                                                            SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                            SIMCONNECT_CLIENT_EVENT_ID event,
                                                            BOOL maskable) {
    return Forward<kAddClientEventToNotificationGroup>(handle, group, event, maskable);
}

HRESULT WINAPI SimConnect_SetNotificationGroupPriority(HANDLE handle,
                                                       SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                       DWORD priority) {
    return Forward<kSetNotificationGroupPriority>(handle, group, priority);
}

HRESULT WINAPI SimConnect_MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                     LPCSTR inputDefinition,
                                                     SIMCONNECT_CLIENT_EVENT_ID downEvent,
                                                     DWORD downValue,
                                                     SIMCONNECT_CLIENT_EVENT_ID upEvent,
                                                     DWORD upValue, BOOL maskable) {
    return Forward<kMapInputEventToClientEvent>(handle, group, inputDefinition, downEvent,
                                                downValue, upEvent, upValue, maskable);
}

HRESULT WINAPI SimConnect_SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                             DWORD state) {
    return Forward<kSetInputGroupState>(handle, group, state);
}

HRESULT WINAPI SimConnect_SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                DWORD priority) {
    return Forward<kSetInputGroupPriority>(handle, group, priority);
}
}
