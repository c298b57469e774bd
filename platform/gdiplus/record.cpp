// Linux GDI+: the drawing-call record of a device context and the matching helpers for tests.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "platform/gdiplus/device_context.h"
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/utf8.h"

namespace zel::gdiplus {
namespace {

// Two floats count as equal when they differ by at most 0.01 in absolute terms. This applies to
// call arguments, pen widths, font sizes and transform entries, whatever their magnitude.
constexpr float kTolerance = 0.01f;

// The bound is inclusive: 10.005 matches 10, but 10.02 does not.
bool Near(float a, float b) {
    return std::fabs(a - b) <= kTolerance;
}

// Each value is printed with %g, so 0.5 prints as "0.5" and 1234567 as "1.23457e+06". Values are
// joined by ", ", and a count of zero gives an empty string.
std::string Numbers(const float* values, std::size_t count) {
    std::string out;
    char buffer[32];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, "%s%g", i == 0 ? "" : ", ", values[i]);
        out += buffer;
    }
    return out;
}

std::string PointKind(std::uint8_t type) {
    // The mask drops flag bits such as close-subpath, so only the point kind chooses the letter.
    // Any kind other than start or Bezier is written as a line.
    switch (type & Gdiplus::PathPointTypePathTypeMask) {
        case Gdiplus::PathPointTypeStart:
            return "M ";
        case Gdiplus::PathPointTypeBezier:
            return "B ";
        default:
            return "L ";
    }
}

// The call's numbers; the points of a path, polygon or region each with its kind.
std::string Arguments(const RecordedCall& call) {
    // args holds the call's plain numbers first, then one x, y pair for each entry of pointTypes.
    // It is expected to hold at least two numbers per point.
    const std::size_t points = call.pointTypes.size();
    // For example, 3 point types and 8 args give 2 plain numbers, and the points start at args[2].
    const std::size_t plain = call.args.size() - 2 * points;
    std::string out = Numbers(call.args.data(), plain);
    for (std::size_t i = 0; i < points; ++i) {
        // The first point follows the plain numbers after ", ", or starts the text if there are
        // none. Later points are separated by a space, as in "1, 2, M 0, 0 L 10, 0 Z".
        out += (i > 0       ? " "
                : plain > 0 ? ", "
                            : "") +
               PointKind(call.pointTypes[i]) + Numbers(&call.args[plain + 2 * i], 2);
        // A point that closes its figure is followed by Z.
        if ((call.pointTypes[i] & Gdiplus::PathPointTypeCloseSubpath) != 0) out += " Z";
    }
    return out;
}

// How a character that would end the line or the quotes, or is the escape itself, is written;
// empty for every other character.
std::string Escape(std::uint32_t c) {
    switch (c) {
        case '\\':
            return "\\\\";
        case '"':
            return "\\\"";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
    }
    // The buffer stays empty when no branch below writes to it, which is how "no escape" is
    // returned.
    char buffer[12] = "";
    if (c < 0x20 || c == 0x7F) {
        std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
    } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029) {
        std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
    }
    return buffer;
}

bool ArgsMatch(const std::vector<float>& expected, const std::vector<float>& actual, bool prefix) {
    // In prefix mode, actual may carry extra trailing numbers and only the first expected.size()
    // are compared. With prefix, {1, 2, 3, 4} matches {1, 2, 3, 4, 0.5}; without it, it does not.
    if (prefix ? actual.size() < expected.size() : actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!Near(expected[i], actual[i])) return false;
    }
    return true;
}

// The calls that put colour on the surface; the others set the transform or the clip.
bool Paints(const std::string& op) {
    // Describe writes the argb colour only for these calls.
    return op == "Clear" || op.starts_with("Fill") || op.starts_with("Draw");
}

std::string StyleText(int style) {
    if (style == 0) return "regular";
    std::string out;
    const char* const names[] = {"bold", "italic", "underline", "strikeout"};
    // Bits 0 to 3 are named in this order and joined with "+", so 3 gives "bold+italic". Higher
    // bits are ignored, so a style made only of higher bits gives an empty string.
    for (int bit = 0; bit < 4; ++bit) {
        if ((style & (1 << bit)) != 0) out += (out.empty() ? "" : "+") + std::string(names[bit]);
    }
    return out;
}

std::string AlignmentText(int alignment) {
    const char* const names[] = {"near", "center", "far"};
    // A value outside 0 to 2 is written as its number, so 5 gives "5".
    return alignment >= 0 && alignment <= 2 ? names[alignment] : std::to_string(alignment);
}

std::string Utf8(const std::wstring& text) {
    return Gdiplus::detail::ToUtf8(text.data(), text.size());
}

// Wide text in quotes, escaped.
std::string Quoted(const std::wstring& text) {
    std::string out = "\"";
    // from marks the start of the run of characters not yet copied. Each run is converted in one
    // call and flushed before the escape that ends it, so L"a\nb" gives "\"a\\nb\"".
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string escape = Escape(static_cast<std::uint32_t>(text[i]));
        if (escape.empty()) continue;
        out += Utf8(text.substr(from, i - from)) + escape;
        from = i + 1;
    }
    return out + Utf8(text.substr(from)) + "\"";
}

// UTF-8 text in quotes, escaped (its characters beyond ASCII pass as they are).
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 on are parts of multibyte sequences and are copied unchanged. Unlike the
        // wide form, this one therefore leaves C1 controls and U+2028 unescaped.
        const std::string escape = byte < 0x80 ? Escape(byte) : std::string();
        out += escape.empty() ? std::string(1, c) : escape;
    }
    return out + "\"";
}

std::string FontAndText(const RecordedCall& call) {
    std::string out = " text " + Quoted(call.text) + " font " + Quoted(call.family) + " " +
                      Numbers(&call.fontSize, 1) + " " + StyleText(call.fontStyle) + " -> " +
                      Quoted(call.resolvedFamily);
    // A negative alignment means the call carried no string format, so the line alignment is
    // written only when there is one.
    if (call.alignment < 0) return out + " no format";
    return out + " align " + AlignmentText(call.alignment) + ", line " +
           AlignmentText(call.lineAlignment);
}

template <typename T, typename Same>
bool Matches(const std::optional<T>& expected, const T& actual, Same same) {
    // An unset expectation matches any value.
    return !expected || same(*expected, actual);
}

template <typename T>
bool Matches(const std::optional<T>& expected, const T& actual) {
    return Matches(expected, actual, [](const T& a, const T& b) { return a == b; });
}

}  // namespace

void SetRecording(HDC dc, bool on) {
    // A null device context is ignored.
    if (dc != nullptr) dc->recording = on;
}

std::vector<RecordedCall> TakeRecord(HDC dc) {
    if (dc == nullptr) return {};
    // The record is left empty, so the next take returns only the calls made after this one.
    return std::exchange(dc->record, {});
}

std::string Describe(const RecordedCall& call) {
    // A result has the form "Op(args)", then " argb AARRGGBB" for painting calls, " pen w" when
    // the width is nonzero, and the text and font for DrawString. It ends with the transform and
    // the clip.
    std::string out = call.op + "(" + Arguments(call) + ")";
    if (Paints(call.op)) {
        char colour[16];
        std::snprintf(colour, sizeof colour, "%08X", call.argb);
        out += " argb " + std::string(colour);
    }
    if (call.penWidth != 0) out += " pen " + Numbers(&call.penWidth, 1);
    if (call.op == "DrawString") out += FontAndText(call);
    constexpr std::array<float, 6> kIdentity{1, 0, 0, 1, 0, 0};
    // The identity test is exact, so a transform off by 0.001 is printed in full.
    out += call.transform == kIdentity
               ? std::string(" transform identity")
               : " transform [" + Numbers(call.transform.data(), call.transform.size()) + "]";
    out += " clip " + call.clip;
    return out;
}

std::string Describe(const std::vector<RecordedCall>& calls) {
    std::string out;
    // One line per call, each ending in a newline.
    for (const RecordedCall& call : calls) out += Describe(call) + "\n";
    return out;
}

Expect& Expect::Args(std::initializer_list<float> args) {
    args_ = std::vector<float>(args);
    // The arguments must match in count as well as value.
    argsPrefix_ = false;
    return *this;
}

Expect& Expect::Box(float x, float y, float w, float h) {
    args_ = std::vector<float>{x, y, w, h};
    // Only the first four numbers are compared, so calls with further arguments after the box
    // still match.
    argsPrefix_ = true;
    return *this;
}

Expect& Expect::Argb(std::uint32_t argb) {
    argb_ = argb;
    return *this;
}

Expect& Expect::PenWidth(float width) {
    penWidth_ = width;
    return *this;
}

Expect& Expect::Text(std::wstring text) {
    text_ = std::move(text);
    return *this;
}

Expect& Expect::Family(std::wstring family) {
    family_ = std::move(family);
    return *this;
}

Expect& Expect::Resolved(std::string family) {
    resolved_ = std::move(family);
    return *this;
}

Expect& Expect::Size(float size) {
    size_ = size;
    return *this;
}

Expect& Expect::Style(int style) {
    style_ = style;
    return *this;
}

Expect& Expect::Alignment(int alignment) {
    alignment_ = alignment;
    return *this;
}

Expect& Expect::Transform(std::array<float, 6> transform) {
    transform_ = transform;
    return *this;
}

Expect& Expect::Clip(std::string clip) {
    clip_ = std::move(clip);
    return *this;
}

bool Expect::Matches(const RecordedCall& call) const {
    using zel::gdiplus::Matches;
    // The arrays are copied into vectors so that the transforms are compared entry by entry within
    // the same tolerance as the arguments.
    const auto sameTransform = [](const std::array<float, 6>& a, const std::array<float, 6>& b) {
        return ArgsMatch({a.begin(), a.end()}, {b.begin(), b.end()}, false);
    };
    // The operation name must match exactly. Every other field is checked only when the
    // expectation set it, with the float fields compared within the tolerance.
    return call.op == op_ && (!args_ || ArgsMatch(*args_, call.args, argsPrefix_)) &&
           Matches(argb_, call.argb) && Matches(penWidth_, call.penWidth, Near) &&
           Matches(text_, call.text) && Matches(family_, call.family) &&
           Matches(resolved_, call.resolvedFamily) && Matches(size_, call.fontSize, Near) &&
           Matches(style_, call.fontStyle) && Matches(alignment_, call.alignment) &&
           Matches(transform_, call.transform, sameTransform) && Matches(clip_, call.clip);
}

std::size_t Count(const std::vector<RecordedCall>& calls, const Expect& expect) {
    std::size_t count = 0;
    // Every matching call counts, so duplicate calls are counted separately.
    for (const RecordedCall& call : calls) count += expect.Matches(call) ? 1 : 0;
    return count;
}

bool Contains(const std::vector<RecordedCall>& calls, const Expect& expect) {
    return Count(calls, expect) > 0;
}

}  // namespace zel::gdiplus
