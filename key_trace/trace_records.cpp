// What the simulator sees of the module: Linkage with the "evtrace" gauge header, its three
// elements, its mouse areas and the seven standard gauge routines. Read and called by the
// simulator on the panel thread.
#include "platform/panel/standard_routines.h"
#include "key_trace/trace_clicks.h"
#include "key_trace/trace_gauge.h"
#include "key_trace/trace_module.h"
#include "key_trace/trace_panel.h"

// Declared ahead because each element points back to the gauge header, which is defined after
// them.
extern GAUGEHDR evtraceGaugeHeader;

namespace {

constexpr ID kBackgroundBitmap = 256;
constexpr ID kLoggingOffBitmap = 512;  // the next one, 513, shows logging on
// The count text holds at most 20 characters; "Events = 00042" needs 14.
constexpr UINT32 kEventCountLength = 20;

constexpr PANEL_COLOR kWhite = 0xFFFFFF;
constexpr PANEL_COLOR kBlack = 0x000000;

ELEMENT_STRING eventCountElement = {
    .header = {ELEMENT_TYPE_STRING, 0, {12, 55}, nullptr, nullptr, &evtraceGaugeHeader},
    .image_flags = 0x87,
    .update_cb = EventCountText,
    .size = {110, 20},
    .fg_color = kWhite,
    .bg_color = kBlack,
    .hilite_color = kBlack,
    .font_name = "Glass Gauge",
    .font_weight = 500,
    .char_set = 1,
    .draw_text_flags = ELEMENT_TEXT_CENTER | ELEMENT_TEXT_WORDBREAK,
    .max_string_length = kEventCountLength,
    .string = nullptr,
};
// A null-terminated list of the elements after the state icon. The chain runs from the background
// to the icon to the count text.
ELEMENT_HEADER* afterStateIcon[] = {&eventCountElement.header, nullptr};

// Two pictures, matching the two values LoggingStateIcon returns.
ELEMENT_ICON stateIconElement = {
    .header = {ELEMENT_TYPE_ICON,
               kLoggingOffBitmap,
               {0, 21},
               nullptr,
               afterStateIcon,
               &evtraceGaugeHeader},
    .image_flags = 0x83,
    .update_cb = LoggingStateIcon,
    .picture_count = 2,
    .current_picture = 0,
};
ELEMENT_HEADER* afterBackground[] = {&stateIconElement.header, nullptr};

ELEMENT_STATIC_IMAGE backgroundElement = {
    .header = {ELEMENT_TYPE_STATIC_IMAGE,
               kBackgroundBitmap,
               {0, 0},
               nullptr,
               afterBackground,
               &evtraceGaugeHeader},
    .image_flags = 0x83,
    .image_data = nullptr,
    .hdc = nullptr,
};
// The head of the chain; RootElement reads it back through the header's elements_list.
ELEMENT_HEADER* traceRootElement = &backgroundElement.header;

// The one argument that fills the tooltip's %1!s! with the string LastEventTooltip returns.
MOUSE_ARG lastEventTooltipArgs[] = {{LastEventTooltip}};
MOUSE_TOOLTIP resetTooltip = {"Reset", nullptr, 0};
MOUSE_TOOLTIP activateTooltip = {"Activate", nullptr, 0};
MOUSE_TOOLTIP lastEventTooltip = {"%1!s!", lastEventTooltipArgs, 1};

// Group opens a parent area, Tooltip and Click add children to it, and Mark closes a group or the
// whole list. Click fires on a single left click and shows a hand cursor.
constexpr MOUSERECT Group(PIXBOX box) {
    return {MOUSE_RECT_PARENT, box, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
}
constexpr MOUSERECT Tooltip(MOUSE_TOOLTIP* tooltip) {
    return {MOUSE_RECT_USER, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, tooltip};
}
constexpr MOUSERECT Click(PIXBOX box, PMOUSE_FUNCTION function) {
    return {MOUSE_RECT_CHILD, box, CURSOR_HAND, 0, MOUSE_LEFTSINGLE, 0, function, nullptr};
}
constexpr MOUSERECT Mark(UINT32 type) {
    return {type, {0, 0, 0, 0}, CURSOR_NONE, 0, 0, 0, nullptr, nullptr};
}

// Three groups each hold a tooltip and close with an end mark. The two click areas sit in the
// outer group, which the second-last mark closes. Each click box shares its group's bottom edge
// but starts 10 pixels lower: reset runs from y 20 to 53 inside 10 to 53.
MOUSERECT traceMouseRects[] = {
    Group({0, 0, 0, 0}),
    Group({72, 10, 55, 43}),
    Tooltip(&resetTooltip),
    Mark(MOUSE_RECT_END_PARENT),
    Group({5, 10, 61, 43}),
    Tooltip(&activateTooltip),
    Mark(MOUSE_RECT_END_PARENT),
    Group({1, 55, 128, 24}),
    Tooltip(&lastEventTooltip),
    Mark(MOUSE_RECT_END_PARENT),
    Click({72, 20, 55, 33}, ResetLog),
    Click({5, 20, 61, 33}, ToggleLogging),
    Mark(MOUSE_RECT_END_PARENT),
    Mark(MOUSE_RECT_EOL),
};

// Hands StandardGaugeRoutines the first element through the gauge header.
ELEMENT_HEADER* RootElement() {
    return evtraceGaugeHeader.elements_list[0];
}

using Routines = StandardGaugeRoutines<RootElement, Panels>;

}  // namespace

GAUGEHDR evtraceGaugeHeader = {
    .gauge_header_version = 800,
    .gauge_name = "evtrace",
    .elements_list = &traceRootElement,
    .query_routine = Routines::Query,
    .install_routine = Routines::Install,
    .initialize_routine = Routines::Initialize,
    .update_routine = Routines::Update,
    .generate_routine = Routines::Generate,
    .draw_routine = Routines::Draw,
    .kill_routine = Routines::Kill,
    .size_x_mm = 120,
    .mouse_rect = traceMouseRects,
    .gauge_callback = TraceGaugeCallback,
};

namespace {
// A null-terminated list of the module's one gauge.
GAUGEHDR* const traceGaugeHeaders[] = {&evtraceGaugeHeader, nullptr};
}

extern "C" {
// Exported so that the simulator finds the module's init, deinit and gauge list.
ZEL_MODULE_EXPORT GAUGESLINKAGE Linkage = {
    0x13, TraceModuleInit, TraceModuleDeinit, 0, 0, 0x900, traceGaugeHeaders,
};
}
