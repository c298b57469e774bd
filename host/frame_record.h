// The drawing calls of a display's frame, through our GDI+ stand-in's record. Linux only: on
// Windows the system's GDI+ draws and keeps no record. Panel thread only.
#pragma once

#include <optional>
#include <vector>

#include "host/host.h"
#include "platform/gdiplus/control_record.h"

namespace host {

// The drawing calls of the gauge's next whole frame, the one whose picture it hands over last:
// from the next picture handed over on, recording is on until the following one. Nothing when
// the gauge has no surface or handed over no such picture within the time limit. Recording is
// off afterwards.
std::optional<std::vector<zel::gdiplus::RecordedCall>> RecordNextFrame(
    Host& host, GaugeInstance& gauge, double timeoutSeconds = 20.0);

}  // namespace host
