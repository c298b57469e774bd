// Aircraft variables as the modules reach them: enums from the panel services, values read in
// the unit a module asks for.
#include <gtest/gtest.h>

#include <string>

#include "host/sim.h"

namespace host {
namespace {

// Tests aircraft variables through the panel service table of a Sim. Read turns the variable name
// and the unit name into enums and passes them to aircraft_varget. Set writes directly into the
// sim's aircraft store with the unit found by FindUnit. Each test has its own Sim, so no values
// carry over between tests.
class AircraftVarsTest : public ::testing::Test {
  protected:
    double Read(const char* variable, const char* unit, SINT32 index = 0) {
        PANELS* panels = sim.services();
        return panels->aircraft_varget(panels->get_aircraft_var_enum(variable),
                                       panels->get_units_enum(unit), index);
    }
    void Set(const char* variable, const char* unit, double value, SINT32 index = 0) {
        sim.aircraft().Set(variable, index, *FindUnit(unit), value);
    }

    Sim sim;
};

TEST_F(AircraftVarsTest, KnownUnitsHaveTheirEnumsInTheirOrder) {
    const char* const names[] = {"bool",      "degrees", "feet/minute", "feet per second",
                                 "feet",      "gallons", "knot",        "nautical miles",
                                 "number",    "percent", "pounds",      "pounds per hour",
                                 "psf",       "rpm",     "rankine",     "volts",
                                 "Megahertz", "inHg",    "millibar"};
    // Known units are numbered from 1 in list order. An unknown unit gets 20, the next number
    // after the 19 known units, and keeps it when asked again.
    ENUM expected = 1;
    for (const char* name : names) {
        EXPECT_EQ(sim.services()->get_units_enum(name), expected++) << name;
    }
    EXPECT_EQ(sim.services()->get_units_enum("furlongs"), 20);
    EXPECT_EQ(sim.services()->get_units_enum("furlongs"), 20);
}

TEST_F(AircraftVarsTest, EveryNameGetsItsOwnLastingEnum) {
    PANELS* panels = sim.services();
    const ENUM altitude = panels->get_aircraft_var_enum("INDICATED ALTITUDE");
    const ENUM unknown = panels->get_aircraft_var_enum("NO SUCH VARIABLE");
    EXPECT_NE(altitude, unknown);
    // An unknown variable name still gets a positive enum of its own, reads 0, and a null name
    // gives -1.
    EXPECT_GT(unknown, 0);
    EXPECT_EQ(panels->get_aircraft_var_enum("INDICATED ALTITUDE"), altitude);
    EXPECT_EQ(panels->get_aircraft_var_enum(nullptr), -1);
    EXPECT_EQ(Read("NO SUCH VARIABLE", "feet"), 0.0);
}

struct Conversion {
    const char* setUnit;
    double value;
    const char* readUnit;
    double expected;
    double tolerance;
};

TEST_F(AircraftVarsTest, ConvertsToTheUnitAskedFor) {
    // 100 knots times 6076.115 feet per 3600 seconds gives 168.781 feet per second, and times 60
    // gives 10126.86 feet per minute. 2.5 nautical miles times 6076.115 gives 15190.29 feet. 29.92
    // inHg times about 33.864 gives 1013.21 millibar.
    const Conversion cases[] = {
        {"knot", 100.0, "feet per second", 168.78099, 1e-4},
        {"knot", 100.0, "feet/minute", 10126.859, 1e-3},
        {"feet/minute", 500.0, "feet/minute", 500.0, 1e-9},
        {"feet per second", 10.0, "knot", 5.924838, 1e-6},
        {"feet", 6076.1154855, "nautical miles", 1.0, 1e-9},
        {"nautical miles", 2.5, "feet", 15190.2887, 1e-3},
        {"inHg", 29.92, "millibar", 1013.2076, 1e-3},
        {"millibar", 1013.25, "inHg", 29.92126, 1e-5},
        {"psf", 2116.22, "inHg", 29.9213, 1e-3},
        {"percent", 87.5, "number", 87.5, 0.0},
        {"number", 7700.0, "number", 7700.0, 0.0},
        {"gallons", 100.0, "gallons", 100.0, 0.0},
        {"pounds", 3300.0, "pounds", 3300.0, 0.0},
        {"pounds per hour", 650.0, "pounds per hour", 650.0, 0.0},
        {"rpm", 2350.0, "rpm", 2350.0, 0.0},
        {"rankine", 518.67, "rankine", 518.67, 0.0},
        {"volts", 28.0, "volts", 28.0, 0.0},
        {"Megahertz", 118.3, "Megahertz", 118.3, 0.0},
        {"degrees", -12.5, "degrees", -12.5, 0.0},
    };
    for (const Conversion& c : cases) {
        // Every case writes the same variable, so each Set replaces the value from the case
        // before.
        Set("SOME VARIABLE", c.setUnit, c.value);
        EXPECT_NEAR(Read("SOME VARIABLE", c.readUnit), c.expected, c.tolerance)
            << c.value << " " << c.setUnit << " in " << c.readUnit;
    }
}

TEST_F(AircraftVarsTest, BoolIsOneForAnyNonZeroValue) {
    const double values[] = {28.0, 0.001, -3.0};
    for (double value : values) {
        // Any non-zero value reads as 1 in bool, including tiny and negative values.
        Set("ELECTRICAL AVIONICS BUS VOLTAGE", "volts", value);
        EXPECT_EQ(Read("ELECTRICAL AVIONICS BUS VOLTAGE", "bool"), 1.0) << value;
    }
    Set("ELECTRICAL AVIONICS BUS VOLTAGE", "volts", 0.0);
    EXPECT_EQ(Read("ELECTRICAL AVIONICS BUS VOLTAGE", "bool"), 0.0);
    // Setting 5 in the bool unit stores 1, which is what reads back as a number.
    Set("ELECTRICAL MASTER BATTERY", "bool", 5.0);
    EXPECT_EQ(Read("ELECTRICAL MASTER BATTERY", "number"), 1.0);
}

TEST_F(AircraftVarsTest, OtherQuantitiesAndUnknownUnitsReadZero) {
    Set("AIRSPEED INDICATED", "knot", 152.3);
    // Feet is a different quantity from knots, so the read gives 0, as does the unknown unit.
    EXPECT_EQ(Read("AIRSPEED INDICATED", "feet"), 0.0);
    EXPECT_EQ(Read("AIRSPEED INDICATED", "furlongs"), 0.0);
    EXPECT_NEAR(Read("AIRSPEED INDICATED", "knot"), 152.3, 1e-12);
}

TEST_F(AircraftVarsTest, ValueWithoutIndexAnswersEveryIndexWithoutOwnValue) {
    // A Set without an index writes index 0. That value answers every index that has no value of
    // its own: index 1 of PROP RPM reads 2000. NAV DME has no index 0 value, so index 2 reads 0.
    Set("HSI CDI NEEDLE", "number", 17.0);
    EXPECT_EQ(Read("HSI CDI NEEDLE", "number", 1), 17.0);
    Set("PROP RPM", "rpm", 2000.0);
    Set("PROP RPM", "rpm", 940.0, 2);
    EXPECT_EQ(Read("PROP RPM", "rpm", 1), 2000.0);
    EXPECT_EQ(Read("PROP RPM", "rpm", 2), 940.0);
    Set("NAV DME", "nautical miles", 4.0, 1);
    EXPECT_EQ(Read("NAV DME", "nautical miles", 1), 4.0);
    EXPECT_EQ(Read("NAV DME", "nautical miles", 2), 0.0);
}

}  // namespace
}  // namespace host
