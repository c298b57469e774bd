// Key events per second through the trace module's handler with logging on, beside a bare loop
// of the same formatted prints and flushes on the same kind of stream.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "host/host.h"
#include "platform/os.h"
#include "platform/text_stream.h"

namespace {

namespace fs = std::filesystem;

constexpr ID32 kWingFold = 0x10356;
constexpr int kCallsPerFlush = 5;

// The handler the module registers, caught on its way to the simulator.
GAUGE_KEY_EVENT_HANDLER traceHandler = nullptr;
void(FSAPI* simulatorRegister)(GAUGE_KEY_EVENT_HANDLER, PVOID_PANEL) = nullptr;

void FSAPI CatchHandler(GAUGE_KEY_EVENT_HANDLER handler, PVOID_PANEL userdata) {
    traceHandler = handler;
    simulatorRegister(handler, userdata);
}

// A working folder of its own for the log, removed afterwards. Benchmark thread only.
class WorkingFolder {
  public:
    WorkingFolder() : previous_(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "evtrace-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        fs::current_path(folder_);
    }
    ~WorkingFolder() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

  private:
    fs::path previous_;
    fs::path folder_;
};

void TraceHandler(benchmark::State& state) {
    WorkingFolder folder;
    host::Host host;
    simulatorRegister = host.sim().services()->register_key_event_handler;
    host.sim().services()->register_key_event_handler = CatchHandler;
    host.AddGauge("zel_evtrace!evtrace, 0, 0, 129, 80");
    host.Start();
    if (traceHandler == nullptr) {
        state.SkipWithError("the module registered no handler");
        return;
    }
    for (auto _ : state) traceHandler(kWingFold, 0, nullptr);
    host.Stop();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TraceHandler);

void BareFormattedPrints(benchmark::State& state) {
    WorkingFolder folder;
    std::FILE* log = OpenTextStream("./Key_Events_Sent.log", "a");
    LARGE_INTEGER start{}, frequency{}, now{};
    QueryPerformanceCounter(&start);
    QueryPerformanceFrequency(&frequency);
    int calls = 0;
    for (auto _ : state) {
        QueryPerformanceCounter(&now);
        const double seconds = static_cast<double>(now.QuadPart - start.QuadPart) /
                               static_cast<double>(frequency.QuadPart);
        std::fprintf(log, "\n Time= %f id= %d event= %s evdata= %d", seconds, 854,
                     "KEY_TOGGLE_WING_FOLD", 0);
        if (++calls == kCallsPerFlush) {
            std::fflush(log);
            calls = 0;
        }
    }
    std::fclose(log);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareFormattedPrints);

}  // namespace

BENCHMARK_MAIN();
