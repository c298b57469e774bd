// The drawing calls of one whole frame of a display gauge, taken through the panel host.
#pragma once

#include <chrono>
#include <thread>
#include <vector>

#include "host/host.h"
#include "platform/gdiplus/control_record.h"

namespace testing_support {

// Frames until `gauge` hands over its next picture. Right after that frame the gauge is idle:
// its render thread does not draw until the next frame requests a picture.
inline bool WaitForPicture(host::Host& host, host::GaugeInstance& gauge) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const int count = gauge.pictureCount();
    while (gauge.pictureCount() == count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        host.Frame();
        std::this_thread::yield();
    }
    return true;
}

// The calls of the next frame of `gauge`, drawn after the value cache has taken the simulator's
// state as it is now (the panel needs display 1 for that). Starts the panel when needed.
inline std::vector<zel::gdiplus::RecordedCall> RecordNextFrame(host::Host& host,
                                                               host::GaugeInstance& gauge) {
    if (!host.started()) host.Start();
    if (!host.Settle() || !WaitForPicture(host, gauge)) return {};
    zel::gdiplus::SetRecording(gauge.dc(), true);
    const bool drawn = WaitForPicture(host, gauge);
    auto calls = zel::gdiplus::TakeRecord(gauge.dc());
    zel::gdiplus::SetRecording(gauge.dc(), false);
    return drawn ? calls : std::vector<zel::gdiplus::RecordedCall>{};
}

}  // namespace testing_support
