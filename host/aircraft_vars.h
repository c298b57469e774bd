// Aircraft and environment variables and units, as the simulator enumerates them.
// Panel thread only.
#pragma once

#include <map>
#include <string>

#include "platform/panel/panel_types.h"

namespace host {

class AircraftVars {
  public:
    // Every name gets an enum, known to the simulator or not; the same name the same enum.
    ENUM VariableEnum(const std::string& name);
    ENUM UnitEnum(const std::string& name);

    // Value of a variable in the unit asked for; 0 for anything never set.
    double Get(ENUM variable, ENUM unit, SINT32 index) const;
    void Set(const std::string& name, SINT32 index, double value);

  private:
    std::map<std::string, ENUM> variables_;
    std::map<std::string, ENUM> units_;
    std::map<std::pair<ENUM, SINT32>, double> values_;
};

}  // namespace host
