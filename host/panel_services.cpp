/*
 * Fills the PANELS table with plain FSAPI functions, each forwarding to the Sim that
 * Sim::Current() returns at the moment of the call, so one table serves whichever simulation is
 * current. The element-list routines only record the routine's name and the element in Sim's
 * elementCalls. Routines taking a name answer -1 for a null name without reaching Sim; the others
 * pass their arguments through unchanged.
 */
#include "host/panel_services.h"

#include "host/module_vars.h"
#include "host/sim.h"

namespace host {
namespace {

// Looked up on every call rather than kept, so the functions follow a change of current Sim.
Sim& S() {
    return Sim::Current();
}

// Only the routine name and the element pointer are kept.
void RecordElementCall(const char* routine, ELEMENT_HEADER* element) {
    S().elementCalls.push_back({routine, element});
}

void FSAPI ElementQuery(ELEMENT_HEADER* e) {
    RecordElementCall("query", e);
}
// The panel argument is not used.
void FSAPI ElementInstall(ELEMENT_HEADER* e, PVOID_PANEL) {
    RecordElementCall("install", e);
}
void FSAPI ElementInitialize(ELEMENT_HEADER* e) {
    RecordElementCall("initialize", e);
}
void FSAPI ElementUpdate(ELEMENT_HEADER* e) {
    RecordElementCall("update", e);
}
// The UINT32 argument is dropped.
void FSAPI ElementGenerate(ELEMENT_HEADER* e, UINT32) {
    RecordElementCall("generate", e);
}
void FSAPI ElementPlot(ELEMENT_HEADER* e) {
    RecordElementCall("plot", e);
}
void FSAPI ElementKill(ELEMENT_HEADER* e) {
    RecordElementCall("kill", e);
}

FLOAT64 FSAPI AircraftVarGet(ENUM variable, ENUM unit, SINT32 index) {
    return S().aircraft().Get(variable, unit, index);
}
ENUM FSAPI AircraftVarEnum(PCSTRINGZ name) {
    return name ? S().aircraft().VariableEnum(name) : -1;
}
ENUM FSAPI UnitsEnum(PCSTRINGZ name) {
    return name ? S().aircraft().UnitEnum(name) : -1;
}

BOOL FSAPI ExecuteCalculatorCode(PCSTRINGZ code, FLOAT64* number, SINT32* integer,
                                 PCSTRINGZ* text) {
    return S().calculator().Execute(code, number, integer, text);
}

ID FSAPI RegisterNamed(PCSTRINGZ name) {
    return name ? S().RegisterNamedVariable(name) : -1;
}
ID FSAPI CheckNamed(PCSTRINGZ name) {
    return name ? S().CheckNamedVariable(name) : -1;
}
FLOAT64 FSAPI GetNamed(ID id) {
    return S().ReadNamedVariable(id);
}
// Ids are passed on without any check here.
void FSAPI SetNamed(ID id, FLOAT64 value) {
    S().WriteNamedVariable(id, value);
}

// Reports 0 whatever Sim does with the event.
ERR FSAPI TriggerKeyEvent(ID32 id, UINT32 value) {
    S().TriggerKeyEvent(id, value);
    return 0;
}
// Handler and user data go through as a pair; unregistering passes the same pair back.
void FSAPI RegisterKeyHandler(GAUGE_KEY_EVENT_HANDLER handler, PVOID_PANEL userdata) {
    S().RegisterKeyHandler(handler, userdata);
}
void FSAPI UnregisterKeyHandler(GAUGE_KEY_EVENT_HANDLER handler, PVOID_PANEL userdata) {
    S().UnregisterKeyHandler(handler, userdata);
}

}  // namespace

// Only these fields are set; any other field of the table keeps the value it had. lookup_var goes
// to LookupModuleVar.
void FillPanelServices(PANELS& services) {
    services.element_list_query = ElementQuery;
    services.element_list_install = ElementInstall;
    services.element_list_initialize = ElementInitialize;
    services.element_list_update = ElementUpdate;
    services.element_list_generate = ElementGenerate;
    services.element_list_plot = ElementPlot;
    services.element_list_kill = ElementKill;
    services.aircraft_varget = AircraftVarGet;
    services.get_aircraft_var_enum = AircraftVarEnum;
    services.get_units_enum = UnitsEnum;
    services.execute_calculator_code = ExecuteCalculatorCode;
    services.lookup_var = LookupModuleVar;
    services.register_named_variable = RegisterNamed;
    services.check_named_variable = CheckNamed;
    services.get_named_variable_value = GetNamed;
    services.set_named_variable_value = SetNamed;
    services.trigger_key_event = TriggerKeyEvent;
    services.register_key_event_handler = RegisterKeyHandler;
    services.unregister_key_event_handler = UnregisterKeyHandler;
}

}  // namespace host
