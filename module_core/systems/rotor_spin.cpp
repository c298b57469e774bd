// The proprotor: spin-up and spin-down, its angle, the engine start and the rotor at rest.
#include <cmath>

#include "module_core/systems/engine_links.h"
#include "module_core/values/systems_outputs.h"
#include "module_core/systems/systems_steps.h"

namespace {

constexpr double kMaxSpin = 80.0;
constexpr double kSecondsPerSpin = 10.0;
constexpr double kAnglePerSpin = 0.0147;
constexpr double kFullTurn = 6.283185307179586;
constexpr double kStartAssistSpin = 28.0;
constexpr double kFullRichPct = 99.0;
constexpr double kStarterN1Pct = 15.0;
constexpr double kStartSoundMinSpin = 0.1;
constexpr double kStartSoundMaxSpin = 38.0;
constexpr double kStartSoundN1Pct = 10.0;
constexpr double kStarterCutOffSpin = 43.0;

bool Running(const EngineLinks& engine) {
    return Cached(engine.ctrl) == kEngineRunning;
}

void TurnRotor() {
    const double angle = kAnglePerSpin * simValueCache.proprotorSpin + simValueCache.proprotorRate;
    SetNamedVariable(&SimVariableIds::idProprotorRate, std::fmod(angle, kFullTurn));
}

// Rich mixture and the starter for each running engine that is not yet turning by itself.
void AssistStart(const EngineLinks& engine) {
    if (!Running(engine)) return;
    if (Cached(engine.mixturePct) < kFullRichPct) SendKeyEvent(engine.mixtureRich);
    if (Cached(engine.starter) == 0 && Cached(engine.n1Pct) < kStarterN1Pct) {
        SendKeyEvent(engine.toggleStarter);
    }
}

bool WantsStartSound(const EngineLinks& engine) {
    const double spin = simValueCache.proprotorSpin;
    return spin > kStartSoundMinSpin && spin < kStartSoundMaxSpin && Running(engine) &&
           Cached(engine.n1Pct) < kStartSoundN1Pct;
}

void SpinUp() {
    const double spin = simValueCache.proprotorSpin;
    SetNamedVariable(&SimVariableIds::idProprotorSpin,
                     spin < kMaxSpin ? spin + spinTimerElapsed / kSecondsPerSpin : kMaxSpin);
    TurnRotor();
    if (spin > kStartAssistSpin) {
        for (const EngineLinks& engine : kEngines) AssistStart(engine);
    }
    for (const EngineLinks& engine : kEngines) {
        if (WantsStartSound(engine)) SetNamedVariable(&SimVariableIds::idQX40PropStartSound, 1.0);
    }
}

void SpinDown() {
    const double spin = simValueCache.proprotorSpin;
    SetNamedVariable(&SimVariableIds::idProprotorSpin,
                     spin > 0.0 ? spin - spinTimerElapsed / kSecondsPerSpin : 0.0);
    TurnRotor();
    SetNamedVariable(&SimVariableIds::idQX40PropStartSound, 0.0);
}

// The starter of an engine that runs by itself goes off once the rotor is up to speed.
void CutOffStarter(const EngineLinks& engine) {
    if (Cached(engine.starter) != 0 && Cached(engine.n1Pct) > kStarterN1Pct &&
        simValueCache.proprotorSpin > kStarterCutOffSpin) {
        SendKeyEvent(engine.toggleStarter);
    }
}

}  // namespace

void RunRotorSpin(double now) {
    spinTimerElapsed = now - spinTimerStart;
    if (spinTimerElapsed > 1.0) spinTimerStart = now;
    if (simValueCache.proprotorLock == 0) {
        if (Running(kEngines[0]) || Running(kEngines[1])) {
            SpinUp();
        } else {
            SpinDown();
        }
    }
    for (const EngineLinks& engine : kEngines) CutOffStarter(engine);
}

// On the ground with the rotor stopped and an engine shut down, the blades come to rest at 0.
void ParkRotorOnGround() {
    constexpr double kGroundHeightFt = 10.0;
    constexpr double kLevelTrimPct = 40.0;
    constexpr double kStoppedSpin = 1.0;
    constexpr double kShutDown = 0.0;
    const SimValueCache& cache = simValueCache;
    if (cache.radioHeightFt < kGroundHeightFt && cache.aileronTrimPct < kLevelTrimPct &&
        cache.proprotorSpin < kStoppedSpin && cache.proprotorLock == 0 &&
        (cache.eng1Ctrl == kShutDown || cache.eng2Ctrl == kShutDown) &&
        cache.proprotorRate != 0.0) {
        SetNamedVariable(&SimVariableIds::idProprotorRate, 0.0);
    }
}
