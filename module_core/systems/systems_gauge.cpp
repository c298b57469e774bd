/*
 * Routes the panel services of the systems gauge to its steps: each pre-update spins the rotor,
 * and each pre-draw runs the fold, parking, fuel, APU, overspeed and relay steps in that order.
 * Every other service does nothing.
 */
#include "module_core/systems/systems_gauge.h"

#include "module_core/systems/systems_clock.h"
#include "module_core/systems/systems_steps.h"
#include "platform/panel/service_codes.h"

void FSAPI SystemsGaugeCallback(GAUGEHDR*, SINT32 service, UINT32) {
    switch (service) {
        case PANEL_SERVICE_PRE_UPDATE:
            RunRotorSpin(SystemsNow());
            return;
        case PANEL_SERVICE_PRE_DRAW:
            RunFoldSequence(SystemsNow());
            ParkRotorOnGround();
            SelectFuelTanks();
            RunAuxiliaryPowerUnit();
            CutOffOverspeedEngines();
            RelayPanelEvent();
            return;
        default:
            return;
    }
}
