// The records through which the simulator loads zel_varbridge: its service table, its module
// descriptor and the one gauge "varbridge" with its 10 x 10 image. Panel thread only.
#include "platform/panel/standard_routines.h"
#include "platform/os.h"
#include "var_bridge/bridge_channels.h"
#include "var_bridge/bridge_frame.h"
#include "var_bridge/panel_access.h"

namespace bridge {
namespace {

constexpr ID kBridgeImageResource = 256;
constexpr FLAGS32 kBridgeImageFlags = 0x83;
constexpr UINT32 kGaugeHeaderVersion = 800;
constexpr UINT32 kGaugeSizeMm = 10;

void FSAPI BridgeModuleInit() {
    RegisterBridgeVariables();
}

void FSAPI BridgeModuleDeinit() {
    DropFsuipcLink();
}

}  // namespace

extern GAUGEHDR bridgeGaugeHeader;

ELEMENT_STATIC_IMAGE bridgeImageElement{
    {ELEMENT_TYPE_STATIC_IMAGE, kBridgeImageResource, {0, 0}, nullptr, nullptr, &bridgeGaugeHeader},
    kBridgeImageFlags,
    nullptr,
    nullptr,
};

ELEMENT_HEADER* bridgeElementList[] = {&bridgeImageElement.header};

namespace {

// The seven standard gauge routines hand the gauge's root element to the element-list services.
ELEMENT_HEADER* RootElement() {
    return &bridgeImageElement.header;
}

PANELS* PanelTable() {
    return &Panels();
}

using Routines = StandardGaugeRoutines<RootElement, PanelTable>;

}  // namespace

GAUGEHDR bridgeGaugeHeader{
    .gauge_header_version = kGaugeHeaderVersion,
    .gauge_name = "varbridge",
    .elements_list = bridgeElementList,
    .query_routine = Routines::Query,
    .install_routine = Routines::Install,
    .initialize_routine = Routines::Initialize,
    .update_routine = Routines::Update,
    .generate_routine = Routines::Generate,
    .draw_routine = Routines::Draw,
    .kill_routine = Routines::Kill,
    .size_x_mm = kGaugeSizeMm,
    .gauge_callback = BridgeGaugeCallback,
};

GAUGEHDR* const bridgeGauges[] = {&bridgeGaugeHeader, nullptr};

}  // namespace bridge

extern "C" {

ZEL_MODULE_EXPORT GAUGESIMPORT ImportTable = {{PANELS_ID, nullptr}, {0, nullptr}};

ZEL_MODULE_EXPORT GAUGESLINKAGE Linkage = {
    0x13, bridge::BridgeModuleInit, bridge::BridgeModuleDeinit, 0, 0, 0x900, bridge::bridgeGauges,
};

}  // extern "C"

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
#endif
