// Fuel-tank selection and the auxiliary power unit's start.
#include "module_core/values/systems_outputs.h"
#include "module_core/systems/systems_steps.h"
#include "module_core/values/value_cache.h"
#include "platform/panel/key_events.h"

namespace {

// Selector positions: the tip tank first, then the auxiliary tanks, else all tanks.
constexpr UINT32 kSelectRightTip = 11;
constexpr UINT32 kSelectAux = 16;
constexpr UINT32 kSelectAll = 1;
constexpr double kTankInUseAboveLbs = 5.0;

UINT32 FuelSelectorTarget() {
    const SimValueCache& cache = simValueCache;
    if (cache.fuelRightTipLbs > kTankInUseAboveLbs) return kSelectRightTip;
    if (cache.fuelLeftAuxLbs > kTankInUseAboveLbs || cache.fuelRightAuxLbs > kTankInUseAboveLbs) {
        return kSelectAux;
    }
    return kSelectAll;
}

struct FuelSelector {
    CachedFloat SimValueCache::*position;
    ID32 setEvent;
};

constexpr FuelSelector kFuelSelectors[] = {
    {&SimValueCache::fuelSelector1, KEY_FUEL_SELECTOR_SET},
    {&SimValueCache::fuelSelector2, KEY_FUEL_SELECTOR_2_SET},
};

}  // namespace

void SelectFuelTanks() {
    const UINT32 target = FuelSelectorTarget();
    for (const FuelSelector& selector : kFuelSelectors) {
        if ((simValueCache.*selector.position) != static_cast<double>(target)) {
            SendKeyEvent(selector.setEvent, target);
        }
    }
}

// "Apu_pengatur" above 1 asks for the power unit: it is started while at rest and its generator
// switched on.
void RunAuxiliaryPowerUnit() {
    constexpr double kApuWantedAbove = 1.0;
    constexpr double kApuAtRestBelowPct = 1.0;
    constexpr UINT32 kStarterValue = 100;
    constexpr UINT32 kGeneratorOn = 1;
    const SimValueCache& cache = simValueCache;
    if (cache.apuPengatur <= kApuWantedAbove) return;
    if (cache.apuRpmPct < kApuAtRestBelowPct) SendKeyEvent(KEY_APU_STARTER, kStarterValue);
    if (cache.apuGeneratorSwitch == 0.0) SendKeyEvent(KEY_APU_GENERATOR_SWITCH_SET, kGeneratorOn);
}
