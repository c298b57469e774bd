// Linux, host side: the simulator end of SimConnect. The host installs one backend; every
// SimConnect call of a module is handed to it. Panel thread only.
#pragma once

#include "platform/simconnect/simconnect.h"

namespace zel::simconnect {

class Backend {
public:
    virtual ~Backend() = default;
    virtual HRESULT Open(HANDLE* handle, LPCSTR name) = 0;
    virtual HRESULT Close(HANDLE handle) = 0;
    virtual HRESULT CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) = 0;
};

// Null: every call fails with E_FAIL, as when the simulator has no SimConnect.
void SetBackend(Backend* backend);

}  // namespace zel::simconnect
