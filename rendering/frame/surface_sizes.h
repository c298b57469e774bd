// The surfaces of the display gauges that draw at a fixed size, whatever size the panel shows
// them at: the frame draws to these sizes, the host builds the surfaces from this table. The
// battery and autopilot panels take the size their panel entry gives; what their pages draw
// fills the sizes below. Any thread.
#pragma once

struct SurfaceSize {
    const char* gauge;
    int width;
    int height;
};

inline constexpr SurfaceSize kPfdSurface{"tev_pfd", 512, 512};
inline constexpr SurfaceSize kCduSurface{"tev_cdu", 708, 512};
inline constexpr SurfaceSize kBackupSurface{"tev_backup", 316, 246};
inline constexpr SurfaceSize kRadioSurface{"tev_radio", 380, 48};

inline constexpr SurfaceSize kBatteryPanelSize{"tev_batre", 124, 81};
inline constexpr SurfaceSize kAutopilotPanelSize{"tev_autopilot", 439, 28};

inline constexpr SurfaceSize kDisplaySurfaces[] = {kPfdSurface, kCduSurface, kBackupSurface,
                                                   kRadioSurface};
