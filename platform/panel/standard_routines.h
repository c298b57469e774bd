// The seven standard routines of a gauge header. Each hands the element that `Element` returns
// to the matching element-list service of the table that `Services` returns. Panel thread only.
#pragma once

#include "platform/panel/panel_services.h"

template <ELEMENT_HEADER* (*Element)(), PANELS* (*Services)()>
struct StandardGaugeRoutines {
    static void FSAPI Query() { Services()->element_list_query(Element()); }
    static void FSAPI Install(PVOID_PANEL resourceFile) {
        Services()->element_list_install(Element(), resourceFile);
    }
    static void FSAPI Initialize() { Services()->element_list_initialize(Element()); }
    static void FSAPI Update() { Services()->element_list_update(Element()); }
    static void FSAPI Generate(UINT32 phase) {
        Services()->element_list_generate(Element(), phase);
    }
    static void FSAPI Draw() { Services()->element_list_plot(Element()); }
    static void FSAPI Kill() { Services()->element_list_kill(Element()); }
};
