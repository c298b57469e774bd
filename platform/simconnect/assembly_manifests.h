// The manifests, resources of the cockpit module, through which it finds "SimConnect.dll" where
// the simulator installs it: as the side-by-side assembly Microsoft.FlightSimulator.SimConnect.
// Each names one version the simulator installs. Read by the resource compiler too: plain macros.
#pragma once

#define SIMCONNECT_MANIFEST_SP2 201  // 10.0.61259.0: service pack 2 and the expansion
#define SIMCONNECT_MANIFEST_SP1 202  // 10.0.61242.0: service pack 1
#define SIMCONNECT_MANIFEST_RTM 203  // 10.0.60905.0: first release
