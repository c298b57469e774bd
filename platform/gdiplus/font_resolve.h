// Linux GDI+ internals: which installed family draws a requested family name. Any thread.
#pragma once

#include <string>

namespace Gdiplus::detail {

struct ResolvedFamily {
    std::string name;  // the installed family, as fontconfig names it
    bool installed;    // false when the name fell back to the generic sans-serif family
};

ResolvedFamily ResolveFamily(const std::wstring& requested);
std::string SansSerifFamily();

}  // namespace Gdiplus::detail
