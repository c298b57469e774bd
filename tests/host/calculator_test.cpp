// The calculator codes the modules run, through the panel service.
#include <gtest/gtest.h>

#include <chrono>

#include "host/sim.h"

namespace host {
namespace {

// Tests calculator codes run through the panel service's execute_calculator_code. The six zulu
// codes read year, month, day, hour, minute and second from the simulation clock, offset by the
// calculator's zuluAtClockZero. The codes are checked across second, day, month, year and leap-day
// roll-overs. String codes hand back texts held by the aircraft store. Any code that is not
// recognised returns FALSE and writes none of its outputs. Each test builds its own Sim.
constexpr const char* kZuluCodes[] = {
    "(E:ZULU YEAR, number)",           "(E:ZULU MONTH OF YEAR, number)",
    "(E:ZULU DAY OF MONTH, number)",   "(E:ZULU TIME, hours) 24 % flr",
    "(E:ZULU TIME, minutes) 60 % flr", "(E:ZULU TIME, seconds) 60 % flr",
};

// Converts a calendar date and time of day into seconds since the Unix epoch, through std::chrono
// days.
double SecondsSince1970(std::chrono::year_month_day date, int hour, int minute, double second) {
    using namespace std::chrono;
    return duration<double>(sys_days{date}.time_since_epoch()).count() + hour * 3600.0 +
           minute * 60.0 + second;
}

class CalculatorTest : public ::testing::Test {
  protected:
    BOOL Run(PCSTRINGZ code, FLOAT64* number, SINT32* integer, PCSTRINGZ* text) {
        return sim.services()->execute_calculator_code(code, number, integer, text);
    }

    Sim sim;
};

struct ZuluCase {
    double clock;
    double expected[6];
};

TEST_F(CalculatorTest, ZuluCodesFollowTheSimulationClock) {
    using namespace std::chrono;
    // Clock zero is 1.75 seconds before midnight at a year's end. 58.25 + 1.5 gives 59.75, which
    // floors to 59, and + 1.75 gives exactly 60, which rolls over the day, month and year.
    sim.calculator().zuluAtClockZero = SecondsSince1970(year{2023} / 12 / 31, 23, 59, 58.25);
    const ZuluCase cases[] = {
        {0.0, {2023, 12, 31, 23, 59, 58}},
        {1.5, {2023, 12, 31, 23, 59, 59}},
        {1.75, {2024, 1, 1, 0, 0, 0}},
        {59.0 * 86400.0 + 3600.0, {2024, 2, 29, 0, 59, 58}},
        {60.0 * 86400.0 + 3723.0, {2024, 3, 1, 1, 2, 1}},
    };
    for (const ZuluCase& c : cases) {
        sim.clock = c.clock;
        for (int i = 0; i < 6; ++i) {
            FLOAT64 number = -1.0;
            SINT32 integer = -1;
            EXPECT_EQ(Run(kZuluCodes[i], &number, &integer, nullptr), TRUE);
            EXPECT_EQ(number, c.expected[i]) << kZuluCodes[i] << " at " << c.clock;
            // The integer result is the number result truncated.
            EXPECT_EQ(integer, static_cast<SINT32>(c.expected[i])) << kZuluCodes[i];
        }
    }
}

TEST_F(CalculatorTest, ZuluCodesWriteOnlyThePlacesGiven) {
    PCSTRINGZ text = "untouched";
    // Null number and integer pointers are allowed, and a numeric code leaves the text output
    // untouched.
    EXPECT_EQ(Run(kZuluCodes[0], nullptr, nullptr, &text), TRUE);
    EXPECT_STREQ(text, "untouched");
}

TEST_F(CalculatorTest, StringCodesHandOutTheHeldTexts) {
    sim.aircraft().SetText("NAV1 IDENT", "ABC");
    sim.aircraft().SetText("GPS WP NEXT ID", "");
    PCSTRINGZ text = nullptr;
    EXPECT_EQ(Run("(A:NAV1 IDENT,string)", nullptr, nullptr, &text), TRUE);
    EXPECT_STREQ(text, "ABC");
    text = nullptr;
    // A space after the comma is accepted in string codes.
    EXPECT_EQ(Run("(A:NAV1 IDENT, string)", nullptr, nullptr, &text), TRUE);
    EXPECT_STREQ(text, "ABC");
    text = nullptr;
    EXPECT_EQ(Run("(A:GPS WP NEXT ID,string)", nullptr, nullptr, &text), TRUE);
    EXPECT_STREQ(text, "");
    FLOAT64 number = 5.0;
    // A string code leaves the number output as it was.
    EXPECT_EQ(Run("(A:NAV1 IDENT,string)", &number, nullptr, nullptr), TRUE);
    EXPECT_EQ(number, 5.0);
}

TEST_F(CalculatorTest, UnknownCodesGiveNoResult) {
    sim.aircraft().SetText("NAV1 IDENT", "ABC");
    // The zulu code without a space after the comma is rejected, so zulu codes are recognised only
    // in the spellings listed above. The other cases are a text that was never set, a wrong unit,
    // a missing parenthesis, an unknown unit name, arithmetic, an empty code and a null code.
    const char* const codes[] = {
        "(A:NAV2 IDENT,string)",
        "(A:NAV1 IDENT,number)",
        "(A:NAV1 IDENT,string",
        "(E:ZULU YEAR,number)",
        "(A:AIRSPEED INDICATED, knots)",
        "1 2 +",
        "",
        nullptr,
    };
    for (const char* code : codes) {
        FLOAT64 number = 5.0;
        SINT32 integer = 6;
        PCSTRINGZ text = "untouched";
        EXPECT_EQ(Run(code, &number, &integer, &text), FALSE) << (code ? code : "null");
        EXPECT_EQ(number, 5.0);
        EXPECT_EQ(integer, 6);
        EXPECT_STREQ(text, "untouched");
    }
}

}  // namespace
}  // namespace host
