// Script commands that set and print the simulator's variables, and `run`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "host/script.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh, unstarted host; the scripts only set and read simulator state.
class ScriptVarsTest : public ::testing::Test {
  protected:
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        RunScript(host, in, out);
        return out.str();
    }
    // Reads the aircraft variable converted into `unit`, which lets a test set a value in one unit
    // and check it in another.
    double Read(const char* variable, const char* unit, SINT32 index = 0) {
        return host.sim().aircraft().Get(variable, index, *FindUnit(unit));
    }
    std::string CalculatorText(const std::string& variable) {
        PCSTRINGZ text = nullptr;
        host.sim().calculator().Execute(("(A:" + variable + ",string)").c_str(), nullptr, nullptr,
                                        &text);
        return text ? text : "<none>";
    }
    // Writes `text` into a folder named by the process id and returns the file's path; callers
    // remove the folder themselves.
    fs::path TempFile(const std::string& name, const std::string& text) {
        const fs::path dir =
            fs::temp_directory_path() / ("script-vars-test-" + std::to_string(getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    Host host;
};

TEST_F(ScriptVarsTest, SetsAircraftVariablesInTheirUnitAndIndex) {
    // Variable names and units may contain spaces, and ":n" after the name selects index n. Worked
    // conversions: 10 ft/s is 10 × 0.3048 × 3600 / 1852 ≈ 5.924838 knots, and 2.5 nmi is 2.5 ×
    // 1852 / 0.3048 ≈ 15190.2887 feet.
    Run("set A:AIRSPEED INDICATED knot 152.3\n"
        "set A:PROP RPM:2 rpm 940\n"
        "set A:VELOCITY BODY Z feet per second 10\n"
        "set A:NAV DME:1 nautical miles 2.5\n");
    EXPECT_DOUBLE_EQ(Read("AIRSPEED INDICATED", "knot"), 152.3);
    EXPECT_EQ(Read("PROP RPM", "rpm", 2), 940.0);
    // Setting index 2 leaves index 1 at 0, so each index holds its own value.
    EXPECT_EQ(Read("PROP RPM", "rpm", 1), 0.0);
    EXPECT_NEAR(Read("VELOCITY BODY Z", "knot"), 5.924838, 1e-6);
    EXPECT_NEAR(Read("NAV DME", "feet", 1), 15190.2887, 1e-3);
}

TEST_F(ScriptVarsTest, PrintsOneLinePerVariable) {
    const std::string out =
        Run("set L:EVENTS_ID 0.1\n"
            "print L:EVENTS_ID\n"
            "print L:NEVER_SET\n"
            "set A:KOHLSMAN SETTING HG:1 inHg 29.92\n"
            "print A:KOHLSMAN SETTING HG:1 inHg\n"
            "set A:ELECTRICAL AVIONICS BUS VOLTAGE volts 28\n"
            "print A:ELECTRICAL AVIONICS BUS VOLTAGE bool\n");
    // Values print with 17 significant digits, so 0.1 prints as 0.10000000000000001. An unset L:
    // variable prints 0, and 28 volts read as bool prints 1.
    EXPECT_EQ(out,
              "L:EVENTS_ID = 0.10000000000000001\n"
              "L:NEVER_SET = 0\n"
              "A:KOHLSMAN SETTING HG:1 inHg = 29.920000000000002\n"
              "A:ELECTRICAL AVIONICS BUS VOLTAGE bool = 1\n");
    // Printing an unset L: variable does not create it; the check still finds no variable by that
    // name.
    EXPECT_EQ(host.sim().CheckNamedVariable("NEVER_SET"), -1);
}

TEST_F(ScriptVarsTest, SetsNamedVariablesAndTexts) {
    // A text is the rest of the line. Quotes are needed to set an empty text and are stripped from
    // the stored value.
    Run("set L:Eng1_Ctrl 3.7\n"
        "set T:NAV1 IDENT ABC\n"
        "set T:GPS WP NEXT ID \"KSEA 16L\"\n"
        "set T:NAV2 IDENT \"\"\n");
    EXPECT_EQ(host.sim().NamedVariable("Eng1_Ctrl"), 3.7);
    EXPECT_EQ(CalculatorText("NAV1 IDENT"), "ABC");
    EXPECT_EQ(CalculatorText("GPS WP NEXT ID"), "KSEA 16L");
    EXPECT_EQ(CalculatorText("NAV2 IDENT"), "");
    EXPECT_EQ(CalculatorText("GPS WP PREV ID"), "<none>");
}

TEST_F(ScriptVarsTest, RejectsMalformedLines) {
    // The cases cover an unknown prefix, an unknown unit, a non-numeric value, an empty name, an
    // index too large to parse, missing values or units, printing an A: variable with no unit,
    // printing a T: text at all, and an empty L: name.
    const char* const lines[] = {
        "set X:FOO 1",
        "set A:FOO furlongs 3",
        "set A:FOO knot abc",
        "set A: knot 3",
        "set A:FOO:99999999999 knot 1",
        "set A:FOO knot",
        "set L:FOO",
        "set L: 3",
        "set T:NAV1",
        "set",
        "print A:FOO",
        "print T:NAV1 IDENT",
        "print L:",
    };
    for (const char* line : lines) {
        EXPECT_THROW(Run(line), std::runtime_error) << line;
    }
}

TEST_F(ScriptVarsTest, RunsOtherScriptFiles) {
    const fs::path inner = TempFile("inner.script", "set L:DEPTH 2\nprint L:DEPTH\n");
    const fs::path outer =
        TempFile("outer.script", "set L:DEPTH 1\nrun " + inner.string() + "\nprint L:DEPTH\n");
    // The inner script overwrites DEPTH, and the outer script's print after run also shows 2, so a
    // nested script shares the caller's host and output.
    EXPECT_EQ(Run("run " + outer.string()), "L:DEPTH = 2\nL:DEPTH = 2\n");
    fs::remove_all(inner.parent_path());
}

TEST_F(ScriptVarsTest, RunStopsAtMissingFilesAndEndlessNesting) {
    EXPECT_THROW(Run("run /no/such/file.script"), std::runtime_error);
    EXPECT_THROW(Run("run"), std::runtime_error);
    const fs::path self = TempFile("self.script", "");
    // Rewrites the file so that it runs itself, which can only end through the nesting limit.
    std::ofstream(self) << "run " << self.string() << "\n";
    try {
        Run("run " + self.string());
        ADD_FAILURE() << "a script that runs itself ended";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nested too deep"), std::string::npos);
    }
    fs::remove_all(self.parent_path());
    // After the nesting error the same host still runs scripts.
    EXPECT_NO_THROW(Run("set L:AFTER 1"));
}

TEST_F(ScriptVarsTest, DemoFlightStatePowersEveryDisplay) {
    // ZEL_SOURCE_DIR is a string literal joined to the rest of the path at compile time.
    Run("run " ZEL_SOURCE_DIR "/demo/flight_state.script\n");
    EXPECT_EQ(Read("ELECTRICAL AVIONICS BUS VOLTAGE", "bool"), 1.0);
    EXPECT_EQ(Read("ELECTRICAL MASTER BATTERY", "bool"), 1.0);
    // All four PFDs and the CDU are set to 2 by the demo script.
    for (const char* name : {"pfd1_offnightday", "pfd2_offnightday", "pfd3_offnightday",
                             "pfd4_offnightday", "cdu_offnightday"}) {
        EXPECT_EQ(host.sim().NamedVariable(name), 2.0) << name;
    }
    EXPECT_GT(Read("AIRSPEED INDICATED", "knot"), 100.0);
    EXPECT_GT(Read("INDICATED ALTITUDE", "feet"), 1000.0);
    EXPECT_EQ(Read("VERTICAL SPEED", "feet/minute"), 0.0);
}

}  // namespace
}  // namespace host
