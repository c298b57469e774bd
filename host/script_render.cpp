// Script commands of the displays' pictures.
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "host/script.h"
#include "platform/gdiplus/control_image.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// "picture GAUGE[:PARAM] FILE": the last picture the gauge handed over, as a PNG file.
void WritePicture(Host& host, const std::string& args, std::ostream&) {
    const auto space = args.find_first_of(" \t");
    if (space == std::string::npos) throw std::runtime_error("picture needs a gauge and a file");
    const std::string gaugeRef = args.substr(0, space);
    const std::string file = Trim(args.substr(space));
    const auto colon = gaugeRef.find(':');
    const std::optional<std::string> parameter =
        colon == std::string::npos ? std::nullopt : std::optional(gaugeRef.substr(colon + 1));
    GaugeInstance& gauge = host.gauge(gaugeRef.substr(0, colon), parameter);
    if (gauge.pictureCount() == 0) throw std::runtime_error(gaugeRef + " has no picture yet");
    const fs::path path(file);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    if (!zel::gdiplus::WritePng(gauge.picture(), file)) {
        throw std::runtime_error("cannot write " + file);
    }
}

}  // namespace

void AddRenderCommands(ScriptCommands& commands) {
    commands.Add("picture", WritePicture);
}

}  // namespace host
