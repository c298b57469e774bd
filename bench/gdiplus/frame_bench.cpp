// Milliseconds per reference frame (512 x 512: 50 texts, 200 lines, 20 arcs, 5 clip regions,
// 10 rotations): one display drawing alone, and four displays drawing at once, each on its own
// thread and surface (the time of one frame of one display while the four draw).
#include <benchmark/benchmark.h>

#include "bench/support/display_rounds.h"
#include "tests/gdiplus/drawing_kit.h"
#include "tests/gdiplus/reference_frame.h"

namespace zel::gdiplus::testing {
namespace {

constexpr int kDisplays = 4;

// A display drawing reference frames on its own surface.
class ReferenceDisplay {
  public:
    explicit ReferenceDisplay(int /*index*/) : kit_(kReferenceSize, kReferenceSize) {}
    void Frame() { DrawReferenceFrame(kit_.graphics(), resources_, frame_++); }

  private:
    DrawingKit kit_;
    ReferenceResources resources_;
    int frame_ = 0;
};

void OneDisplay(benchmark::State& state) {
    ReferenceDisplay display(0);
    for (auto _ : state) display.Frame();
}

void FourDisplaysAtOnce(benchmark::State& state) {
    bench_support::DisplayRounds<ReferenceDisplay>(kDisplays).Measure(state);
}

BENCHMARK(OneDisplay)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(FourDisplaysAtOnce)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zel::gdiplus::testing

int main(int argc, char** argv) {
    zel::gdiplus::InitFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
