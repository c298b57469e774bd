// Linux: the script command of the drawing-call record.
#include <fstream>
#include <stdexcept>

#include "host/frame_record.h"
#include "host/script.h"
#include "host/script_gauge_file.h"

namespace host {
namespace {

// "record GAUGE[:PARAM] FILE": the drawing calls of the gauge's next frame as text, one call a
// line. The frame's picture is the gauge's last picture afterwards.
void WriteRecord(Host& host, const std::string& args, std::ostream&) {
    const GaugeFile target = ParseGaugeFile(host, "record", args);
    const auto calls = RecordNextFrame(host, *target.gauge);
    if (!calls) throw std::runtime_error(target.gaugeRef + " drew no frame");
    MakeParentFolder(target.file);
    std::ofstream out(target.file, std::ios::binary);
    out << zel::gdiplus::Describe(*calls);
    if (!out.flush()) throw std::runtime_error("cannot write " + target.file);
}

}  // namespace

void AddRecordCommands(ScriptCommands& commands) {
    commands.Add("record", WriteRecord);
}

}  // namespace host
