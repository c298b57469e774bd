/*
 * Builds a display font in pixel units: first from the requested family, then from GDI+'s generic
 * sans-serif family, and last by face name.
 */
#include "module_core/canvas/drawing_resources.h"

std::unique_ptr<Gdiplus::Font> MakePixelFont(const wchar_t* family, Gdiplus::REAL size, INT style) {
    Gdiplus::FontFamily requested(family);
    // A family that is not installed fails here with a status other than Ok.
    if (requested.GetLastStatus() == Gdiplus::Ok) {
        return std::make_unique<Gdiplus::Font>(&requested, size, style, Gdiplus::UnitPixel);
    }
    const Gdiplus::FontFamily* fallback = Gdiplus::FontFamily::GenericSansSerif();
    if (fallback != nullptr) {
        return std::make_unique<Gdiplus::Font>(fallback, size, style, Gdiplus::UnitPixel);
    }
    return std::make_unique<Gdiplus::Font>(L"Microsoft Sans Serif", size, style,
                                           Gdiplus::UnitPixel);
}
