/*
 * Searches only past the last slash or backslash, tries the extensions in table order, and cuts
 * the path at the first match before appending the state extension.
 */
#include "module_core/flight_state/flight_state_path.h"

namespace {

constexpr std::string_view kFlightExtensions[] = {".flt", ".FLT", ".fxml", ".FXML"};
constexpr std::string_view kStateExtension = ".qx40";

}  // namespace

std::optional<std::string> FlightStateFilePath(std::string_view flightPath) {
    const std::size_t lastSeparator = flightPath.find_last_of("\\/");
    const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    for (const std::string_view extension : kFlightExtensions) {
        // A search, not a suffix test: "Hover.flt.bak" gives "Hover.qx40", since everything from
        // the match on is dropped.
        const std::size_t dot = flightPath.find(extension, nameStart);
        if (dot != std::string_view::npos) {
            return std::string(flightPath.substr(0, dot)).append(kStateExtension);
        }
    }
    return std::nullopt;
}
