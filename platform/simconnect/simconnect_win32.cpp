// Windows: every SimConnect call is bound on first use to "SimConnect.dll". The simulator
// installs it as a side-by-side assembly, so the library is looked for as a client of that
// assembly finds it: through an activation context made from one of the module's manifests, the
// newest version first; then on the plain search path (a library beside the simulator). When
// none loads, every call fails with E_FAIL, so the module runs without its SimConnect client.
// Bound on the panel thread, on the first call.
#include "platform/simconnect/assembly_manifests.h"
#include "platform/simconnect/simconnect.h"

namespace {

// Tried in this order, and the first that loads wins, so when several versions are installed the
// newest is used.
constexpr WORD kManifestsNewestFirst[] = {SIMCONNECT_MANIFEST_SP2, SIMCONNECT_MANIFEST_SP1,
                                          SIMCONNECT_MANIFEST_RTM};

// Asks which module contains this function's own address, which gives the module this code is
// linked into rather than the program that loaded it. The reference count is left unchanged, so
// the handle needs no FreeLibrary. Null when the call fails.
HMODULE OwnModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&OwnModule), &module);
    return module;
}

// The library as the assembly version of the manifest resource gives it; null when that
// version is not installed.
HMODULE LoadFromAssembly(HMODULE self, const char* selfPath, WORD manifest) {
    // The context is built from the manifest resource `manifest` inside `self`; `selfPath` names
    // the same file.
    ACTCTXA request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    request.lpSource = selfPath;
    request.lpResourceName = MAKEINTRESOURCEA(manifest);
    request.hModule = self;
    HANDLE context = CreateActCtxA(&request);
    // A manifest whose assembly version is not installed fails here, and the caller moves on to
    // the next one.
    if (context == INVALID_HANDLE_VALUE) return nullptr;
    HMODULE library = nullptr;
    ULONG_PTR cookie = 0;
    if (ActivateActCtx(context, &cookie)) {
        // Loaded while the context is active, so the name resolves through the assembly the
        // manifest names.
        library = LoadLibraryA("SimConnect.dll");
        // Deactivated at once, so later library loads on this thread are not steered by the
        // manifest.
        DeactivateActCtx(0, cookie);
    }
    ReleaseActCtx(context);
    return library;
}

HMODULE FindLibrary() {
    const HMODULE self = OwnModule();
    char selfPath[MAX_PATH] = {};
    // Without its own handle or path no activation context can be made, so the assembly attempts
    // are skipped and only the plain search remains.
    if (self != nullptr && GetModuleFileNameA(self, selfPath, MAX_PATH) > 0) {
        for (WORD manifest : kManifestsNewestFirst) {
            if (HMODULE library = LoadFromAssembly(self, selfPath, manifest)) return library;
        }
    }
    // Reached when no manifest version loads; null when the library is not on the search path
    // either.
    return LoadLibraryA("SimConnect.dll");
}

HMODULE Library() {
    // Searched once, on the first call. A null result is kept too, so a missing library is not
    // looked for again and every later call fails at once.
    static HMODULE library = FindLibrary();
    return library;
}

template <typename Fn>
Fn Bind(const char* name) {
    HMODULE library = Library();
    // GetProcAddress gives a generic function pointer, which is cast through void* to the caller's
    // type. Null when the library or the export is missing.
    return library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                   : nullptr;
}

// Calls the library's export `Name` with the arguments as given; E_FAIL when it is not there.
template <const char* Name, typename... Args>
HRESULT Forward(Args... args) {
    using Fn = HRESULT(WINAPI*)(Args...);
    // One static per instantiation, that is per export name and argument list, so each export is
    // looked up once; a missing export stays null and each later call returns E_FAIL.
    static const Fn fn = Bind<Fn>(Name);
    return fn ? fn(args...) : E_FAIL;
}

// Named arrays rather than string literals, since a string literal cannot be a template argument.
// Each must match the library's export name exactly.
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
    // Cleared first, so a call that fails with E_FAIL because the library or export is missing
    // still leaves the handle null.
    if (handle != nullptr) *handle = nullptr;
    // Forward deduces the export's signature from these argument types, so each argument must keep
    // the exact type the declaration gives.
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
    // The BOOL goes to the library as given, without conversion.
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
