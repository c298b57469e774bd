/*
 * Records the drawing calls of one whole display frame. The first wait leaves the display idle, so
 * the calls recorded until the second picture is handed over all belong to that frame.
 */
#include "host/frame_record.h"

namespace host {

std::optional<std::vector<zel::gdiplus::RecordedCall>> RecordNextFrame(Host& host,
                                                                       GaugeInstance& gauge,
                                                                       double timeoutSeconds) {
    if (gauge.dc() == nullptr || !host.WaitForPicture(gauge, timeoutSeconds)) return std::nullopt;
    // Drops whatever was recorded before, so the result holds only this frame.
    zel::gdiplus::TakeRecord(gauge.dc());
    zel::gdiplus::SetRecording(gauge.dc(), true);
    const bool drawn = host.WaitForPicture(gauge, timeoutSeconds);
    zel::gdiplus::SetRecording(gauge.dc(), false);
    auto calls = zel::gdiplus::TakeRecord(gauge.dc());
    // Recording is switched off before returning, even after a timeout.
    if (!drawn) return std::nullopt;
    return calls;
}

}  // namespace host
