#include "host/aircraft_vars.h"

namespace host {
namespace {

ENUM EnumOf(std::map<std::string, ENUM>& table, const std::string& name) {
    auto [it, added] = table.emplace(name, static_cast<ENUM>(table.size() + 1));
    return it->second;
}

}  // namespace

ENUM AircraftVars::VariableEnum(const std::string& name) {
    return EnumOf(variables_, name);
}

ENUM AircraftVars::UnitEnum(const std::string& name) {
    return EnumOf(units_, name);
}

double AircraftVars::Get(ENUM variable, ENUM, SINT32 index) const {
    auto found = values_.find({variable, index});
    return found == values_.end() ? 0.0 : found->second;
}

void AircraftVars::Set(const std::string& name, SINT32 index, double value) {
    values_[{VariableEnum(name), index}] = value;
}

}  // namespace host
