// What the page-selection menus and a counted number cost a frame, on a 512 x 512 surface.
#include <benchmark/benchmark.h>

#include "module_core/values/value_cache.h"
#include "rendering/frame/page.h"
#include "tests/rendering/display_on_surface.h"

namespace {

using testing_support::DisplayOnSurface;

void BM_ScreenAndStatusMenus(benchmark::State& state) {
    DisplayOnSurface<Pfd> pfd;
    zel::gdiplus::SetRecording(pfd.dc(), false);
    for (auto _ : state) {
        DrawStatusModeMenu(pfd.display, 2);
        DrawScreenModeMenu(pfd.display, 3);
    }
}
BENCHMARK(BM_ScreenAndStatusMenus);

void BM_CountedValue(benchmark::State& state) {
    DisplayOnSurface<Pfd> pfd;
    zel::gdiplus::SetRecording(pfd.dc(), false);
    DisplayCanvas& d = pfd.display;
    double value = 999.6;
    for (auto _ : state) {
        DrawValue(d, L"%3.0f", {value}, 4, d.fontArial18.get(), {238, 68, 52, 18},
                  d.formatNear.get(), d.greenBrush.get());
        value += 0.1;
    }
}
BENCHMARK(BM_CountedValue);

// A whole frame of a powered display whose page draws nothing yet: the prologue and the gates.
void BM_GatedFrame(benchmark::State& state) {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.pfd1Offnightday.Set(1.0f);
    DisplayOnSurface<Pfd> pfd;
    zel::gdiplus::SetRecording(pfd.dc(), false);
    pfd.display.displayNumber = 1;
    for (auto _ : state) RenderDisplay(pfd.display);
}
BENCHMARK(BM_GatedFrame);

}  // namespace
