// One frame of each page of the backup display, the radio, battery and autopilot panels, the
// unit's data and INOP pages and the ELEC sub-page in both layouts, drawn whole (frame, gates
// and page) on one thread in the demo flight's values.
#include <benchmark/benchmark.h>

#include <functional>

#include "module_core/values/value_cache.h"
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"
#include "tests/rendering/display_on_surface.h"

namespace {

using testing_support::DisplayOnSurface;

// These values are shared by every PageFrame benchmark. They are globals, so they stay set for any
// benchmark that runs later in the same process.
void SetDemoValues() {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.masterBattery.Set(1);
    simValueCache.pfd1Offnightday.Set(2.0f);
    simValueCache.cduOffnightday.Set(2.0f);
    simValueCache.batteryVoltage.Set(27.6f);
    simValueCache.zuluDay.Set(15);
    simValueCache.zuluMonth.Set(6);
    simValueCache.zuluYear.Set(2024);
    simValueCache.eng1Alternator.Set(1);
    simValueCache.eng2Alternator.Set(1);
    simValueCache.eng1N1Pct.Set(94);
    simValueCache.eng2N1Pct.Set(94);
    simValueCache.prop1ThrustScaled.Set(80);
    simValueCache.prop2ThrustScaled.Set(80);
    simValueCache.prop1MaxRpmPct.Set(84);
    simValueCache.eng1TorquePct.Set(78);
    simValueCache.eng2TorquePct.Set(78);
    simValueCache.fuelTotalLbs.Set(6030);
    simValueCache.eng1FuelFlowPph.Set(1100);
    simValueCache.eng2FuelFlowPph.Set(1100);
    simValueCache.hydraulic1PressurePsf.Set(3050);
    simValueCache.hydraulic2PressurePsf.Set(3050);
    simValueCache.com1ActiveMhz.Set(124.35f);
    simValueCache.com1StandbyMhz.Set(118.7f);
    simValueCache.apNavSelected.Set(1);
    simValueCache.nav1ObsDeg.Set(95);
    simValueCache.apHeadingLockDeg.Set(95);
    simValueCache.apAirspeedHoldKt.Set(185);
    simValueCache.apAltitudeLockFt.Set(8500);
}

// Frames of a display of `Display`'s kind on a surface of `size`, set to its page by `select`.
template <typename Display>
void PageFrame(benchmark::State& state, SurfaceSize size,
               std::function<void(DisplayCanvas&)> select) {
    // The values go in before the surface is made and before select runs. A select that writes the
    // cache (CduPage) therefore overrides the demo values, and one that writes the display sets
    // fields on this surface's own display.
    SetDemoValues();
    DisplayOnSurface<Display> surface(size.width, size.height);
    zel::gdiplus::SetRecording(surface.dc(), false);
    // Every display here is numbered 1, whatever its kind.
    surface.display.displayNumber = 1;
    select(surface.display);
    for (auto _ : state) RenderDisplay(surface.display);
}

// Used for displays whose page needs no choosing; they draw whatever the demo values give.
void AsItIs(DisplayCanvas&) {}

// Chooses the unit's page through the value cache rather than through the display's fields.
// statusMode defaults to FUEL, so the DATA and INOP cases leave the status sub-page on FUEL.
void CduPage(std::int16_t page, std::int16_t statusMode = STATUS_PAGE_FUEL) {
    simValueCache.tevCduScreenMode.Set(page);
    simValueCache.cduStatusMode.Set(statusMode);
}

// Every registered benchmark reports milliseconds, as aggregates over 9 repetitions.
void Register(const char* name, void (*frame)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, frame)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
}

// Runs during static initialization, so all eight benchmarks are registered before the library
// runs them. Each name gives the display kind and the page.
const bool kRegistered = [] {
    Register("PageFrame/backup",
             [](benchmark::State& state) { PageFrame<Tev_Backup>(state, kBackupSurface, AsItIs); });
    Register("PageFrame/radio",
             [](benchmark::State& state) { PageFrame<Tev_Radio>(state, kRadioSurface, AsItIs); });
    Register("PageFrame/battery", [](benchmark::State& state) {
        PageFrame<Tev_Batre>(state, kBatteryPanelSize, AsItIs);
    });
    Register("PageFrame/autopilot", [](benchmark::State& state) {
        PageFrame<Autopilot>(state, kAutopilotPanelSize, AsItIs);
    });
    Register("PageFrame/cdu-DATA", [](benchmark::State& state) {
        PageFrame<Tev_Cdu>(state, kCduSurface, [](DisplayCanvas&) { CduPage(CDU_PAGE_DATA); });
    });
    Register("PageFrame/cdu-INOP", [](benchmark::State& state) {
        PageFrame<Tev_Cdu>(state, kCduSurface, [](DisplayCanvas&) { CduPage(CDU_PAGE_INOP1); });
    });
    // The two ELEC cases reach the same sub-page by different routes: through the display's own
    // fields on the multi-function display, and through the value cache on the unit (634).
    Register("PageFrame/pfd-STAT-ELEC", [](benchmark::State& state) {
        PageFrame<Pfd>(state, kPfdSurface, [](DisplayCanvas& d) {
            d.screenMode = PFD_PAGE_STAT;
            d.statusMode = STATUS_PAGE_ELEC;
        });
    });
    Register("PageFrame/cdu-STAT-ELEC", [](benchmark::State& state) {
        PageFrame<Tev_Cdu>(state, kCduSurface,
                           [](DisplayCanvas&) { CduPage(CDU_PAGE_STAT, STATUS_PAGE_ELEC); });
    });
    return true;
}();

}  // namespace
