// Linux GDI+: font families, fonts and string formats. Families resolve through fontconfig; a
// family that is not installed resolves to the generic sans-serif family. An object is used by one
// thread at a time (see gdiplus_brush.h); families may be created on any thread once InitFonts ran.
#pragma once

#include <string>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class FontCollection;

class FontFamily {
  public:
    FontFamily();
    FontFamily(const WCHAR* name, const FontCollection* fontCollection = nullptr);
    FontFamily(const FontFamily&) = delete;
    FontFamily& operator=(const FontFamily&) = delete;

    static const FontFamily* GenericSansSerif();

    BOOL IsAvailable() const { return available_; }
    Status GetLastStatus() const { return status_.Take(); }

  private:
    friend class Font;
    friend class Graphics;

    std::wstring requested_;
    std::string resolved_;
    bool available_ = false;
    detail::LastStatus status_;
};

class Font {
  public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular,
         Unit unit = UnitPoint);
    Font(const WCHAR* familyName, REAL emSize, INT style = FontStyleRegular, Unit unit = UnitPoint,
         const FontCollection* fontCollection = nullptr);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    REAL GetSize() const { return size_; }
    INT GetStyle() const { return style_; }
    Unit GetUnit() const { return unit_; }
    BOOL IsAvailable() const { return !resolved_.empty(); }
    Status GetLastStatus() const { return status_.Take(); }

  private:
    friend class Graphics;

    void Resolve(const FontFamily* family);

    std::wstring requested_;
    std::string resolved_;
    REAL size_;
    REAL pixels_ = 0;
    INT style_;
    Unit unit_;
    detail::LastStatus status_;
};

class StringFormat {
  public:
    StringFormat(INT formatFlags = 0, LANGID language = 0);
    StringFormat(const StringFormat&) = delete;
    StringFormat& operator=(const StringFormat&) = delete;

    Status SetAlignment(StringAlignment align);
    StringAlignment GetAlignment() const { return align_; }
    Status SetLineAlignment(StringAlignment align);
    StringAlignment GetLineAlignment() const { return lineAlign_; }
    Status SetFormatFlags(INT flags);
    INT GetFormatFlags() const { return flags_; }
    Status GetLastStatus() const { return status_.Take(); }

  private:
    INT flags_;
    StringAlignment align_ = StringAlignmentNear;
    StringAlignment lineAlign_ = StringAlignmentNear;
    detail::LastStatus status_;
};

}  // namespace Gdiplus
