// The aircraft's title, type and model as the log names them. Panel thread only.
#pragma once

// Copies the simulator's answers into aircraftTitle, aircraftType and aircraftModel, each cut
// to 259 characters; a copy whose code hands back no text keeps what it held.
void ReadAircraftIdentity();
