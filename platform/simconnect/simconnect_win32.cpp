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

}  // namespace

extern "C" {

HRESULT SimConnect_Open(HANDLE* handle, LPCSTR name, HWND window, DWORD userEventWin32,
                        HANDLE eventHandle, DWORD configIndex) {
    using Fn = HRESULT(__stdcall*)(HANDLE*, LPCSTR, HWND, DWORD, HANDLE, DWORD);
    static Fn fn = Bind<Fn>("SimConnect_Open");
    if (fn == nullptr) {
        if (handle != nullptr) *handle = nullptr;
        return E_FAIL;
    }
    return fn(handle, name, window, userEventWin32, eventHandle, configIndex);
}

HRESULT SimConnect_Close(HANDLE handle) {
    using Fn = HRESULT(__stdcall*)(HANDLE);
    static Fn fn = Bind<Fn>("SimConnect_Close");
    return fn ? fn(handle) : E_FAIL;
}

HRESULT SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) {
    using Fn = HRESULT(__stdcall*)(HANDLE, DispatchProc, void*);
    static Fn fn = Bind<Fn>("SimConnect_CallDispatch");
    return fn ? fn(handle, dispatch, context) : E_FAIL;
}
}
