// A display object of the cockpit module drawing on a recording surface of its own, on the
// test's thread: no panel, no render thread. For what no page shows through the panel yet.
#pragma once

#include <memory>
#include <vector>

#include "module_core/display/d2dgauge.h"
#include "platform/gdiplus/control_gdiplus.h"
#include "platform/gdiplus/control_record.h"

namespace testing_support {

class RecordingSurface {
  public:
    RecordingSurface(int width, int height)
        : dc_((zel::gdiplus::InitFonts(), zel::gdiplus::CreateDeviceContext(width, height))) {
        zel::gdiplus::SetRecording(dc_, true);
    }
    ~RecordingSurface() { zel::gdiplus::DeleteDeviceContext(dc_); }
    RecordingSurface(const RecordingSurface&) = delete;
    RecordingSurface& operator=(const RecordingSurface&) = delete;

    HDC dc() const { return dc_; }
    std::vector<zel::gdiplus::RecordedCall> Take() { return zel::gdiplus::TakeRecord(dc_); }

  private:
    HDC dc_;
};

// The surface outlives the display object, whose Graphics draws on it.
template <typename Display>
class DisplayOnSurface : public RecordingSurface {
  public:
    DisplayOnSurface(int width = 512, int height = 512) : RecordingSurface(width, height) {
        display.graphics = std::make_unique<Gdiplus::Graphics>(dc());
        display.graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        display.graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    }

    Display display;
};

}  // namespace testing_support
