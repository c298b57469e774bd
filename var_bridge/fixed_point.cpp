/*
 * Converts degrees, feet and metres to FSUIPC's integer units. Every integer result passes through
 * TruncateToInt64.
 */
#include "var_bridge/fixed_point.h"

#include <limits>

namespace bridge {

namespace {

// 2^63: the first value above every signed 64-bit integer.
constexpr double kInt64Limit = 9223372036854775808.0;
constexpr double kTwoTo32 = 4294967296.0;

}  // namespace

std::int64_t TruncateToInt64(double value) {
    // The negated test also rejects NaN, for which every comparison is false.
    if (!(value >= -kInt64Limit && value < kInt64Limit)) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

std::int64_t LatitudeUnits(double degrees) {
    // For example, 90 degrees gives 10001750 × 2^32.
    return TruncateToInt64(degrees * 10001750.0 * 65536.0 * 65536.0 / 90.0);
}

std::int64_t LongitudeUnits(double degrees) {
    return TruncateToInt64(degrees * 65536.0 * 65536.0 * 65536.0 * 65536.0 / 360.0);
}

std::uint32_t AngleUnits(double degrees) {
    // Negative and over-range angles keep the low 32 bits. For example, 90 degrees gives
    // 0x40000000 and -90 degrees gives 0xC0000000.
    return static_cast<std::uint32_t>(TruncateToInt64(degrees * 65536.0 * 65536.0 / 360.0));
}

double FeetToMetres(double feet) {
    return feet * 12.0 / 39.37;
}

AltitudeWords AltitudeUnits(double metres) {
    const auto whole = static_cast<std::uint32_t>(TruncateToInt64(metres));
    // For -1.25 m, whole is 0xFFFFFFFF (-1), and the fraction (-0.25 × 2^32) keeps its low bits,
    // 0xC0000000.
    const double wordAsSigned = static_cast<std::int32_t>(whole);
    return {whole, static_cast<std::uint32_t>(TruncateToInt64((metres - wordAsSigned) * kTwoTo32))};
}

}  // namespace bridge
