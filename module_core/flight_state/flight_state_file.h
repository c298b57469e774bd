// The flight-state companion file beside each saved flight: written at every save, read back at
// the first flight load of the module's life unless a save came first. Panel thread only (the
// SimConnect dispatch).
#pragma once

#include <string_view>

// On "FlightSaved": writes the companion file of the saved flight, whole or not at all. Not for
// the simulator's temporary and previous-flight saves.
void WriteFlightStateFile(std::string_view flightPath);

// On a "FlightLoaded" answer: the first answer of the module's life restores the companion file
// of the loaded flight, unless a save came before it; every later answer does nothing.
void ReadFlightStateFile(std::string_view flightPath);
