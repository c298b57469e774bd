// The decentred heading arc of the NAV page: the card turned by the heading inside its window,
// the scale arc, the course pointer, and the unclipped heading box, marker and readout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/gdiplus/control_gdiplus.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::CallsAre;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;
using zel::gdiplus::RecordedCall;

constexpr std::uint32_t kArgbMagenta = 0xFFFF1493;
const std::string kWindow = "region alternate bounds (70, 110, 372, 360)";
constexpr double kCx = 256;
constexpr double kCy = 450;
constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x;
    double y;
};

// A point of a call's coordinates on the surface, through the call's transform.
Point OnSurface(const RecordedCall& call, double x, double y) {
    const auto& m = call.transform;
    return {m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
}

// The surface point at radius r, `angle` degrees clockwise from straight up, about the centre,
// moved by (dx, dy) in the turned frame.
Point OnCard(double angle, double r, double dx = 0) {
    const double a = angle * kPi / 180;
    return {kCx + r * std::sin(a) + dx * std::cos(a), kCy - r * std::cos(a) + dx * std::sin(a)};
}

class CompassArc : public ::testing::Test {
  protected:
    CompassArc() { fx.PowerUp(); }

    RecordedCalls Arc(float heading, float course = 0, float headingSelect = 0) {
        simValueCache.headingMagneticDeg.Set(heading);
        simValueCache.nav1ObsDeg.Set(course);
        simValueCache.apHeadingLockDeg.Set(headingSelect);
        RecordedCalls calls = fx.Draw(DrawCompassArc);
        EXPECT_TRUE(fx.LeftClean());
        return calls;
    }

    std::uint32_t PixelAt(const Point& p) {
        return zel::gdiplus::Pixel(fx.dc(), static_cast<int>(std::lround(p.x)),
                                   static_cast<int>(std::lround(p.y)));
    }

    PageFixture<Pfd> fx;
};

Expect Label(const wchar_t* text, float x, float y) {
    return Expect::String(text)
        .Box(x, y, 45, 30)
        .Argb(kArgbGreen)
        .Family(L"Arial")
        .Size(26)
        .Style(Gdiplus::FontStyleBold)
        .Alignment(Gdiplus::StringAlignmentNear)
        .Clip(kWindow);
}

std::vector<RecordedCall> Select(const RecordedCalls& calls, const Expect& expect) {
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : calls) {
        if (expect.Matches(call)) found.push_back(call);
    }
    return found;
}

TEST_F(CompassArc, AtHeading0NorthStandsAboveTheCentre) {
    const RecordedCalls calls = Arc(0);
    EXPECT_TRUE(Contains(calls, Label(L"N", 246, 125)));
    const auto ticks = Select(calls, Expect("DrawLine").Argb(kArgbGreen).PenWidth(4));
    ASSERT_EQ(ticks.size(), 72u);
    const Point from = OnSurface(ticks[0], ticks[0].args[0], ticks[0].args[1]);
    const Point to = OnSurface(ticks[0], ticks[0].args[2], ticks[0].args[3]);
    EXPECT_NEAR(from.x, 256, 0.01);
    EXPECT_NEAR(from.y, 180, 0.01);
    EXPECT_NEAR(to.x, 256, 0.01);
    EXPECT_NEAR(to.y, 150, 0.01);
    EXPECT_TRUE(Contains(calls, Expect("FillPolygon")
                                    .Argb(kArgbGreen)
                                    .Args({245, 135, 267, 135, 256, 150})
                                    .Transform({1, 0, 0, 1, 0, 0})
                                    .Clip("none")));
}

TEST_F(CompassArc, AtHeading90EastStandsAboveTheCentreAndNorthOutsideTheWindow) {
    const RecordedCalls calls = Arc(90);
    EXPECT_TRUE(Contains(calls, Label(L"N", -79, 450)));
    EXPECT_TRUE(Contains(calls, Label(L"E", 246, 125)));
}

// For every ten degrees of the card, its long tick and then the short tick 5 degrees before it,
// each a green 4 px line with a white core, turned clockwise by its bearing relative to the
// heading; a label at every third ten.
TEST_F(CompassArc, TheCardTurnsWithTheHeading) {
    constexpr float kHeading = 95;
    const RecordedCalls calls = Arc(kHeading);
    const auto green = Select(calls, Expect("DrawLine").Argb(kArgbGreen).PenWidth(4));
    const auto white = Select(calls, Expect("DrawLine").Argb(kArgbWhite).PenWidth(1));
    ASSERT_EQ(green.size(), 72u);
    ASSERT_EQ(white.size(), 72u);
    for (int i = 0; i < 72; ++i) {
        SCOPED_TRACE(i);
        const double bearing = 10.0 * (i / 2) - (i % 2 == 0 ? 0 : 5) - kHeading;
        const double outer = i % 2 == 0 ? 300 : 290;
        for (const RecordedCall* tick : {&green[i], &white[i]}) {
            EXPECT_EQ(tick->clip, kWindow);
            const Point from = OnSurface(*tick, tick->args[0], tick->args[1]);
            const Point to = OnSurface(*tick, tick->args[2], tick->args[3]);
            const Point expectedFrom = OnCard(bearing, 270);
            const Point expectedTo = OnCard(bearing, outer);
            EXPECT_NEAR(from.x, expectedFrom.x, 0.01);
            EXPECT_NEAR(from.y, expectedFrom.y, 0.01);
            EXPECT_NEAR(to.x, expectedTo.x, 0.01);
            EXPECT_NEAR(to.y, expectedTo.y, 0.01);
        }
    }
    const wchar_t* labels[] = {L"N", L"3",  L"6",  L"E", L"12", L"15",
                               L"S", L"21", L"24", L"W", L"30", L"33"};
    for (int k = 0; k < 12; ++k) {
        const double t = (kHeading - 30.0 * k) * kPi / 180;
        EXPECT_TRUE(Contains(calls, Label(labels[k], static_cast<float>(246 - 325 * std::sin(t)),
                                          static_cast<float>(450 - 325 * std::cos(t)))))
            << k;
    }
    EXPECT_TRUE(Contains(calls, Expect("DrawArc")
                                    .Argb(kArgbGreen)
                                    .PenWidth(2)
                                    .Args({6, 234, 500, 500, 230, 80})
                                    .Clip(kWindow)));
}

// The course pointer turned by the course relative to the heading, inside the window; then,
// outside it, the heading box with its pointer, the magenta marker and the readout.
TEST_F(CompassArc, CoursePointerClippedHeadingBoxMarkerAndReadoutNot) {
    const RecordedCalls calls = Arc(0, 30, 50);
    const auto turned = [](float angle) { return testing_support::TurnedAbout(256, 450, angle); };
    const std::array<float, 6> identity{1, 0, 0, 1, 0, 0};
    const std::vector<Expect> expected = {
        Expect("TranslateTransform").Args({256, 450}),
        Expect("RotateTransform").Args({30}),
        Expect("DrawLine")
            .Argb(kArgbWhite)
            .PenWidth(4)
            .Args({0, -225, 0, -270})
            .Transform(turned(30))
            .Clip(kWindow),
        Expect("DrawLine").Argb(kArgbWhite).PenWidth(4).Args({0, 225, 0, 270}).Clip(kWindow),
        Expect("FillRectangle").Argb(kArgbWhite).Args({-4, 225, 8, 30}).Clip(kWindow),
        Expect("FillPolygon").Argb(kArgbWhite).Args({-18, -240, 0, -270, 18, -240}).Clip(kWindow),
        Expect::String(L"V")
            .Box(-8, -258, 22, 20)
            .Argb(kArgbBlack)
            .Size(18)
            .Style(Gdiplus::FontStyleBold)
            .Alignment(Gdiplus::StringAlignmentNear)
            .Clip(kWindow),
        Expect("ResetTransform"),
        Expect("ResetClip"),
        Expect("FillRectangle").Argb(kArgbBlack).Args({230, 110, 50, 25}).Clip("none"),
        Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(2).Args({230, 110, 50, 25}),
        Expect("FillPolygon").Argb(kArgbGreen).Args({245, 135, 267, 135, 256, 150}),
        Expect("TranslateTransform").Args({256, 450}),
        Expect("RotateTransform").Args({50}),
        Expect("FillPolygon")
            .Argb(kArgbMagenta)
            .Args({-11, -315, 0, -300, 11, -315, 11, -300, -11, -300})
            .Transform(turned(50))
            .Clip("none"),
        Expect("ResetTransform"),
        Expect::String(L"  0")
            .Box(235, 112, 80, 20)
            .Argb(kArgbGreen)
            .Size(20)
            .Style(Gdiplus::FontStyleBold)
            .Alignment(Gdiplus::StringAlignmentNear)
            .Transform(identity)
            .Clip("none"),
    };
    // The pointer follows the card's scale arc.
    std::size_t arc = 0;
    while (arc < calls.size() && calls[arc].op != "DrawArc") ++arc;
    ASSERT_LT(arc + 1, calls.size());
    EXPECT_TRUE(CallsAre({calls.begin() + static_cast<long>(arc) + 1, calls.end()}, expected));
}

// In pixels: nothing of the card or the course pointer shows outside 70..442 x 110..470; the
// marker and the heading box's 2 px frame do; the pointer turns clockwise for a course right of the
// heading.
TEST_F(CompassArc, OnlyTheMarkerShowsOutsideTheWindowAndTheCourseTurnsClockwise) {
    Arc(0, 30, 50);
    const Point marker = OnCard(50, 303, -8);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const bool inWindow = x >= 70 && x <= 442 && y >= 110 && y <= 470;
            const bool nearMarker = std::abs(x - marker.x) < 25 && std::abs(y - marker.y) < 25;
            const bool headingFrame = x >= 228 && x <= 282 && y >= 108 && y <= 111;
            if (inWindow || nearMarker || headingFrame) continue;
            ASSERT_EQ(zel::gdiplus::Pixel(fx.dc(), x, y), 0u) << x << ", " << y;
        }
    }
    EXPECT_EQ(PixelAt(marker), kArgbMagenta);
    EXPECT_EQ(PixelAt(OnCard(30, 232)), kArgbWhite);
    EXPECT_NE(PixelAt(OnCard(-30, 232)), kArgbWhite);
}

}  // namespace
