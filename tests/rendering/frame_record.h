// The drawing calls of one whole frame of a display gauge, taken through the panel host.
#pragma once

#include <vector>

#include "host/frame_record.h"

namespace testing_support {

// The calls of the next frame of `gauge`, drawn after the value cache has taken the simulator's
// state as it is now (the panel needs display 1 for that). Starts the panel when needed.
inline std::vector<zel::gdiplus::RecordedCall> RecordNextFrame(host::Host& host,
                                                               host::GaugeInstance& gauge) {
    if (!host.started()) host.Start();
    if (!host.Settle()) return {};
    return host::RecordNextFrame(host, gauge).value_or(std::vector<zel::gdiplus::RecordedCall>{});
}

}  // namespace testing_support
