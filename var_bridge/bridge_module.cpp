// The records through which the simulator loads zel_varbridge: its service table, its module
// descriptor and the one gauge "varbridge" with its 10 x 10 image. Panel thread only.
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

void FSAPI GaugeQueryRoutine() {
    Panels().element_list_query(RootElement());
}
void FSAPI GaugeInstallRoutine(PVOID_PANEL resourceFile) {
    Panels().element_list_install(RootElement(), resourceFile);
}
void FSAPI GaugeInitializeRoutine() {
    Panels().element_list_initialize(RootElement());
}
void FSAPI GaugeUpdateRoutine() {
    Panels().element_list_update(RootElement());
}
void FSAPI GaugeGenerateRoutine(UINT32 phase) {
    Panels().element_list_generate(RootElement(), phase);
}
void FSAPI GaugeDrawRoutine() {
    Panels().element_list_plot(RootElement());
}
void FSAPI GaugeKillRoutine() {
    Panels().element_list_kill(RootElement());
}

}  // namespace

GAUGEHDR bridgeGaugeHeader{
    .gauge_header_version = kGaugeHeaderVersion,
    .gauge_name = "varbridge",
    .elements_list = bridgeElementList,
    .query_routine = GaugeQueryRoutine,
    .install_routine = GaugeInstallRoutine,
    .initialize_routine = GaugeInitializeRoutine,
    .update_routine = GaugeUpdateRoutine,
    .generate_routine = GaugeGenerateRoutine,
    .draw_routine = GaugeDrawRoutine,
    .kill_routine = GaugeKillRoutine,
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
