// The panel service table that the simulator hands a module through its ImportTable.
// Our own layout: one slot per service the modules call.
#pragma once

#include "platform/panel/gauge_records.h"

using GAUGE_KEY_EVENT_HANDLER = void(FSAPI*)(ID32 event, UINT32 evdata, PVOID_PANEL userdata);

// A module variable looked up by number (for example the simulation clock).
struct MODULE_VAR {
    ID id;
    PVOID_PANEL var_ptr;
    UINT32 var_type;
    FLOAT64 var_value;
    FLOAT64 var_old;
};

struct PANELS {
    // Element lists, behind a gauge's seven standard routines.
    void(FSAPI* element_list_query)(ELEMENT_HEADER* element);
    void(FSAPI* element_list_install)(ELEMENT_HEADER* element, PVOID_PANEL resource_file_handle);
    void(FSAPI* element_list_initialize)(ELEMENT_HEADER* element);
    void(FSAPI* element_list_update)(ELEMENT_HEADER* element);
    void(FSAPI* element_list_generate)(ELEMENT_HEADER* element, UINT32 phase);
    void(FSAPI* element_list_plot)(ELEMENT_HEADER* element);
    void(FSAPI* element_list_kill)(ELEMENT_HEADER* element);

    // Aircraft and environment variables.
    FLOAT64(FSAPI* aircraft_varget)(ENUM simvar, ENUM units, SINT32 index);
    ENUM(FSAPI* get_aircraft_var_enum)(PCSTRINGZ name);
    ENUM(FSAPI* get_units_enum)(PCSTRINGZ name);
    BOOL(FSAPI* execute_calculator_code)
    (PCSTRINGZ code, FLOAT64* fvalue, SINT32* ivalue, PCSTRINGZ* svalue);
    void(FSAPI* lookup_var)(MODULE_VAR* var);

    // Named panel variables.
    ID(FSAPI* register_named_variable)(PCSTRINGZ name);
    ID(FSAPI* check_named_variable)(PCSTRINGZ name);
    FLOAT64(FSAPI* get_named_variable_value)(ID id);
    void(FSAPI* set_named_variable_value)(ID id, FLOAT64 value);

    // Key events.
    ERR(FSAPI* trigger_key_event)(ID32 event_id, UINT32 value);
    void(FSAPI* register_key_event_handler)(GAUGE_KEY_EVENT_HANDLER handler, PVOID_PANEL userdata);
    void(FSAPI* unregister_key_event_handler)(GAUGE_KEY_EVENT_HANDLER handler,
                                              PVOID_PANEL userdata);
};
