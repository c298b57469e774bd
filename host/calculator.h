// The simulator's calculator, answering the codes the gauge modules run: the zulu date and time
// from the simulation clock, and "(A:NAME,string)" from the aircraft's text variables. Any
// other code is unknown: no result is written and the answer is FALSE. Panel thread only.
#pragma once

#include <chrono>

#include "host/aircraft_vars.h"
#include "platform/panel/gauge_records.h"

namespace host {

class Calculator {
  public:
    // Reads the texts of `aircraft` and the simulation clock `clock` (seconds) when it runs.
    Calculator(const AircraftVars& aircraft, const double& clock);

    // The zulu time at simulation clock 0, in seconds since 1970-01-01 00:00 UTC.
    static constexpr double kDefaultZuluAtClockZero =
        std::chrono::duration<double>(
            std::chrono::sys_days{std::chrono::year{2024} / 6 / 15}.time_since_epoch() +
            std::chrono::hours{14} + std::chrono::minutes{30})
            .count();
    double zuluAtClockZero = kDefaultZuluAtClockZero;

    // A number code writes its result to `number` and `integer` (truncated) where given; a
    // text code writes `text` where given, pointing at the held text. Null places are skipped.
    BOOL Execute(PCSTRINGZ code, FLOAT64* number, SINT32* integer, PCSTRINGZ* text) const;

  private:
    bool RunNumberCode(const char* code, double& result) const;
    const char* RunTextCode(const char* code) const;

    const AircraftVars& aircraft_;
    const double& clock_;
};

}  // namespace host
