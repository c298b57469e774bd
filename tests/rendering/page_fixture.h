// A page test's display: a display object of one kind drawing on a recording surface of its own,
// on the test's thread (no panel, no render thread), over a value cache that starts as a fresh
// module's and is reset again when the fixture goes. A frame takes milliseconds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_core/display/d2dgauge.h"
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"
#include "tests/rendering/display_on_surface.h"
#include "tests/support/cache_fields.h"

namespace testing_support {

using RecordedCalls = std::vector<zel::gdiplus::RecordedCall>;

template <typename Display>
class PageFixture : public DisplayOnSurface<Display> {
  public:
    explicit PageFixture(const SurfaceSize& size = kPfdSurface)
        : DisplayOnSurface<Display>(size.width, size.height) {
        ResetValueCache();
    }
    ~PageFixture() { ResetValueCache(); }

    // The displays powered and bright, the display number 1: a frame passes its gates.
    void PowerUp() {
        simValueCache.avionicsBusOn.Set(1);
        simValueCache.masterBattery.Set(1);
        for (CachedFloat* brightness :
             {&simValueCache.pfd1Offnightday, &simValueCache.pfd2Offnightday,
              &simValueCache.pfd3Offnightday, &simValueCache.pfd4Offnightday,
              &simValueCache.cduOffnightday}) {
            brightness->Set(2.0f);
        }
        this->display.displayNumber = 1;
    }

    // One whole frame, as the render thread draws it.
    RecordedCalls Frame() {
        RenderDisplay(this->display);
        return this->Take();
    }

    // One routine alone, e.g. Draw([](DisplayCanvas& d) { DrawBankScale(d, FlightLayout::Pfd); }).
    template <typename Routine>
    RecordedCalls Draw(Routine&& routine) {
        routine(static_cast<DisplayCanvas&>(this->display));
        return this->Take();
    }

    // Whether what was drawn last left the display as every routine must: no clip, no transform,
    // an empty scratchPath. Draws (and takes) one invisible probe call.
    ::testing::AssertionResult LeftClean() {
        DisplayCanvas& d = this->display;
        d.graphics->FillRectangle(d.transparentBrush.get(), 0, 0, 1, 1);
        const RecordedCalls calls = this->Take();
        if (calls.empty()) return ::testing::AssertionFailure() << "the probe was not recorded";
        const auto& probe = calls.back();
        const std::array<float, 6> identity{1, 0, 0, 1, 0, 0};
        if (probe.transform != identity) {
            return ::testing::AssertionFailure() << "a transform is left: " << Describe(probe);
        }
        if (probe.clip != "none") {
            return ::testing::AssertionFailure() << "a clip is left: " << probe.clip;
        }
        if (d.scratchPath->GetPointCount() != 0) {
            return ::testing::AssertionFailure()
                   << "scratchPath holds " << d.scratchPath->GetPointCount() << " points";
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace testing_support
