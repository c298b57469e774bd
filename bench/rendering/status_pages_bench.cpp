// One frame of the STAT page's FUEL sub-page in each layout, in the demo flight's fuel state,
// drawn on one thread: the multi-function display's 512 x 512 and the unit's 708 x 512 with its
// refuel menu.
#include <benchmark/benchmark.h>

#include "module_core/values/value_cache.h"
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"
#include "tests/rendering/display_on_surface.h"

namespace {

using testing_support::DisplayOnSurface;

void SetDemoFuel() {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.pfd1Offnightday.Set(2.0f);
    simValueCache.cduOffnightday.Set(2.0f);
    simValueCache.fuelTotalLbs.Set(6030);
    simValueCache.eng1FuelFlowPph.Set(1100);
    simValueCache.eng2FuelFlowPph.Set(1100);
    simValueCache.fuelLeftAuxLbs.Set(804);
    simValueCache.fuelRightAuxLbs.Set(804);
    simValueCache.fuelLeftMainLbs.Set(2010);
    simValueCache.fuelRightMainLbs.Set(2010);
    simValueCache.fuelRightTipLbs.Set(402);
}

void BM_PfdStatusFuelFrame(benchmark::State& state) {
    SetDemoFuel();
    DisplayOnSurface<Pfd> pfd(kPfdSurface.width, kPfdSurface.height);
    zel::gdiplus::SetRecording(pfd.dc(), false);
    pfd.display.displayNumber = 1;
    pfd.display.screenMode = PFD_PAGE_STAT;
    pfd.display.statusMode = STATUS_PAGE_FUEL;
    for (auto _ : state) RenderDisplay(pfd.display);
}
BENCHMARK(BM_PfdStatusFuelFrame)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CduStatusFuelFrame(benchmark::State& state) {
    SetDemoFuel();
    simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
    simValueCache.cduStatusMode.Set(STATUS_PAGE_FUEL);
    DisplayOnSurface<Tev_Cdu> cdu(kCduSurface.width, kCduSurface.height);
    zel::gdiplus::SetRecording(cdu.dc(), false);
    for (auto _ : state) RenderDisplay(cdu.display);
}
BENCHMARK(BM_CduStatusFuelFrame)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
