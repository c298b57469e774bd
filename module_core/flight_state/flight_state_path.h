// Where the flight-state companion file of a flight file lies. Pure function; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The flight path with its extension replaced by ".qx40": "D:\Flights\Hover test.FLT" gives
// "D:\Flights\Hover test.qx40". The extension is the first ".flt" in the file name, else the
// first ".FLT", ".fxml", ".FXML"; folders are not searched. Nothing when the name has none.
std::optional<std::string> FlightStateFilePath(std::string_view flightPath);
