// Script commands of the displays' pictures and drawing-call records.
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "host/panel_picture.h"
#include "host/script.h"
#include "platform/gdiplus/control_image.h"
#include "platform/gdiplus/control_record.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The arguments "GAUGE[:PARAM] FILE" of a command that writes a file about a gauge.
struct GaugeFile {
    std::string gaugeRef;  // as written, "GAUGE[:PARAM]"
    GaugeInstance* gauge;
    std::string file;
};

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
    const fs::path path(file);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
}

// "picture GAUGE[:PARAM] FILE": the last picture the gauge handed over, as a PNG file.
void WritePicture(Host& host, const std::string& args, std::ostream&) {
    const GaugeFile target = ParseGaugeFile(host, "picture", args);
    if (target.gauge->pictureCount() == 0) {
        throw std::runtime_error(target.gaugeRef + " has no picture yet");
    }
    MakeParentFolder(target.file);
    if (!zel::gdiplus::WritePng(target.gauge->picture(), target.file)) {
        throw std::runtime_error("cannot write " + target.file);
    }
}

// "record GAUGE[:PARAM] FILE": the drawing calls of the gauge's next frame as text, one call a
// line. The frame's picture is the gauge's last picture afterwards.
void WriteRecord(Host& host, const std::string& args, std::ostream&) {
    const GaugeFile target = ParseGaugeFile(host, "record", args);
    const auto calls = host.RecordNextFrame(*target.gauge);
    if (!calls) throw std::runtime_error(target.gaugeRef + " drew no frame");
    MakeParentFolder(target.file);
    std::ofstream out(target.file, std::ios::binary);
    out << zel::gdiplus::Describe(*calls);
    if (!out.flush()) throw std::runtime_error("cannot write " + target.file);
}

// "panel FILE": every gauge's last picture at its place and size in the panel, as a PNG file.
void WritePanelPicture(Host& host, const std::string& args, std::ostream&) {
    const std::string file = Trim(args);
    if (file.empty()) throw std::runtime_error("panel needs a file");
    const zel::gdiplus::Image panel = PanelPicture(host);
    if (panel.argb.empty()) throw std::runtime_error("no gauge has a picture yet");
    MakeParentFolder(file);
    if (!zel::gdiplus::WritePng(panel, file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void AddRenderCommands(ScriptCommands& commands) {
    commands.Add("picture", WritePicture);
    commands.Add("record", WriteRecord);
    commands.Add("panel", WritePanelPicture);
}

}  // namespace host
