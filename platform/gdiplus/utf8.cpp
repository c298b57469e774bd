// Linux GDI+: UTF-8 encoding of wide text; a value that is no Unicode scalar becomes U+FFFD.
#include "platform/gdiplus/utf8.h"

namespace Gdiplus::detail {
namespace {

void Append(std::string& out, char32_t c) {
    // Surrogates and values beyond U+10FFFF are replaced with U+FFFD before encoding.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ToUtf8(const wchar_t* text, std::size_t length) {
    std::string out;
    // Reserving one byte per character is exact for ASCII; longer encodings let the string grow.
    out.reserve(length);
    // Each wchar_t is taken as a whole code point, so a surrogate pair becomes two U+FFFD.
    for (std::size_t i = 0; i < length; ++i) Append(out, static_cast<char32_t>(text[i]));
    return out;
}

}  // namespace Gdiplus::detail
