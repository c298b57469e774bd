// Milliseconds per frame of the PFD and FLIR pages, drawn whole (frame, gates and page) on a
// 512 x 512 surface in an approach's values: one display alone, and four displays drawing the
// PFD, FLIR, PFD and FLIR pages (or the PFD page on all four) at once, each on its own thread
// and surface (the time of one frame of one display while the four draw).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "bench/support/display_rounds.h"
#include "module_core/values/value_cache.h"
#include "platform/gdiplus/control_gdiplus.h"
#include "rendering/frame/page.h"
#include "tests/rendering/display_on_surface.h"
#include "tests/rendering/flight_values.h"

namespace {

const bool kFontsReady = (zel::gdiplus::InitFonts(), true);

// A multi-function display numbered 1, not recording, showing `page`.
class PageDisplay {
  public:
    explicit PageDisplay(std::int16_t page) {
        zel::gdiplus::SetRecording(pfd_.dc(), false);
        pfd_.display.displayNumber = 1;
        pfd_.display.screenMode = page;
    }
    void Frame() { RenderDisplay(pfd_.display); }

  private:
    testing_support::DisplayOnSurface<Pfd> pfd_;
};

void OneDisplay(benchmark::State& state, std::int16_t page) {
    testing_support::SetApproachValues();
    PageDisplay display(page);
    for (auto _ : state) display.Frame();
}
BENCHMARK_CAPTURE(OneDisplay, PfdPage, std::int16_t{PFD_PAGE_PFD})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(OneDisplay, FlirPage, std::int16_t{PFD_PAGE_FLIR})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

constexpr std::array<std::int16_t, 4> kPages = {PFD_PAGE_PFD, PFD_PAGE_FLIR, PFD_PAGE_PFD,
                                                PFD_PAGE_FLIR};

// The display of the four that draws page kPages[index].
class OneOfFour : public PageDisplay {
  public:
    explicit OneOfFour(int index) : PageDisplay(kPages[static_cast<std::size_t>(index)]) {}
};

void FourDisplaysAtOnce(benchmark::State& state) {
    testing_support::SetApproachValues();
    bench_support::DisplayRounds<OneOfFour>(static_cast<int>(kPages.size())).Measure(state);
}
BENCHMARK(FourDisplaysAtOnce)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Four displays all on the PFD page.
class PfdOfFour : public PageDisplay {
  public:
    explicit PfdOfFour(int /*index*/) : PageDisplay(PFD_PAGE_PFD) {}
};

void FourPfdDisplaysAtOnce(benchmark::State& state) {
    testing_support::SetApproachValues();
    bench_support::DisplayRounds<PfdOfFour>(static_cast<int>(kPages.size())).Measure(state);
}
BENCHMARK(FourPfdDisplaysAtOnce)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
