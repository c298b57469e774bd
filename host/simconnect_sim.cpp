#include "host/simconnect_sim.h"

namespace host {

SimConnectSim::SimConnectSim() {
    zel::simconnect::SetBackend(this);
}

SimConnectSim::~SimConnectSim() {
    zel::simconnect::SetBackend(nullptr);
}

HRESULT SimConnectSim::Open(HANDLE* handle, LPCSTR name) {
    if (failOpen || handle == nullptr) return E_FAIL;
    *handle = &handleTag_;
    open = true;
    clientName = name ? name : "";
    return S_OK;
}

HRESULT SimConnectSim::Close(HANDLE handle) {
    ++closeCalls;
    if (handle != &handleTag_ || !open) return E_FAIL;
    open = false;
    dispatch = nullptr;
    return S_OK;
}

HRESULT SimConnectSim::CallDispatch(HANDLE handle, DispatchProc procedure, void* context) {
    if (handle != &handleTag_ || !open) return E_FAIL;
    dispatch = procedure;
    dispatchContext = context;
    return S_OK;
}

}  // namespace host
