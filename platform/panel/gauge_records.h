// Records through which the simulator's panel system meets a gauge module: the module
// descriptor, the gauge header, element and mouse records. Our own layout; on 32-bit Windows the
// gauge header has the byte positions the panel system reads (checked below).
#pragma once

#include <cstddef>

#include "platform/os.h"
#include "platform/panel/panel_types.h"

struct GAUGEHDR;
struct ELEMENT_HEADER;
struct MOUSERECT;

using GAUGE_QUERY_ROUTINE = void(FSAPI*)();
using GAUGE_INSTALL_ROUTINE = void(FSAPI*)(PVOID_PANEL resource_file_handle);
using GAUGE_INITIALIZE_ROUTINE = void(FSAPI*)();
using GAUGE_UPDATE_ROUTINE = void(FSAPI*)();
using GAUGE_GENERATE_ROUTINE = void(FSAPI*)(UINT32 phase);
using GAUGE_DRAW_ROUTINE = void(FSAPI*)();
using GAUGE_KILL_ROUTINE = void(FSAPI*)();
using PGAUGE_CALLBACK = void(FSAPI*)(GAUGEHDR* gau, SINT32 service_id, UINT32 extra_data);
using MODULE_INIT = void(FSAPI*)();
using MODULE_DEINIT = void(FSAPI*)();

// Element types.
constexpr UINT32 ELEMENT_TYPE_STATIC_IMAGE = 0;
constexpr UINT32 ELEMENT_TYPE_NEEDLE = 1;
constexpr UINT32 ELEMENT_TYPE_STRING = 2;
constexpr UINT32 ELEMENT_TYPE_SLIDER = 3;
constexpr UINT32 ELEMENT_TYPE_ICON = 4;

// Bit 31 of an element's image flags: the picture on screen is current. A gauge clears it to
// tell the simulator that the element's picture has changed.
constexpr FLAGS32 IMAGE_ON_SCREEN = 0x80000000u;

struct ELEMENT_HEADER {
    UINT32 element_type;
    ID resource_id;
    PIXPOINT position;
    ELEMENT_HEADER** previous_element;
    ELEMENT_HEADER** next_element;
    GAUGEHDR* gauge_header;
};

struct ELEMENT_STATIC_IMAGE {
    ELEMENT_HEADER header;
    FLAGS32 image_flags;
    void* image_data;  // the element's bitmap as the simulator built it
    HDC hdc;           // the device context the gauge draws into; null when it has none
};

// Mouse rectangles.
constexpr UINT32 MOUSE_RECT_EOL = 0;
constexpr UINT32 MOUSE_RECT_PARENT = 1;
constexpr UINT32 MOUSE_RECT_CHILD = 2;
constexpr UINT32 MOUSE_RECT_END_PARENT = 3;
constexpr UINT32 MOUSE_RECT_USER = 4;
constexpr SINT32 CURSOR_NONE = -1;

using PMOUSE_FUNCTION = BOOL(FSAPI*)(PIXPOINT* relative_point, FLAGS32 mouse_flags);

struct MOUSERECT {
    UINT32 rect_type;
    PIXBOX relative_box;
    SINT32 cursor;
    ID help_id;
    FLAGS32 mouse_flags;
    ID event_id;
    PMOUSE_FUNCTION mouse_function;
    PVOID_PANEL api_data;
};

struct GAUGE_GUID {
    UINT32 data1;
    UINT16 data2;
    UINT16 data3;
    std::uint8_t data4[8];
};

// The fields that a gauge's own header may leave out are zero.
struct GAUGEHDR {
    UINT32 gauge_header_version;                  // +0
    PCSTRINGZ gauge_name;                         // +4
    ELEMENT_HEADER** elements_list;               // +8
    GAUGE_QUERY_ROUTINE query_routine;            // +12
    GAUGE_INSTALL_ROUTINE install_routine;        // +16
    GAUGE_INITIALIZE_ROUTINE initialize_routine;  // +20
    GAUGE_UPDATE_ROUTINE update_routine;          // +24
    GAUGE_GENERATE_ROUTINE generate_routine;      // +28
    GAUGE_DRAW_ROUTINE draw_routine;              // +32
    GAUGE_KILL_ROUTINE kill_routine;              // +36
    UINT32 reserved_40{};                         // +40
    UINT32 size_x_mm;                             // +44
    UINT32 reserved_48[8]{};                      // +48
    MOUSERECT* mouse_rect{};                      // +80
    PGAUGE_CALLBACK gauge_callback;               // +84
    std::uintptr_t user_data{};                   // +88
    char* parameters{};                           // +92
    std::uint8_t reserved_96[108]{};              // +96
    GAUGE_GUID guid{};                            // +204
    std::uint8_t after_guid[32]{};                // +220, cleared with the identifier
};

#ifdef _WIN32
static_assert(offsetof(GAUGEHDR, gauge_header_version) == 0);
static_assert(offsetof(GAUGEHDR, gauge_name) == 4);
static_assert(offsetof(GAUGEHDR, elements_list) == 8);
static_assert(offsetof(GAUGEHDR, query_routine) == 12);
static_assert(offsetof(GAUGEHDR, install_routine) == 16);
static_assert(offsetof(GAUGEHDR, initialize_routine) == 20);
static_assert(offsetof(GAUGEHDR, update_routine) == 24);
static_assert(offsetof(GAUGEHDR, generate_routine) == 28);
static_assert(offsetof(GAUGEHDR, draw_routine) == 32);
static_assert(offsetof(GAUGEHDR, kill_routine) == 36);
static_assert(offsetof(GAUGEHDR, size_x_mm) == 44);
static_assert(offsetof(GAUGEHDR, mouse_rect) == 80);
static_assert(offsetof(GAUGEHDR, gauge_callback) == 84);
static_assert(offsetof(GAUGEHDR, user_data) == 88);
static_assert(offsetof(GAUGEHDR, parameters) == 92);
static_assert(offsetof(GAUGEHDR, guid) == 204);
#endif

// The module descriptor.
struct GAUGESLINKAGE {
    UINT32 ModuleID;
    MODULE_INIT ModuleInit;
    MODULE_DEINIT ModuleDeinit;
    FLAGS32 ModuleFlags;
    UINT32 ModulePriority;
    UINT32 ModuleVersion;
    GAUGEHDR* const* gauge_header_ptr;  // null-terminated list
};

struct PANELS;

struct IMPORTSentry {
    ID fnID;
    PANELS* fnptr;
};

constexpr ID PANELS_ID = 0x0F;

struct GAUGESIMPORT {
    IMPORTSentry PANELSentry;
    IMPORTSentry nullentry;
};
