// The units of measure the simulator converts aircraft variables between. Every quantity has
// one canonical unit in which the host holds values; a unit is a factor to it.
#pragma once

#include <span>
#include <string>

namespace host {

enum class Quantity {
    Number,  // plain numbers and percentages; "bool" stores 0 or 1 here
    Angle,
    Length,
    Speed,
    Volume,
    Mass,
    MassFlow,
    Pressure,
    RotationSpeed,
    Temperature,
    Voltage,
    Frequency,
};

struct Unit {
    const char* name;
    Quantity quantity;
    double toCanonical;  // one of this unit in the quantity's canonical unit
    bool isBool;         // reads 1 for any non-zero value, whatever the quantity
};

// The units the simulator knows, in the order of their enums (the first is enum 1).
std::span<const Unit> KnownUnits();

// The known unit of that name (exact spelling), or null.
const Unit* FindUnit(const std::string& name);

}  // namespace host
