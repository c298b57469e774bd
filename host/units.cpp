/*
 * Holds a fixed table of unit names, each with its quantity and its factor to the quantity's
 * canonical unit, and finds a unit by exact name with a linear scan. KnownUnits exposes the table
 * in this order, so moving an entry renumbers the units.
 */
#include "host/units.h"

#include <array>

namespace host {
namespace {

// Feet in one nautical mile, about 6076.1, from 1852 m per nautical mile and 0.3048 m per foot.
constexpr double kFeetPerNauticalMile = 1852.0 / 0.3048;
// Knots in one foot per second, about 0.5925; dividing by 60 in the feet/minute row gives about
// 0.009875 knots per foot per minute.
constexpr double kKnotsPerFootPerSecond = 0.3048 * 3600.0 / 1852.0;
constexpr double kMillibarPerInHg = 33.86389;
constexpr double kMillibarPerPsf = 0.4788025898;

// Canonical units: degrees, feet, knots, gallons, pounds, pounds per hour, millibar, rpm,
// rankine, volts, megahertz; numbers and percentages as they are.
constexpr std::array<Unit, 19> kUnits{{
    {"bool", Quantity::Number, 1.0, true},
    {"degrees", Quantity::Angle, 1.0, false},
    {"feet/minute", Quantity::Speed, kKnotsPerFootPerSecond / 60.0, false},
    {"feet per second", Quantity::Speed, kKnotsPerFootPerSecond, false},
    {"feet", Quantity::Length, 1.0, false},
    {"gallons", Quantity::Volume, 1.0, false},
    {"knot", Quantity::Speed, 1.0, false},
    {"nautical miles", Quantity::Length, kFeetPerNauticalMile, false},
    {"number", Quantity::Number, 1.0, false},
    {"percent", Quantity::Number, 1.0, false},
    {"pounds", Quantity::Mass, 1.0, false},
    {"pounds per hour", Quantity::MassFlow, 1.0, false},
    {"psf", Quantity::Pressure, kMillibarPerPsf, false},
    {"rpm", Quantity::RotationSpeed, 1.0, false},
    {"rankine", Quantity::Temperature, 1.0, false},
    {"volts", Quantity::Voltage, 1.0, false},
    {"Megahertz", Quantity::Frequency, 1.0, false},
    {"inHg", Quantity::Pressure, kMillibarPerInHg, false},
    {"millibar", Quantity::Pressure, 1.0, false},
}};

}  // namespace

std::span<const Unit> KnownUnits() {
    return kUnits;
}

const Unit* FindUnit(const std::string& name) {
    // Spelling and case must match: "megahertz" finds nothing, while "Megahertz" does.
    for (const Unit& unit : kUnits) {
        if (name == unit.name) return &unit;
    }
    return nullptr;
}

}  // namespace host
