// Linux GDI+: font families and fonts. A font whose family is not installed draws with the
// generic sans-serif family at the same size.
#include "platform/gdiplus/font_resolve.h"
#include "platform/gdiplus/gdiplus_font.h"

namespace Gdiplus {
namespace {

// Pixels per unit at GDI+'s 96 dots per inch; 0 for units a font cannot have.
REAL PixelsPerUnit(Unit unit) {
    // Converts by the 96 dpi ratio, so 12 points give 12 * 96 / 72 = 16 pixels; UnitWorld counts
    // as pixels.
    switch (unit) {
        case UnitWorld:
        case UnitPixel:
            return 1.0f;
        case UnitPoint:
            return 96.0f / 72.0f;
        case UnitInch:
            return 96.0f;
        case UnitDocument:
            return 96.0f / 300.0f;
        case UnitMillimeter:
            return 96.0f / 25.4f;
        case UnitDisplay:
            // UnitDisplay returns 0, which makes Font::Resolve refuse the size.
            break;
    }
    return 0.0f;
}

}  // namespace

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const WCHAR* name, const FontCollection*) {
    // A null name leaves resolved_ empty, so any Font built from this family fails in Resolve.
    if (name == nullptr) {
        status_.Set(InvalidParameter);
        return;
    }
    requested_ = name;
    // A name that is not installed still gets the sans-serif family in resolved_, so its fonts
    // draw; only the status and IsAvailable report FontFamilyNotFound.
    const detail::ResolvedFamily resolved = detail::ResolveFamily(requested_);
    resolved_ = resolved.name;
    available_ = resolved.installed;
    if (!available_) status_.Set(FontFamilyNotFound);
}

const FontFamily* FontFamily::GenericSansSerif() {
    // Built once and never deleted, so the pointer stays valid for the whole process.
    static const FontFamily* const family = [] {
        auto* generic = new FontFamily(L"Microsoft Sans Serif");
        generic->resolved_ = detail::SansSerifFamily();
        generic->available_ = true;
        // Take clears any FontFamilyNotFound that the constructor stored for the requested name.
        generic->status_.Take();
        return generic;
    }();
    return family;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : size_(emSize), style_(style), unit_(unit) {
    Resolve(family);
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const FontCollection*)
    : size_(emSize), style_(style), unit_(unit) {
    if (familyName == nullptr) {
        // A null family name falls back to the generic sans-serif family rather than failing.
        Resolve(FontFamily::GenericSansSerif());
        return;
    }
    // The family lives only for this constructor; Resolve copies its strings, so no pointer to it
    // is kept.
    const FontFamily family(familyName);
    Resolve(&family);
}

void Font::Resolve(const FontFamily* family) {
    const REAL perUnit = PixelsPerUnit(unit_);
    // Writing !(size_ > 0) also rejects NaN; on failure resolved_ stays empty and pixels_ stays 0,
    // so IsAvailable returns false.
    if (family == nullptr || family->resolved_.empty() || perUnit == 0.0f || !(size_ > 0.0f)) {
        status_.Set(InvalidParameter);
        return;
    }
    requested_ = family->requested_;
    resolved_ = family->resolved_;
    pixels_ = size_ * perUnit;
}

StringFormat::StringFormat(INT formatFlags, LANGID) : flags_(formatFlags) {}

Status StringFormat::SetAlignment(StringAlignment align) {
    // The check relies on Near, Center and Far being 0, 1 and 2; a value outside that range is
    // stored as the last status and the alignment is left unchanged.
    if (align < StringAlignmentNear || align > StringAlignmentFar) {
        return status_.Set(InvalidParameter);
    }
    align_ = align;
    return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment align) {
    if (align < StringAlignmentNear || align > StringAlignmentFar) {
        return status_.Set(InvalidParameter);
    }
    lineAlign_ = align;
    return Ok;
}

// Flags are stored without any check.
Status StringFormat::SetFormatFlags(INT flags) {
    flags_ = flags;
    return Ok;
}

}  // namespace Gdiplus
