// Exact comparison of a drawing-call record with the calls a picture must consist of.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gdiplus/control_record.h"

namespace testing_support {

// Palette colours as the record keeps them, 0xAARRGGBB.
constexpr std::uint32_t kArgbBlack = 0xFF000000;
constexpr std::uint32_t kArgbGreen = 0xFF40FF40;
constexpr std::uint32_t kArgbDimGreen = 0xC440FF40;  // at brightness 1
constexpr std::uint32_t kArgbWhite = 0xFFFFFFFF;
constexpr std::uint32_t kArgbAmber = 0xFFF0C814;
constexpr std::uint32_t kArgbRed = 0xFFC80000;
constexpr std::uint32_t kArgbYellow = 0xFFFFE614;

// The surface cleared to transparent, and the black canvas of a width and height.
inline zel::gdiplus::Expect ClearCall() {
    return zel::gdiplus::Expect("Clear").Argb(0);
}
inline zel::gdiplus::Expect BlackCanvasCall(float width, float height) {
    return zel::gdiplus::Expect("FillRectangle").Argb(kArgbBlack).Args({0, 0, width, height});
}

// The transform of a frame moved to (cx, cy) and turned by `degrees` clockwise, as the record
// keeps it.
inline std::array<float, 6> TurnedAbout(float cx, float cy, float degrees) {
    const double radians = degrees * 3.14159265358979323846 / 180;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    return {c, s, -s, c, cx, cy};
}

// The calls that draw, without those that set or reset a transform or a clip: each drawing call
// keeps the transform and clip it was drawn in.
inline std::vector<zel::gdiplus::RecordedCall> DrawingCalls(
    const std::vector<zel::gdiplus::RecordedCall>& calls) {
    std::vector<zel::gdiplus::RecordedCall> drawing;
    for (const auto& call : calls) {
        if (!call.op.ends_with("Transform") && !call.op.ends_with("Clip")) drawing.push_back(call);
    }
    return drawing;
}

// Success when `calls` are exactly `expected`, one for one and in order.
inline ::testing::AssertionResult CallsAre(const std::vector<zel::gdiplus::RecordedCall>& calls,
                                           const std::vector<zel::gdiplus::Expect>& expected) {
    bool same = calls.size() == expected.size();
    for (std::size_t i = 0; same && i < calls.size(); ++i) same = expected[i].Matches(calls[i]);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expected.size() << " calls expected, recorded:\n"
                                         << zel::gdiplus::Describe(calls);
}

}  // namespace testing_support
