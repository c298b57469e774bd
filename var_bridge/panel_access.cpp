/*
 * Reaches the simulator's panel services to look up and read a named variable by name, or set one
 * by its id.
 */
#include "var_bridge/panel_access.h"

namespace bridge {

NamedValue ReadNamedVariable(PCSTRINGZ name) {
    const ID id = Panels().check_named_variable(name);
    // The id goes back with the value so a caller can pass it to SetNamedVariable.
    return {id, Panels().get_named_variable_value(id)};
}

void SetNamedVariable(ID id, FLOAT64 value) {
    Panels().set_named_variable_value(id, value);
}

}  // namespace bridge
