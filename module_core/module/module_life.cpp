// The cockpit module's init and deinit, which the simulator calls once each on its panel thread.
#include "module_core/module/module_life.h"

#include "module_core/bezel/bezel_key_handler.h"
#include "module_core/module/elapsed_time_lookup.h"
#include "module_core/module/module_state.h"
#include "module_core/values/panels.h"
#include "module_core/simconnect/simconnect_dispatch.h"
#include "module_core/systems/systems_clock.h"

HANDLE simConnectHandle = nullptr;
HRESULT lastSimConnectResult = S_OK;

// The bezel key handler is registered before SimConnect opens; the dispatch procedure is attached
// only when the open succeeded, while the time lookup and systems clock start either way.
void FSAPI DisplayModuleInit() {
    Panels()->register_key_event_handler(BezelKeyHandler, nullptr);
    lastSimConnectResult = SimConnect_Open(&simConnectHandle, "D2DGauge", nullptr, 0, nullptr, 0);
    if (lastSimConnectResult == S_OK) {
        lastSimConnectResult =
            SimConnect_CallDispatch(simConnectHandle, SimConnectDispatch, nullptr);
    }
    LookUpElapsedSimTime();
    StartSystemsClock();
}

void FSAPI DisplayModuleDeinit() {
    // The handler is removed with the same null context it was registered with.
    Panels()->unregister_key_event_handler(BezelKeyHandler, nullptr);
    lastSimConnectResult = SimConnect_Close(simConnectHandle);
}
