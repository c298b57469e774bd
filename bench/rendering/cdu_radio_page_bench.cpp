// One frame of the CDU radio page in the demo flight, with a typed frequency, drawn on one
// thread into a 708 x 512 surface.
#include <benchmark/benchmark.h>

#include "module_core/scratchpad/cdu_scratchpad.h"
#include "module_core/values/value_cache.h"
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"
#include "tests/rendering/display_on_surface.h"

namespace {

using testing_support::DisplayOnSurface;

// The cache values and the scratchpad are globals set before the display is made, so every timed
// frame draws the same radio page with the same readings and entry.
void BM_CduRadioPageFrame(benchmark::State& state) {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.cduOffnightday.Set(2.0f);
    simValueCache.tevCduScreenMode.Set(CDU_PAGE_RADIO);
    simValueCache.com1ActiveMhz.Set(124.35f);
    simValueCache.nav1ActiveMhz.Set(116.8f);
    simValueCache.kohlsmanMb.Set(1013.2f);
    simValueCache.transponderCode.Set(1200);
    simValueCache.eng1N1Pct.Set(94);
    simValueCache.eng2N1Pct.Set(94);
    simValueCache.eng1EgtRankine.Set(1660);
    simValueCache.prop1RpmScaled.Set(332);
    simValueCache.eng1OilPressurePsf.Set(11520);
    simValueCache.hydraulic1PressurePsf.Set(3050);
    const char typed[] = "121.5";
    // Writes the typed characters into the scratchpad's entry text one by one, so the page is
    // drawn with a frequency being entered.
    for (std::size_t i = 0; typed[i] != '\0'; ++i) cduScratchpad.entryText[i] = typed[i];
    DisplayOnSurface<Tev_Cdu> cdu(kCduSurface.width, kCduSurface.height);
    // Recording is switched off on the surface's context before any frame is timed.
    zel::gdiplus::SetRecording(cdu.dc(), false);
    for (auto _ : state) RenderDisplay(cdu.display);
}
BENCHMARK(BM_CduRadioPageFrame)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
