// The power and brightness gates of the displays. Render threads (any thread may call them).
#pragma once

#include <cstdint>

// The avionics bus feeds the multi-function displays, the control and display unit and the
// radio panel; the master battery the backup display and the battery and autopilot panels.
bool IsAvionicsBusPowered();
bool IsMasterBatteryOn();

// Alpha of the green brush for a display's brightness setting: dark at 0 or below (and for a
// setting that is not a number), dimmed up to 1, full above.
constexpr std::uint8_t BrightnessAlpha(float brightness) {
    if (!(brightness > 0)) return 0;
    return brightness <= 1 ? 196 : 255;
}
