/*
 * Maps a 10-degree compass step to its rose label, or to null.
 */
#include "rendering/flight/compass_label.h"

namespace {

constexpr int kSteps = 36;
constexpr int kStepsPerLabel = 3;

// By step / 3.
constexpr const wchar_t* kLabels[] = {
    L"N", L"3", L"6", L"E", L"12", L"15", L"S", L"21", L"24", L"W", L"30", L"33",
};

}  // namespace

const wchar_t* CompassLabel(int step) {
    // Only steps 0, 3, ..., 33 pass; step 9, for example, gives index 3, "E".
    if (step < 0 || step >= kSteps || step % kStepsPerLabel != 0) return nullptr;
    return kLabels[step / kStepsPerLabel];
}
