#include "platform/simconnect/control_simconnect.h"

namespace zel::simconnect {
namespace {
Backend* backend = nullptr;  // set and used on the panel thread
}

void SetBackend(Backend* newBackend) { backend = newBackend; }

}  // namespace zel::simconnect

using zel::simconnect::backend;

extern "C" {

HRESULT SimConnect_Open(HANDLE* handle, LPCSTR name, HWND, DWORD, HANDLE, DWORD) {
    if (handle != nullptr) *handle = nullptr;
    return backend ? backend->Open(handle, name) : E_FAIL;
}

HRESULT SimConnect_Close(HANDLE handle) { return backend ? backend->Close(handle) : E_FAIL; }

HRESULT SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) {
    return backend ? backend->CallDispatch(handle, dispatch, context) : E_FAIL;
}
}
