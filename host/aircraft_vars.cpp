/*
 * Keeps simulated aircraft variables keyed by enums that are handed out the first time a name is
 * seen. Set converts a value into its unit's canonical unit and stores it with the unit's
 * quantity. Get looks up (variable, index), falls back to index 0, and converts back only when the
 * unit asked for measures the same quantity. Texts live apart, keyed by name.
 */
#include "host/aircraft_vars.h"

namespace host {
namespace {

ENUM EnumOf(std::map<std::string, ENUM>& table, const std::string& name) {
    // emplace leaves a known name's enum untouched; a new name gets the map's size plus one, e.g.
    // the third distinct name gets 3. Nothing is ever erased, so enums stay unique.
    auto [it, added] = table.emplace(name, static_cast<ENUM>(table.size() + 1));
    return it->second;
}

}  // namespace

AircraftVars::AircraftVars() {
    // Runs UnitEnum over KnownUnits before any other call, so those units take the lowest enums in
    // their order.
    for (const Unit& unit : KnownUnits()) unitsByEnum_.emplace(UnitEnum(unit.name), &unit);
}

ENUM AircraftVars::VariableEnum(const std::string& name) {
    return EnumOf(variables_, name);
}

ENUM AircraftVars::UnitEnum(const std::string& name) {
    return EnumOf(units_, name);
}

const AircraftVars::Held* AircraftVars::Find(ENUM variable, SINT32 index) const {
    auto found = values_.find({variable, index});
    if (found == values_.end()) found = values_.find({variable, 0});
    return found == values_.end() ? nullptr : &found->second;
}

double AircraftVars::Get(ENUM variable, ENUM unitEnum, SINT32 index) const {
    const Held* held = Find(variable, index);
    const auto unit = unitsByEnum_.find(unitEnum);
    if (held == nullptr || unit == unitsByEnum_.end()) return 0.0;
    if (unit->second->isBool) return held->canonical != 0.0 ? 1.0 : 0.0;
    if (unit->second->quantity != held->quantity) return 0.0;
    // Example: with a held canonical value of 3.048 and a unit whose toCanonical is 0.3048, this
    // gives 10.
    return held->canonical / unit->second->toCanonical;
}

double AircraftVars::Get(const std::string& name, SINT32 index, const Unit& unit) {
    return Get(VariableEnum(name), UnitEnum(unit.name), index);
}

void AircraftVars::Set(const std::string& name, SINT32 index, const Unit& unit, double value) {
    // A bool unit stores 0 or 1 whatever its toCanonical, and Get reads it back the same way.
    const double canonical = unit.isBool ? (value != 0.0 ? 1.0 : 0.0) : value * unit.toCanonical;
    values_[{VariableEnum(name), index}] = {canonical, unit.quantity};
}

const char* AircraftVars::Text(const std::string& name) const {
    auto found = texts_.find(name);
    return found == texts_.end() ? nullptr : found->second.c_str();
}

void AircraftVars::SetText(const std::string& name, const std::string& text) {
    texts_[name] = text;
}

}  // namespace host
