// Linux GDI+ internals: wide text (UTF-32 wchar_t on Linux) to UTF-8. Any thread.
#pragma once

#include <cstddef>
#include <string>

namespace Gdiplus::detail {

std::string ToUtf8(const wchar_t* text, std::size_t length);

}  // namespace Gdiplus::detail
