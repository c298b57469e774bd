// FSUIPC's fixed-point forms of the aircraft's position and attitude, computed in double
// precision with every product and quotient in the order FSUIPC documents them.
#pragma once

#include <cstdint>

namespace bridge {

// Truncation toward zero to a signed 64-bit integer. A value that has none (out of range, or
// not a number) gives the lowest value, as the processor's own conversion does.
std::int64_t TruncateToInt64(double value);

std::int64_t LatitudeUnits(double degrees);
std::int64_t LongitudeUnits(double degrees);

// Pitch, bank and heading: the low 32 bits of the angle in 1/2^32 turns.
std::uint32_t AngleUnits(double degrees);

double FeetToMetres(double feet);

// The altitude as FSUIPC holds it: whole metres and the fraction of a metre in 1/2^32.
struct AltitudeWords {
    std::uint32_t metres;
    std::uint32_t fraction;
};
AltitudeWords AltitudeUnits(double metres);

}  // namespace bridge
