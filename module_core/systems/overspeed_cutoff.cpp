// With "SpecialFeatures" set, an engine held above 98 % N1 for more than a minute is shut down.
#include "module_core/systems/engine_links.h"
#include "module_core/systems/systems_clock.h"
#include "module_core/values/systems_outputs.h"
#include "module_core/systems/systems_steps.h"

namespace {

constexpr double kOverspeedAbovePct = 98.0;
constexpr double kOverspeedSeconds = 60.0;

void CutOffOverspeed(const EngineLinks& engine) {
    const double now = SystemsNow();
    if (Cached(engine.n1Pct) > kOverspeedAbovePct && simValueCache.specialFeatures != 0) {
        if (now - *engine.overspeedStart > kOverspeedSeconds) {
            SetNamedVariable(engine.ctrlId, 0.0);
            if (Cached(engine.mixturePct) != 0.0) SendKeyEvent(engine.mixtureLean);
        }
    } else {
        *engine.overspeedStart = now;
    }
}

}  // namespace

void CutOffOverspeedEngines() {
    for (const EngineLinks& engine : kEngines) CutOffOverspeed(engine);
}
