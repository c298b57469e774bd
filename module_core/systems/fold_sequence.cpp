// Blade fold and wing fold while the rotor is locked, with the flap and aileron-trim interlocks
// and the fold motor's sound.
#include <algorithm>

#include "module_core/values/systems_outputs.h"
#include "module_core/systems/systems_steps.h"
#include "module_core/systems/systems_timers.h"
#include "module_core/values/value_cache.h"
#include "platform/panel/key_events.h"

namespace {

// Blades: 0 to 0.735 rad in 5 s.
constexpr double kBladeFoldSeconds = 5.0;
constexpr double kBladeAnglePerSecond = 0.147;
// Trim goes to the fold position only while the blade angle is under 0.588 rad, that is during the
// first 4 s at 0.147 rad per second.
constexpr double kBladeTrimBelowAngle = 0.588;

// Wing: 0 to 99.96 % in 68 s.
constexpr double kWingFoldSeconds = 68.0;
constexpr double kWingPctPerSecond = 1.47;
// 17.64 % is reached 12 s into the fold at 1.47 % per second.
constexpr double kWingTrimNeutralAbovePct = 17.64;
constexpr double kWingFlapsUpAbovePct = 3.0;
constexpr double kWingFlapsUpBelowPct = 97.0;
constexpr double kWingUnfoldFlapsUpBelowPct = 98.0;
constexpr double kUnfoldTrimAboveSeconds = 5.0;
constexpr double kUnfoldTrimBelowSeconds = 34.0;

// Interlocks.
constexpr double kFoldTrimPct = 90.0;
constexpr double kNeutralTrimPct = 0.0;
constexpr double kFlapsUpIndex = 0.0;
constexpr double kFlapsDownIndex = 4.0;

// Fold motor sound while the wing is between its ends.
constexpr double kMotorRunsAbovePct = 1.0;
constexpr double kMotorRunsBelowPct = 99.0;
constexpr double kMotorSoundOn = 2.0;
constexpr double kMotorSoundOff = 0.0;

// The key event is sent only when the cached trim differs; the percentage is truncated to an
// integer, so 90.0 is sent as 90.
void TrimTo(double trimPct) {
    if (simValueCache.aileronTrimPct != trimPct) {
        SendKeyEvent(KEY_AILERON_TRIM_SET, static_cast<UINT32>(trimPct));
    }
}

void FlapsUp() {
    if (simValueCache.flapsHandleIndex != kFlapsUpIndex) SendKeyEvent(KEY_FLAPS_UP);
}

void FlapsDown() {
    if (simValueCache.flapsHandleIndex != kFlapsDownIndex) SendKeyEvent(KEY_FLAPS_DOWN);
}

// Each pass resets the opposite direction's start time to now, so once the handle changes, that
// direction's elapsed time counts from the last pass in the old direction. Unfolding sets 0.147 ×
// (5 − elapsed): 2 s into an unfold gives 0.441 rad.
void FoldBlades(double now) {
    if (simValueCache.foldingWingHandle != 0.0) {
        bladeUnfoldStart = now;
        SetNamedVariable(&SimVariableIds::idProprotorRate,
                         kBladeAnglePerSecond * std::min(bladeFoldElapsed, kBladeFoldSeconds));
        // The test reads the cached proprotor rate from the last refresh, not the value just
        // written.
        if (simValueCache.proprotorRate < kBladeTrimBelowAngle) TrimTo(kFoldTrimPct);
    } else {
        bladeFoldStart = now;
        SetNamedVariable(
            &SimVariableIds::idProprotorRate,
            kBladeAnglePerSecond * std::max(kBladeFoldSeconds - bladeUnfoldElapsed, 0.0));
    }
}

void FoldWing(double now) {
    const float wing = simValueCache.wingFold;
    wingUnfoldStart = now;
    SetNamedVariable(&SimVariableIds::idWingFold,
                     kWingPctPerSecond * std::min(wingFoldElapsed, kWingFoldSeconds));
    if (wing > kWingTrimNeutralAbovePct) TrimTo(kNeutralTrimPct);
    // Between 3 % and 97 % the flaps are held up; near either end they are sent down.
    if (wing > kWingFlapsUpAbovePct && wing < kWingFlapsUpBelowPct) {
        FlapsUp();
    } else {
        FlapsDown();
    }
}

void UnfoldWing(double now) {
    const float wing = simValueCache.wingFold;
    wingFoldStart = now;
    // The wing percentage counts down from full: 20 s into an unfold leaves 48 s remaining, or
    // 70.56 %.
    const double remaining = kWingFoldSeconds - wingUnfoldElapsed;
    SetNamedVariable(&SimVariableIds::idWingFold, kWingPctPerSecond * std::max(remaining, 0.0));
    if (remaining > kUnfoldTrimAboveSeconds && remaining < kUnfoldTrimBelowSeconds) {
        TrimTo(kFoldTrimPct);
    }
    // On unfold the flaps are only raised, between 3 % and 98 %; they are never sent down.
    if (wing > kWingFlapsUpAbovePct && wing < kWingUnfoldFlapsUpBelowPct) FlapsUp();
}

void SoundFoldMotor() {
    const float wing = simValueCache.wingFold;
    const double wanted =
        wing > kMotorRunsAbovePct && wing < kMotorRunsBelowPct ? kMotorSoundOn : kMotorSoundOff;
    // The variable is written only when the wanted sound differs from the cached one.
    if (simValueCache.motorSound != wanted) SetNamedVariable(&SimVariableIds::idMotorSound, wanted);
}

}  // namespace

void RunFoldSequence(double now) {
    // Blade elapsed times are recomputed even while unlocked, but their start times reset only
    // while locked, so time spent unlocked counts toward them.
    bladeFoldElapsed = now - bladeFoldStart;
    bladeUnfoldElapsed = now - bladeUnfoldStart;
    // With the rotor unlocked nothing is written, and the motor sound keeps its last value.
    if (simValueCache.proprotorLock == 0) return;
    FoldBlades(now);
    wingFoldElapsed = now - wingFoldStart;
    wingUnfoldElapsed = now - wingUnfoldStart;
    if (simValueCache.wingFoldLever != 0) {
        FoldWing(now);
    } else {
        UnfoldWing(now);
    }
    SoundFoldMotor();
}
