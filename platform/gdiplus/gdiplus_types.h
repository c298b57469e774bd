// Linux GDI+: basic types, enumerations, status results, colours, points and rectangles.
// Value types: any thread may use its own copies.
#pragma once

#include "platform/win32/types.h"

using LANGID = WORD;

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;

// Of these, the code shown here returns Ok, InvalidParameter, FontFamilyNotFound and
// ValueOverflow.
enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};

// Font sizes convert from these through a pixels-per-unit ratio; UnitDisplay has none, so a Font
// with it is refused.
enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

// Bit flags that are combined with OR: Bold | Italic is 3, equal to BoldItalic, and Underline and
// Strikeout add on top.
enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

// The StringFormat setters check the range Near to Far, so these must stay consecutive.
enum StringAlignment {
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

// Bit flags held in a StringFormat's flags word.
enum StringFormatFlags {
    StringFormatFlagsNoWrap = 0x00001000,
    StringFormatFlagsNoClip = 0x00004000,
};

enum FillMode {
    FillModeAlternate = 0,
    FillModeWinding = 1,
};

enum CombineMode {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,
    CombineModeComplement = 5,
};

enum MatrixOrder {
    MatrixOrderPrepend = 0,
    MatrixOrderAppend = 1,
};

// Supplies the values that SmoothingMode and InterpolationMode share for invalid, default, low and
// high.
enum QualityMode {
    QualityModeInvalid = -1,
    QualityModeDefault = 0,
    QualityModeLow = 1,
    QualityModeHigh = 2,
};

// AntiAlias8x4 is an alias of AntiAlias (4), so AntiAlias8x8 (5) is the largest value;
// SetSmoothingMode's range check depends on that.
enum SmoothingMode {
    SmoothingModeInvalid = QualityModeInvalid,
    SmoothingModeDefault = QualityModeDefault,
    SmoothingModeHighSpeed = QualityModeLow,
    SmoothingModeHighQuality = QualityModeHigh,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
    SmoothingModeAntiAlias8x4 = SmoothingModeAntiAlias,
    SmoothingModeAntiAlias8x8 = 5,
};

enum TextRenderingHint {
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

// SetCompositingMode accepts only these two values.
enum CompositingMode {
    CompositingModeSourceOver = 0,
    CompositingModeSourceCopy = 1,
};

// SetInterpolationMode accepts Default through HighQualityBicubic, so HighQualityBicubic must stay
// the largest.
enum InterpolationMode {
    InterpolationModeInvalid = QualityModeInvalid,
    InterpolationModeDefault = QualityModeDefault,
    InterpolationModeLowQuality = QualityModeLow,
    InterpolationModeHighQuality = QualityModeHigh,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

// A packed 32-bit ARGB value with alpha in the top byte and colour not premultiplied, unlike the
// surface pixels, which Pixel converts back.
class Color {
  public:
    enum { AlphaShift = 24, RedShift = 16, GreenShift = 8, BlueShift = 0 };

    // Opaque black, 0xFF000000.
    Color() : Argb(MakeARGB(255, 0, 0, 0)) {}
    Color(BYTE r, BYTE g, BYTE b) : Argb(MakeARGB(255, r, g, b)) {}
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : Argb(MakeARGB(a, r, g, b)) {}
    // Not explicit, so a plain ARGB number converts to a Color.
    Color(ARGB argb) : Argb(argb) {}

    BYTE GetAlpha() const { return static_cast<BYTE>(Argb >> AlphaShift); }
    BYTE GetA() const { return GetAlpha(); }
    // The shift moves the channel to the low byte and the cast drops the higher bits.
    BYTE GetRed() const { return static_cast<BYTE>(Argb >> RedShift); }
    BYTE GetR() const { return GetRed(); }
    BYTE GetGreen() const { return static_cast<BYTE>(Argb >> GreenShift); }
    BYTE GetG() const { return GetGreen(); }
    BYTE GetBlue() const { return static_cast<BYTE>(Argb >> BlueShift); }
    BYTE GetB() const { return GetBlue(); }
    ARGB GetValue() const { return Argb; }
    void SetValue(ARGB argb) { Argb = argb; }

    // For example, MakeARGB(255, 255, 0, 0) gives 0xFFFF0000.
    static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
        return (static_cast<ARGB>(a) << AlphaShift) | (static_cast<ARGB>(r) << RedShift) |
               (static_cast<ARGB>(g) << GreenShift) | (static_cast<ARGB>(b) << BlueShift);
    }

  protected:
    ARGB Argb;
};

class Point {
  public:
    Point() : X(0), Y(0) {}
    Point(INT x, INT y) : X(x), Y(y) {}
    Point operator+(const Point& p) const { return Point(X + p.X, Y + p.Y); }
    Point operator-(const Point& p) const { return Point(X - p.X, Y - p.Y); }
    BOOL Equals(const Point& p) const { return X == p.X && Y == p.Y; }

    INT X;
    INT Y;
};

class PointF {
  public:
    PointF() : X(0), Y(0) {}
    PointF(REAL x, REAL y) : X(x), Y(y) {}
    PointF operator+(const PointF& p) const { return PointF(X + p.X, Y + p.Y); }
    PointF operator-(const PointF& p) const { return PointF(X - p.X, Y - p.Y); }
    BOOL Equals(const PointF& p) const { return X == p.X && Y == p.Y; }

    REAL X;
    REAL Y;
};

class Rect {
  public:
    Rect() : X(0), Y(0), Width(0), Height(0) {}
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
    INT GetLeft() const { return X; }
    INT GetTop() const { return Y; }
    // The right edge is X + Width, one past the last covered column for integer rectangles.
    INT GetRight() const { return X + Width; }
    INT GetBottom() const { return Y + Height; }
    // True for a zero or negative width or height, so a rectangle with negative size counts as
    // empty.
    BOOL IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    BOOL Equals(const Rect& r) const {
        return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
    }

    INT X;
    INT Y;
    INT Width;
    INT Height;
};

class RectF {
  public:
    RectF() : X(0), Y(0), Width(0), Height(0) {}
    RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
    REAL GetLeft() const { return X; }
    REAL GetTop() const { return Y; }
    REAL GetRight() const { return X + Width; }
    REAL GetBottom() const { return Y + Height; }
    // Same rule as Rect: a non-positive width or height means no area.
    BOOL IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    BOOL Equals(const RectF& r) const {
        return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
    }

    REAL X;
    REAL Y;
    REAL Width;
    REAL Height;
};

namespace detail {

// The last failed result of an object, as GDI+'s wrappers keep it: a call that fails stores its
// result, GetLastStatus returns it and resets it to Ok.
class LastStatus {
  public:
    // Only a failure is stored and it replaces any earlier one; Ok never clears it. Returning the
    // argument lets callers write return status_.Set(...).
    Status Set(Status status) const {
        if (status != Ok) value_ = status;
        return status;
    }
    // Returns the stored failure, or Ok if none, and resets it, so each failure is reported once.
    Status Take() const {
        Status status = value_;
        value_ = Ok;
        return status;
    }

  private:
    // Mutable so that const objects can record failures and const GetLastStatus can reset them.
    mutable Status value_ = Ok;
};

}  // namespace detail

}  // namespace Gdiplus
