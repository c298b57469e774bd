// Linux, host side: the drawing-call record of a device context. When recording is on, every
// Graphics call on the device context is kept with its arguments, colour, font, format, text and
// the transform and clip in force. The thread that draws on the device context appends; the host
// switches recording and takes the record only while no thread draws on it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace zel::gdiplus {

struct RecordedCall {
    std::string op;  // the Graphics method, e.g. "DrawString", "FillRectangle"
    // Numbers in call order: boxes (x, y, w, h), points as x, y pairs (a path's or region's
    // points after arcs became Bezier points), angles; SetClip: the combine mode, then the points.
    std::vector<float> args;
    // Calls of a path, polygon or region: the type of each of its points, which are the last
    // x, y pairs of args (Gdiplus::PathPointType: start, line or Bezier, maybe closing).
    std::vector<std::uint8_t> pointTypes;
    std::uint32_t argb = 0;  // brush or pen colour, 0xAARRGGBB
    float penWidth = 0;
    std::wstring text;
    std::wstring family;         // font family as the module asked for it
    std::string resolvedFamily;  // the installed family that draws it
    float fontSize = 0;          // em size in the font's unit
    int fontStyle = 0;           // Gdiplus::FontStyle bits
    int alignment = -1;          // Gdiplus::StringAlignment; -1 without a format
    int lineAlignment = -1;
    std::array<float, 6> transform{1, 0, 0, 1, 0, 0};  // m11 m12 m21 m22 dx dy, as GDI+'s matrix
    // "none", or "region alternate bounds (x, y, w, h)" with the bounds in device pixels
    // (several regions intersected are joined with " and ").
    std::string clip = "none";
};

void SetRecording(HDC dc, bool on);
std::vector<RecordedCall> TakeRecord(HDC dc);

// The record as text, one line per call: the call and its numbers, then the colour (calls that
// paint), the pen width (calls with a pen), text, font as asked for and as drawn, and alignments
// (DrawString), the transform and the clip. Each point of a path, polygon or region has its kind
// before it: M starts a figure, L is a line's end, B a Bezier point (two control points, then the
// end); Z after a point closes its figure. In quoted text a backslash, a quote and characters
// that would break the line are escaped: \\, \", \n, \r, \t, other control characters \xNN,
// U+0080 to U+009F and the line and paragraph separators \uNNNN. Three lines of a frame:
//   FillRectangle(0, 0, 512, 512) argb FF000000 transform identity clip none
//   DrawString(20, 65, 42, 38) argb FF40FF40 text "FLT\nRDY" font "Arial" 16 regular ->
//       "Liberation Sans" align near, line near transform identity clip none
//   FillPath(M 0, 0 L 50, 0 L 100, 60 B 100, 32.3858 B 122.386, 10 B 150, 10) argb FFFFFFFF
//       transform identity clip none
std::string Describe(const RecordedCall& call);
std::string Describe(const std::vector<RecordedCall>& calls);

// What a test expects of a recorded call; unset parts match anything. Numbers compare to within
// 0.01. Example: Contains(calls, Expect::String(L"FLIR*").Argb(0xFFFFFFFF).Box(230, 8, 55, 20)).
class Expect {
  public:
    explicit Expect(std::string op) : op_(std::move(op)) {}
    static Expect String(std::wstring text) { return Expect("DrawString").Text(std::move(text)); }

    Expect& Args(std::initializer_list<float> args);
    Expect& Box(float x, float y, float w, float h);
    Expect& Argb(std::uint32_t argb);
    Expect& PenWidth(float width);
    Expect& Text(std::wstring text);
    Expect& Family(std::wstring family);
    Expect& Resolved(std::string family);
    Expect& Size(float size);
    Expect& Style(int style);
    Expect& Alignment(int alignment);
    Expect& Transform(std::array<float, 6> transform);
    Expect& Clip(std::string clip);

    bool Matches(const RecordedCall& call) const;

  private:
    std::string op_;
    std::optional<std::vector<float>> args_;
    bool argsPrefix_ = false;
    std::optional<std::uint32_t> argb_;
    std::optional<float> penWidth_;
    std::optional<std::wstring> text_;
    std::optional<std::wstring> family_;
    std::optional<std::string> resolved_;
    std::optional<float> size_;
    std::optional<int> style_;
    std::optional<int> alignment_;
    std::optional<std::array<float, 6>> transform_;
    std::optional<std::string> clip_;
};

std::size_t Count(const std::vector<RecordedCall>& calls, const Expect& expect);
bool Contains(const std::vector<RecordedCall>& calls, const Expect& expect);

}  // namespace zel::gdiplus
