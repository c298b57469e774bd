// One frame of the ENG, FCS and ICE status sub-pages, on a multi-function display and on the
// control and display unit: the whole frame as the render thread draws it, with the STAT page
// showing the sub-page.
#include <benchmark/benchmark.h>

#include "module_core/values/value_cache.h"
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"
#include "tests/rendering/display_on_surface.h"

namespace {

using testing_support::DisplayOnSurface;

// Powered, bright, both engines running, hydraulics up, some heaters on.
void SetFlight() {
    // Also sets the CDU's STAT page in the cache so that both benchmarks can share one setup. The
    // sub-page itself is chosen per benchmark from its argument.
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.pfd1Offnightday.Set(2);
    simValueCache.cduOffnightday.Set(2);
    simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
    // Each of these loops gives engine 1 and engine 2 the same reading for one quantity.
    for (CachedFloat* f : {&simValueCache.eng1N1Pct, &simValueCache.eng2N1Pct}) f->Set(94);
    for (CachedFloat* f : {&simValueCache.eng1EgtRankine, &simValueCache.eng2EgtRankine}) {
        f->Set(1660);
    }
    for (CachedFloat* f : {&simValueCache.eng1OilTempRankine, &simValueCache.eng2OilTempRankine}) {
        f->Set(635);
    }
    for (CachedFloat* f : {&simValueCache.eng1OilPressurePsf, &simValueCache.eng2OilPressurePsf}) {
        f->Set(11520);
    }
    for (CachedFloat* f : {&simValueCache.eng1OilQuantityPct, &simValueCache.eng2OilQuantityPct}) {
        f->Set(90);
    }
    simValueCache.prop1ThrustScaled.Set(80);
    simValueCache.prop2ThrustScaled.Set(80);
    simValueCache.prop1MaxRpmPct.Set(84);
    simValueCache.hydraulic1PressurePsf.Set(3050);
    simValueCache.hydraulic2PressurePsf.Set(3050);
    simValueCache.hydraulic1ReservoirPct.Set(95);
    simValueCache.hydraulic2ReservoirPct.Set(95);
    simValueCache.pitotHeat.Set(1);
    simValueCache.prop1DeiceSwitch.Set(1);
    simValueCache.standardAtmTempRankine.Set(488.1f);
}

void BM_PfdSubPage(benchmark::State& state) {
    SetFlight();
    DisplayOnSurface<Pfd> pfd(kPfdSurface.width, kPfdSurface.height);
    zel::gdiplus::SetRecording(pfd.dc(), false);
    pfd.display.displayNumber = 1;
    pfd.display.screenMode = PFD_PAGE_STAT;
    // The argument is the status sub-page (FCS, ENG or ICE, as SubPages lists them) and is set on
    // the display itself.
    pfd.display.statusMode = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) RenderDisplay(pfd.display);
}

void BM_CduSubPage(benchmark::State& state) {
    SetFlight();
    // On the unit the sub-page goes through the value cache, and it is set before the surface is
    // made.
    simValueCache.cduStatusMode.Set(static_cast<std::int16_t>(state.range(0)));
    DisplayOnSurface<Tev_Cdu> cdu(kCduSurface.width, kCduSurface.height);
    zel::gdiplus::SetRecording(cdu.dc(), false);
    for (auto _ : state) RenderDisplay(cdu.display);
}

// Settings shared by both benchmarks: three runs each, one per sub-page in the order FCS, ENG,
// ICE, in milliseconds, reported as aggregates over 5 repetitions.
void SubPages(benchmark::internal::Benchmark* b) {
    b->ArgName("statusMode")
        ->Arg(STATUS_PAGE_FCS)
        ->Arg(STATUS_PAGE_ENG)
        ->Arg(STATUS_PAGE_ICE)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
// Both benchmarks get the same sub-page arguments and the same reporting, so the multi-function
// display and the unit can be compared sub-page by sub-page.
BENCHMARK(BM_PfdSubPage)->Apply(SubPages);
BENCHMARK(BM_CduSubPage)->Apply(SubPages);

}  // namespace
