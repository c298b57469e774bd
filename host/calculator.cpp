/*
 * Answers calculator code strings by exact match. Execute first tries the fixed table of zulu date
 * and time codes, computed from zuluAtClockZero plus the referenced simulation clock. It then
 * tries the "(A:NAME,string)" form, looked up in the AircraftVars texts. The aircraft and clock
 * are held by reference, so each call sees their current values.
 */
#include "host/calculator.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace host {
namespace {

constexpr double kSecondsPerDay = 86400.0;

struct ZuluTime {
    double year;
    double month;
    double day;
    double secondsOfDay;
};

ZuluTime ZuluAt(double secondsSince1970) {
    using namespace std::chrono;
    // floor keeps times before 1970 on the previous day, e.g. -1 s gives day -1 (1969-12-31) with
    // secondsOfDay 86399.
    const double days = std::floor(secondsSince1970 / kSecondsPerDay);
    const year_month_day date{sys_days{std::chrono::days{static_cast<long>(days)}}};
    return {static_cast<double>(static_cast<int>(date.year())),
            static_cast<double>(static_cast<unsigned>(date.month())),
            static_cast<double>(static_cast<unsigned>(date.day())),
            secondsSince1970 - days * kSecondsPerDay};
}

struct NumberCode {
    const char* code;
    double (*value)(const ZuluTime& zulu);
};

// Codes must match byte for byte, spaces included. Example for the hour code: secondsOfDay 52200
// is 14.5 hours, which becomes 14.
constexpr NumberCode kNumberCodes[] = {
    {"(E:ZULU YEAR, number)", [](const ZuluTime& z) { return z.year; }},
    {"(E:ZULU MONTH OF YEAR, number)", [](const ZuluTime& z) { return z.month; }},
    {"(E:ZULU DAY OF MONTH, number)", [](const ZuluTime& z) { return z.day; }},
    {"(E:ZULU TIME, hours) 24 % flr",
     [](const ZuluTime& z) { return std::floor(std::fmod(z.secondsOfDay / 3600.0, 24.0)); }},
    {"(E:ZULU TIME, minutes) 60 % flr",
     [](const ZuluTime& z) { return std::floor(std::fmod(z.secondsOfDay / 60.0, 60.0)); }},
    {"(E:ZULU TIME, seconds) 60 % flr",
     [](const ZuluTime& z) { return std::floor(std::fmod(z.secondsOfDay, 60.0)); }},
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Only spaces are trimmed; a text of spaces alone becomes empty.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

Calculator::Calculator(const AircraftVars& aircraft, const double& clock)
    : aircraft_(aircraft), clock_(clock) {}

BOOL Calculator::Execute(PCSTRINGZ code, FLOAT64* number, SINT32* integer, PCSTRINGZ* text) const {
    if (code == nullptr) return FALSE;
    double result = 0.0;
    if (RunNumberCode(code, result)) {
        if (number != nullptr) *number = result;
        // The integer result is the number truncated toward zero.
        if (integer != nullptr) *integer = static_cast<SINT32>(result);
        return TRUE;
    }
    const char* held = RunTextCode(code);
    if (held == nullptr) return FALSE;
    if (text != nullptr) *text = held;
    return TRUE;
}

bool Calculator::RunNumberCode(const char* code, double& result) const {
    for (const NumberCode& known : kNumberCodes) {
        if (std::strcmp(code, known.code) == 0) {
            result = known.value(ZuluAt(zuluAtClockZero + clock_));
            return true;
        }
    }
    return false;
}

// "(A:NAME,string)", spaces allowed around NAME and "string".
const char* Calculator::RunTextCode(const char* code) const {
    std::string_view rest(code);
    constexpr std::string_view kOpen = "(A:";
    if (!rest.starts_with(kOpen) || !rest.ends_with(')')) return nullptr;
    // Strips "(A:" and the closing parenthesis. rfind takes the last comma, so NAME may itself
    // contain commas; "(A:ATC ID, string)" looks up "ATC ID".
    rest = rest.substr(kOpen.size(), rest.size() - kOpen.size() - 1);
    const auto comma = rest.rfind(',');
    if (comma == std::string_view::npos || Trim(rest.substr(comma + 1)) != "string") return nullptr;
    // The pointer is into the aircraft's held text, not a copy.
    return aircraft_.Text(std::string(Trim(rest.substr(0, comma))));
}

}  // namespace host
