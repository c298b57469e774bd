// Milliseconds per reference frame (512 x 512: 50 texts, 200 lines, 20 arcs, 5 clip regions,
// 10 rotations): one display drawing alone, and four displays drawing at once, each on its own
// thread and surface (the time of one frame of one display while the four draw).
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "tests/gdiplus/drawing_kit.h"
#include "tests/gdiplus/reference_frame.h"

namespace zel::gdiplus::testing {
namespace {

constexpr int kDisplays = 4;
constexpr int kFramesPerRound = 10;

void OneDisplay(benchmark::State& state) {
    DrawingKit kit(kReferenceSize, kReferenceSize);
    ReferenceResources resources;
    int frame = 0;
    for (auto _ : state) DrawReferenceFrame(kit.graphics(), resources, frame++);
}

// Four render threads that each draw kFramesPerRound frames per round, all rounds together.
class Displays {
  public:
    Displays() {
        for (int d = 0; d < kDisplays; ++d) workers_.emplace_back([this] { Run(); });
    }
    ~Displays() {
        stop_ = true;
        start_.arrive_and_wait();
        for (std::thread& worker : workers_) worker.join();
    }
    void Round() {
        start_.arrive_and_wait();
        done_.arrive_and_wait();
    }

  private:
    void Run() {
        DrawingKit kit(kReferenceSize, kReferenceSize);
        ReferenceResources resources;
        int frame = 0;
        for (;;) {
            start_.arrive_and_wait();
            if (stop_) return;
            for (int f = 0; f < kFramesPerRound; ++f) {
                DrawReferenceFrame(kit.graphics(), resources, frame++);
            }
            done_.arrive_and_wait();
        }
    }

    std::barrier<> start_{kDisplays + 1};
    std::barrier<> done_{kDisplays + 1};
    std::atomic<bool> stop_{false};  // written by the benchmark thread, read by the workers
    std::vector<std::thread> workers_;
};

void FourDisplaysAtOnce(benchmark::State& state) {
    Displays displays;
    displays.Round();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        displays.Round();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count() / kFramesPerRound);
    }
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
