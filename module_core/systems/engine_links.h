// What the systems logic reads and sends for each of the two engines. Panel thread only.
#pragma once

#include "module_core/values/sim_variable_ids.h"
#include "module_core/systems/systems_timers.h"
#include "module_core/values/value_cache.h"
#include "platform/panel/key_events.h"

struct EngineLinks {
    CachedFloat SimValueCache::*ctrl;  // the aircraft's engine mode, 3 running, 0 shut down
    CachedFloat SimValueCache::*n1Pct;
    CachedFloat SimValueCache::*mixturePct;
    CachedFlag SimValueCache::*starter;
    ID SimVariableIds::*ctrlId;
    ID32 mixtureRich;
    ID32 mixtureLean;
    ID32 toggleStarter;
    double* overspeedStart;
};

constexpr double kEngineRunning = 3.0;

constexpr EngineLinks kEngines[] = {
    {&SimValueCache::eng1Ctrl, &SimValueCache::eng1N1Pct, &SimValueCache::eng1MixturePct,
     &SimValueCache::eng1Starter, &SimVariableIds::idEng1Ctrl, KEY_MIXTURE1_RICH, KEY_MIXTURE1_LEAN,
     KEY_TOGGLE_STARTER1, &eng1OverspeedStart},
    {&SimValueCache::eng2Ctrl, &SimValueCache::eng2N1Pct, &SimValueCache::eng2MixturePct,
     &SimValueCache::eng2Starter, &SimVariableIds::idEng2Ctrl, KEY_MIXTURE2_RICH, KEY_MIXTURE2_LEAN,
     KEY_TOGGLE_STARTER2, &eng2OverspeedStart},
};

// The cached value of one engine's field.
template <typename T>
T Cached(CacheField<T> SimValueCache::*field) {
    return (simValueCache.*field).Get();
}
