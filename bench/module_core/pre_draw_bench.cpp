// Panel-thread cost of a display's pre-draw: one that requests a frame (nothing pending) and one
// that hands a finished frame over. The render thread is stopped, so the state is set by hand.
#include <benchmark/benchmark.h>

#include "host/host.h"
#include "support/display_peek.h"

namespace {

void PreDraw(benchmark::State& state, RenderState from) {
    host::Host host;
    auto& pfd = host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 2");
    host.Start();
    pfd.Callback(PANEL_SERVICE_PRE_KILL);
    D2DGauge* display = testing_support::DisplayOf(pfd);
    for (auto _ : state) {
        display->renderState = from;
        pfd.Callback(PANEL_SERVICE_PRE_DRAW);
    }
    benchmark::DoNotOptimize(display->screenMode);
}

void BM_PreDrawRequestingAFrame(benchmark::State& state) {
    PreDraw(state, RENDER_IDLE);
}
void BM_PreDrawHandingOverAFrame(benchmark::State& state) {
    PreDraw(state, RENDER_DONE);
}

BENCHMARK(BM_PreDrawRequestingAFrame);
BENCHMARK(BM_PreDrawHandingOverAFrame);

}  // namespace
