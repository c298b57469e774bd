#include "module_core/bezel/cdu_entry_values.h"

namespace {

constexpr std::uint32_t kDecimal = 10;
constexpr std::int32_t kHexadecimal = 16;
// Slightly above 100, so that a frequency just below its hundredths in single precision
// (123.45 is 123.4499969...) keeps its last digit.
constexpr double kRadioFactor = 100.001;
constexpr double kSixteenthsPerMillibar = 16.0;
constexpr double kSixteenthsPerInHg = 541.85;

// The value truncated toward zero to a 64-bit integer, of which the low 32 bits are used. A value
// without a 64-bit integer part (out of range, infinite, not a number) gives 0, as the
// processor's conversion does.
std::uint32_t TruncatedLow32(double value) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(value >= -kLimit && value < kLimit)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

std::uint32_t DecimalDigitsAsHex(std::uint32_t value) {
    return static_cast<std::uint32_t>(ConvertDigitBase(value, kDecimal, kHexadecimal));
}

}  // namespace

std::int32_t ConvertDigitBase(std::uint32_t a, std::uint32_t base, std::int32_t mult) {
    std::uint32_t result = 0;
    std::uint32_t weight = 1;
    for (; a != 0; a /= base) {
        result += (a % base) * weight;
        weight *= static_cast<std::uint32_t>(mult);
    }
    return static_cast<std::int32_t>(result);
}

std::uint32_t CduRadioValue(float entry) {
    return DecimalDigitsAsHex(TruncatedLow32(static_cast<double>(entry) * kRadioFactor));
}

std::uint32_t CduTransponderValue(float entry) {
    return DecimalDigitsAsHex(TruncatedLow32(entry));
}

std::uint32_t CduKohlsmanMillibarValue(float entry) {
    return TruncatedLow32(static_cast<double>(entry) * kSixteenthsPerMillibar);
}

std::uint32_t CduKohlsmanInHgValue(float entry) {
    return TruncatedLow32(static_cast<double>(entry) * kSixteenthsPerInHg);
}
