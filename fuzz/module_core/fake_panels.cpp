/*
 * Stands in for the simulator's service table. InstallFakePanels points ImportTable's panel entry
 * at a table of stubs. Each name registered then gets the next id from 0x1000, every variable read
 * answers 0, and the calculator answers FALSE. Writes and key events are appended to vectors that
 * TakeWrites and TakeEvents drain. InstallFakePanels drains whatever RegisterSimVariables wrote,
 * so a target's first TakeWrites sees only what happened after setup.
 */
#include "fake_panels.h"

#include <utility>

#include "module_core/values/panels.h"
#include "module_core/values/sim_variable_ids.h"

GAUGESIMPORT ImportTable = {};

namespace fuzz {
namespace {

constexpr ID kFirstId = 0x1000;

ID nextId = kFirstId;
std::vector<Write> writes;
std::vector<Event> events;

ID FSAPI Register(PCSTRINGZ) {
    return nextId++;
}
ENUM FSAPI AnyEnum(PCSTRINGZ) {
    return 1;
}
FLOAT64 FSAPI Zero(ENUM, ENUM, SINT32) {
    return 0.0;
}
FLOAT64 FSAPI ZeroNamed(ID) {
    return 0.0;
}
BOOL FSAPI NoResult(PCSTRINGZ, FLOAT64*, SINT32*, PCSTRINGZ*) {
    return FALSE;
}
void FSAPI KeepWrite(ID id, FLOAT64 value) {
    writes.push_back({id, value});
}
ERR FSAPI KeepEvent(ID32 id, UINT32 value) {
    events.push_back({id, value});
    return 0;
}

PANELS services = [] {
    PANELS table{};
    table.register_named_variable = Register;
    table.get_units_enum = AnyEnum;
    table.get_aircraft_var_enum = AnyEnum;
    table.aircraft_varget = Zero;
    table.get_named_variable_value = ZeroNamed;
    table.execute_calculator_code = NoResult;
    table.set_named_variable_value = KeepWrite;
    table.trigger_key_event = KeepEvent;
    return table;
}();

}  // namespace

void InstallFakePanels() {
    ImportTable.PANELSentry.fnptr = &services;
    RegisterSimVariables();
    TakeWrites();
}

std::vector<Write> TakeWrites() {
    return std::exchange(writes, {});
}

std::vector<Event> TakeEvents() {
    return std::exchange(events, {});
}

bool IsRegisteredId(ID id) {
    // Register only ever increments nextId, so this range is exactly the set of ids handed out so
    // far.
    return id >= kFirstId && id < nextId;
}

}  // namespace fuzz
