#include "module_core/flight_state/flight_state_file.h"

#include <cstdio>
#include <string>

#include "module_core/flight_state/flight_state_path.h"
#include "module_core/flight_state/flight_state_record.h"
#include "platform/os.h"

namespace {

// Set after each successful write, cleared by the first "FlightLoaded" answer. Panel thread.
bool stateFileSaved = false;
// Set by the first "FlightLoaded" answer, never cleared. Panel thread.
bool stateFileLoadDone = false;

constexpr std::string_view kUnsavedFlights[] = {"Program generated temporary flight",
                                                "Previous Flight"};
// The temporary file of a write, in the companion's own folder so that the move stays within one
// file system. Its name is no longer than the shortest companion name (".qx40"), so its path is
// never longer than the companion's and fits wherever that fits.
constexpr std::string_view kTemporaryName = "~qx40";
constexpr std::string_view kFolderSeparators = "\\/";

bool IsUnsavedFlight(std::string_view flightPath) {
    for (const std::string_view name : kUnsavedFlights) {
        if (flightPath.find(name) != std::string_view::npos) return true;
    }
    return false;
}

std::string TemporaryPathBeside(const std::string& path) {
    const std::size_t separator = path.find_last_of(kFolderSeparators);
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return path.substr(0, nameStart).append(kTemporaryName);
}

// Writes the bytes to a temporary file beside `path` and moves it into place, so that `path`
// holds either its old contents or all the new bytes.
bool ReplaceFile(const std::string& path, const unsigned char* bytes, std::size_t size) {
    const std::string temporary = TemporaryPathBeside(path);
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes, 1, size, file) == size;
    written = std::fclose(file) == 0 && written;
    written =
        written && MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    if (!written) std::remove(temporary.c_str());
    return written;
}

void RestoreFromFile(std::string_view flightPath) {
    const auto path = FlightStateFilePath(flightPath);
    if (!path) return;
    std::FILE* file = std::fopen(path->c_str(), "rb");
    if (file == nullptr) return;
    RestoreFlightState(file);
    std::fclose(file);
}

}  // namespace

void WriteFlightStateFile(std::string_view flightPath) {
    if (IsUnsavedFlight(flightPath)) return;
    const auto path = FlightStateFilePath(flightPath);
    if (!path) return;
    const auto record = EncodeFlightState();
    if (ReplaceFile(*path, record.data(), record.size())) stateFileSaved = true;
}

void ReadFlightStateFile(std::string_view flightPath) {
    if (stateFileLoadDone) return;
    if (!stateFileSaved) RestoreFromFile(flightPath);
    stateFileSaved = false;
    stateFileLoadDone = true;
}
