// What one frame of the NAV page (centred and decentred) and of the SYST page's maintenance layer
// costs on a 512 x 512 surface, on one thread.
#include <benchmark/benchmark.h>

#include "module_core/value_cache.h"
#include "rendering/page.h"
#include "tests/rendering/display_on_surface.h"

namespace {

using testing_support::DisplayOnSurface;

// A powered, bright display 1 showing `page` in the demo flight's navigation state.
void PrepareDisplay(DisplayOnSurface<Pfd>& pfd, std::int16_t page) {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.pfd1Offnightday.Set(2.0f);
    simValueCache.headingMagneticDeg.Set(95.0f);
    simValueCache.apHeadingLockDeg.Set(120.0f);
    simValueCache.nav1ObsDeg.Set(80.0f);
    simValueCache.nav2ObsDeg.Set(160.0f);
    simValueCache.windDirectionDeg.Set(270.0f);
    simValueCache.magVarDeg.Set(15.0f);
    simValueCache.windVelocityKt.Set(18.0f);
    simValueCache.zFactor.Set(10.0f);
    simValueCache.zuluHour.Set(14);
    simValueCache.zuluMinute.Set(30);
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
