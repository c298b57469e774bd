/*
 * Splits "GAUGE[:PARAM] FILE" arguments into the reference as written, the gauge Host::gauge
 * resolves it to, and the trimmed file name. It also creates the folders a file will be written
 * into.
 */
#include "host/script_gauge_file.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "host/script.h"

namespace host {

GaugeFile ParseGaugeFile(Host& host, const std::string& command, const std::string& args) {
    const auto space = args.find_first_of(" \t");
    if (space == std::string::npos) throw std::runtime_error(command + " needs a gauge and a file");
    const std::string gaugeRef = args.substr(0, space);
    const auto colon = gaugeRef.find(':');
    const std::optional<std::string> parameter =
        colon == std::string::npos ? std::nullopt : std::optional(gaugeRef.substr(colon + 1));
    GaugeInstance& gauge = host.gauge(gaugeRef.substr(0, colon), parameter);
    return {gaugeRef, &gauge, Trim(args.substr(space))};
}

void MakeParentFolder(const std::string& file) {
    const std::filesystem::path path(file);
    // A bare file name has no parent, so nothing is created.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
}

}  // namespace host
