// The kinds of display and the selectors and settings by which a display chooses what it draws.
// Plain values: any thread.
#pragma once

#include <cstdint>

enum GaugeKind : std::int32_t {
    GAUGE_KIND_NONE = 0,
    GAUGE_KIND_PFD = 1,
    GAUGE_KIND_CDU = 2,
    GAUGE_KIND_BACKUP = 3,
    GAUGE_KIND_RADIO = 4,
    GAUGE_KIND_BATRE = 5,
    GAUGE_KIND_AUTOPILOT = 6,
};

enum PfdScreenMode : std::int16_t {
    PFD_PAGE_PFD = 0,
    PFD_PAGE_NAV = 1,
    PFD_PAGE_FLIR = 2,
    PFD_PAGE_STAT = 3,
    PFD_PAGE_SYST = 4,
};

enum StatusMode : std::int16_t {
    STATUS_PAGE_FUEL = 0,
    STATUS_PAGE_FCS = 1,
    STATUS_PAGE_ENG = 2,
    STATUS_PAGE_ICE = 3,
    STATUS_PAGE_ELEC = 4,
};

enum SystemMode : std::int16_t {
    SYSTEM_LAYER_OPERATOR = 0,
    SYSTEM_LAYER_MAINT = 11,
};

enum CduScreenMode : std::int16_t {
    CDU_PAGE_DATA = 0,
    CDU_PAGE_INOP1 = 1,
    CDU_PAGE_STAT = 2,
    CDU_PAGE_RADIO = 3,
    CDU_PAGE_INOP4 = 4,
};

// "TerrainWarna": the background of the NAV page.
enum NavMapMode : std::int16_t {
    NAV_MAP_MAP1 = 0,
    NAV_MAP_MAP2 = 1,
    NAV_MAP_OFF = 2,
};

enum AntiIceMode : std::int16_t {
    ANTI_ICE_ALL_MODES = 0,
    ANTI_ICE_AUTO = 1,
    ANTI_ICE_MANUAL = 2,
};

enum ProbeMode : std::int16_t {
    PROBE_OFF = 0,
    PROBE_EXTEND = 1,
    PROBE_STOW = 2,
};
