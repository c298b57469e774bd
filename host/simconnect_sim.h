// The simulator end of SimConnect that the modules' clients talk to. Panel thread only.
#pragma once

#include <string>

#include "platform/simconnect/control_simconnect.h"

namespace host {

class SimConnectSim : public zel::simconnect::Backend {
  public:
    SimConnectSim();
    ~SimConnectSim() override;

    HRESULT Open(HANDLE* handle, LPCSTR name) override;
    HRESULT Close(HANDLE handle) override;
    HRESULT CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) override;

    // Makes every later open fail, as when SimConnect is not running.
    bool failOpen = false;

    bool open = false;
    std::string clientName;
    int closeCalls = 0;
    DispatchProc dispatch = nullptr;
    void* dispatchContext = nullptr;

  private:
    int handleTag_ = 0;  // the client handle points here
};

}  // namespace host
