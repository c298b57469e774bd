// Linux GDI+: font families through fontconfig. A name that fontconfig lists is installed; a name
// that fontconfig maps to another family than its sans-serif default (a metric-compatible
// replacement such as Arial -> Liberation Sans) counts as installed too; anything else falls
// back to the generic sans-serif family. Results are cached for the process.
#include "platform/gdiplus/font_resolve.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>

#include "platform/gdiplus/control_gdiplus.h"
#include "platform/gdiplus/utf8.h"

namespace Gdiplus::detail {
namespace {

FcPattern* FamilyPattern(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    return pattern;
}

bool IsListed(const std::string& family) {
    FcPattern* pattern = FamilyPattern(family);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool listed = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return listed;
}

std::string MatchFamily(const std::string& family) {
    FcPattern* pattern = FamilyPattern(family);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string name;
    FcChar8* matched = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch) {
        name = reinterpret_cast<const char*>(matched);
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return name;
}

ResolvedFamily Lookup(const std::wstring& requested) {
    const std::string name = ToUtf8(requested.data(), requested.size());
    const std::string matched = MatchFamily(name);
    if (IsListed(name)) return {matched, true};
    const std::string fallback = SansSerifFamily();
    if (!matched.empty() && matched != fallback) return {matched, true};
    return {fallback, false};
}

}  // namespace

std::string SansSerifFamily() {
    zel::gdiplus::InitFonts();
    static const std::string family = MatchFamily("sans-serif");
    return family;
}

ResolvedFamily ResolveFamily(const std::wstring& requested) {
    zel::gdiplus::InitFonts();
    // Guards the cache; any thread may resolve a family.
    static std::mutex mutex;
    static std::map<std::wstring, ResolvedFamily> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(requested);
    if (found == cache.end()) found = cache.emplace(requested, Lookup(requested)).first;
    return found->second;
}

}  // namespace Gdiplus::detail
