// Aircraft and environment variables and units, as the simulator enumerates them, and the
// aircraft's text variables (idents) that the calculator hands out. Panel thread only.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "host/units.h"
#include "platform/panel/panel_types.h"

namespace host {

class AircraftVars {
  public:
    AircraftVars();

    // Every name gets an enum, known to the simulator or not; the same name the same enum.
    // The known units have the enums 1 to 19 in the order of KnownUnits().
    ENUM VariableEnum(const std::string& name);
    ENUM UnitEnum(const std::string& name);

    // Value of a variable in the unit asked for. A value set without an index (index 0)
    // answers every index that has no value of its own. "bool" gives 1 for any non-zero
    // value; a unit of another quantity than the value's, or an unknown unit, gives 0; so does
    // a variable never set.
    double Get(ENUM variable, ENUM unit, SINT32 index) const;
    double Get(const std::string& name, SINT32 index, const Unit& unit);
    // Holds `value`, given in `unit`, in the unit's canonical unit.
    void Set(const std::string& name, SINT32 index, const Unit& unit, double value);

    // Text variables; null for a name that holds no text. A text stays where it is until the
    // next SetText of its name.
    const char* Text(const std::string& name) const;
    void SetText(const std::string& name, const std::string& text);

  private:
    struct Held {
        double canonical;
        Quantity quantity;
    };
    const Held* Find(ENUM variable, SINT32 index) const;

    std::map<std::string, ENUM> variables_;
    std::map<std::string, ENUM> units_;
    std::map<ENUM, const Unit*> unitsByEnum_;
    std::map<std::pair<ENUM, SINT32>, Held> values_;
    std::map<std::string, std::string> texts_;
};

}  // namespace host
