// The steps of the systems gauge, each acting on the value cache as last refreshed.
// Panel thread only.
#pragma once

// Pre-update: spins the proprotor up or down, turns it and helps the engines start.
void RunRotorSpin(double now);

// Pre-draw, in this order.
void RunFoldSequence(double now);  // blades and wing while the rotor is locked
void ParkRotorOnGround();
void SelectFuelTanks();
void RunAuxiliaryPowerUnit();
void CutOffOverspeedEngines();
void RelayPanelEvent();
