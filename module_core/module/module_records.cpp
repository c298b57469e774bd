// What the simulator sees of the cockpit module: ImportTable, Linkage, the seven gauge headers
// with their root elements and mouse rectangles, and the seven standard gauge routines.
#include "module_core/display/d2dgauge.h"
#include "module_core/module/module_life.h"
#include "module_core/values/panels.h"
#include "module_core/systems/systems_gauge.h"
#include "platform/panel/standard_routines.h"

extern "C" {
ZEL_MODULE_EXPORT GAUGESIMPORT ImportTable = {{PANELS_ID, nullptr}, {0, nullptr}};
}

namespace {

constexpr int kGaugeCount = 7;
constexpr ID kSurfaceResource = 4096;

struct GaugeSpec {
    const char* name;
    UINT32 sizeXmm;
    PGAUGE_CALLBACK callback;
    FLAGS32 imageFlags;
    GAUGE_GUID guid;
};

constexpr GAUGE_GUID Guid(UINT32 first) {
    return {first, 0x35C1, 0x4F3B, {0xB1, 0xC2, 0x77, 0x8C, 0x7D, 0x2B, 0x2D, 0x2D}};
}

// In the order of the gauge list. The identifiers are not unique: they are the aircraft's own.
const GaugeSpec kGauges[kGaugeCount] = {
    {"tev_pfd", 512, GaugeCallback<Pfd>, 0x16027, Guid(0x04D71288)},
    {"tev_cdu", 710, GaugeCallback<Tev_Cdu>, 0x12027, Guid(0x04D71289)},
    {"tev_backup", 316, GaugeCallback<Tev_Backup>, 0x24, Guid(0x04D71290)},
    {"tev_radio", 380, GaugeCallback<Tev_Radio>, 0x24, Guid(0x04D71291)},
    {"tev_batre", 380, GaugeCallback<Tev_Batre>, 0x24, Guid(0x04D71291)},
    {"tev_autopilot", 34, GaugeCallback<Autopilot>, 0x16027, Guid(0x04D71288)},
    {"tev_function", 10, SystemsGaugeCallback, 0x16027, Guid(0x04D71288)},
};

// No gauge has a click area: the bezel buttons are the aircraft's own panel buttons.
MOUSERECT mouseRects[] = {
    {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_END_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
    {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr},
};

GAUGEHDR headers[kGaugeCount];
ELEMENT_STATIC_IMAGE surfaceElements[kGaugeCount];
ELEMENT_HEADER* elementLists[kGaugeCount][1];
GAUGEHDR* gaugeHeaderList[kGaugeCount + 1] = {
    &headers[0], &headers[1], &headers[2], &headers[3],
    &headers[4], &headers[5], &headers[6], nullptr,
};

// The routines of every gauge act on the first gauge's root element, whichever gauge calls.
ELEMENT_HEADER* FirstRootElement() {
    return gaugeHeaderList[0]->elements_list[0];
}

using Routines = StandardGaugeRoutines<FirstRootElement, Panels>;

void FillGauge(int index) {
    const GaugeSpec& gauge = kGauges[index];
    ELEMENT_STATIC_IMAGE& element = surfaceElements[index];
    GAUGEHDR& header = headers[index];
    element.header = {
        ELEMENT_TYPE_STATIC_IMAGE, kSurfaceResource, {0, 0}, nullptr, nullptr, &header};
    element.image_flags = gauge.imageFlags;
    elementLists[index][0] = &element.header;
    header.gauge_header_version = 1000;
    header.gauge_name = gauge.name;
    header.elements_list = elementLists[index];
    header.query_routine = Routines::Query;
    header.install_routine = Routines::Install;
    header.initialize_routine = Routines::Initialize;
    header.update_routine = Routines::Update;
    header.generate_routine = Routines::Generate;
    header.draw_routine = Routines::Draw;
    header.kill_routine = Routines::Kill;
    header.size_x_mm = gauge.sizeXmm;
    header.mouse_rect = mouseRects;
    header.gauge_callback = gauge.callback;
    header.guid = gauge.guid;
    for (auto& byte : header.after_guid) byte = 0;
}

// Completes the records when the module is loaded, before the simulator reads them.
const bool recordsFilled = [] {
    for (int i = 0; i < kGaugeCount; ++i) FillGauge(i);
    return true;
}();

}  // namespace

extern "C" {
ZEL_MODULE_EXPORT GAUGESLINKAGE Linkage = {
    0x13, DisplayModuleInit, DisplayModuleDeinit, 0, 0, 0x900, gaugeHeaderList,
};
}
