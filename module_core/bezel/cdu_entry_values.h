// The key-event data the CDU line keys send for the number typed in the scratchpad.
// Pure functions; any thread.
#pragma once

#include <cstdint>

// Each digit of `a` in `base`, as a digit of `mult`: with base 10 and mult 16, 12345 gives
// 0x12345. Unsigned 32-bit arithmetic, wrapping.
std::int32_t ConvertDigitBase(std::uint32_t a, std::uint32_t base, std::int32_t mult);

// A radio frequency in MHz (123.45) as the radio-set events take it (0x12345).
std::uint32_t CduRadioValue(float entry);
// A squawk code (7700) as the transponder-set event takes it (0x7700).
std::uint32_t CduTransponderValue(float entry);
// An altimeter setting in millibars or inches of mercury as the barometer-set event takes it
// (sixteenths of a millibar).
std::uint32_t CduKohlsmanMillibarValue(float entry);
std::uint32_t CduKohlsmanInHgValue(float entry);
