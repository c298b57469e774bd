// Script commands of the displays' pictures.
#include <stdexcept>

#include "host/panel_picture.h"
#include "host/script.h"
#include "host/script_gauge_file.h"
#include "host/surfaces.h"

namespace host {
namespace {

// "picture GAUGE[:PARAM] FILE": the last picture the gauge handed over, as a PNG file.
void WritePicture(Host& host, const std::string& args, std::ostream&) {
    const GaugeFile target = ParseGaugeFile(host, "picture", args);
    if (target.gauge->pictureCount() == 0) {
        throw std::runtime_error(target.gaugeRef + " has no picture yet");
    }
    MakeParentFolder(target.file);
    if (!WritePng(target.gauge->picture(), target.file)) {
        throw std::runtime_error("cannot write " + target.file);
    }
}

// "panel FILE": every gauge's last picture at its place and size in the panel, as a PNG file.
void WritePanelPicture(Host& host, const std::string& args, std::ostream&) {
    const std::string file = Trim(args);
    if (file.empty()) throw std::runtime_error("panel needs a file");
    const zel::gdiplus::Image panel = PanelPicture(host);
    if (panel.argb.empty()) throw std::runtime_error("no gauge has a picture yet");
    MakeParentFolder(file);
    if (!WritePng(panel, file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace

void AddRenderCommands(ScriptCommands& commands) {
    commands.Add("picture", WritePicture);
    commands.Add("panel", WritePanelPicture);
}

}  // namespace host
