// The number at the start of a typed text. Pure; any thread.
#pragma once

#include <string_view>

// Reads as the C library reads decimal text, in every locale alike: leading blanks, an optional
// sign, digits with at most one ".", an optional exponent ("e" or "E", optional sign, digits);
// reading stops at the first character that does not fit, and a text without digits gives 0.
// "NAN", "INF" and hexadecimal text are no numbers here. A number too large for a double gives
// an infinity of its sign, one too small a zero of its sign.
double ParseEntryNumber(std::string_view text);
