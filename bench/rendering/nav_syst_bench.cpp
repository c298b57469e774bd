// Milliseconds per frame of the NAV page (centred and decentred) and of the SYST page's
// maintenance layer, drawn whole on a 512 x 512 surface, one display on one thread.
#include <benchmark/benchmark.h>

#include "module_core/values/value_cache.h"
#include "rendering/frame/page.h"
#include "tests/rendering/display_on_surface.h"
#include "tests/rendering/flight_values.h"

namespace {

using testing_support::DisplayOnSurface;

// A display 1 showing `page` on the approach, with a crosswind, a 10 nm range and, for the SYST
// page's check list, the rotor locked with its blades folded and the wing half stowed.
void PrepareDisplay(DisplayOnSurface<Pfd>& pfd, std::int16_t page) {
    testing_support::SetApproachValues();
    simValueCache.windDirectionDeg.Set(250.0f);
    simValueCache.magVarDeg.Set(15.0f);
    simValueCache.windVelocityKt.Set(18.0f);
    simValueCache.zFactor.Set(10.0f);
    simValueCache.proprotorLock.Set(1);
    simValueCache.foldingWingLeftPct.Set(100.0f);
    simValueCache.wingFold.Set(50.0f);
    zel::gdiplus::SetRecording(pfd.dc(), false);
    pfd.display.displayNumber = 1;
    pfd.display.screenMode = page;
    pfd.display.systemMode = SYSTEM_LAYER_MAINT;
}

void BM_NavFrame(benchmark::State& state) {
    DisplayOnSurface<Pfd> pfd;
    PrepareDisplay(pfd, PFD_PAGE_NAV);
    simValueCache.decenterY.Set(static_cast<float>(state.range(0)));
    for (auto _ : state) RenderDisplay(pfd.display);
}
BENCHMARK(BM_NavFrame)
    ->ArgName("decentred")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SystMaintenanceFrame(benchmark::State& state) {
    DisplayOnSurface<Pfd> pfd;
    PrepareDisplay(pfd, PFD_PAGE_SYST);
    for (auto _ : state) RenderDisplay(pfd.display);
}
BENCHMARK(BM_SystMaintenanceFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
