// The attitude indicator in its PFD and FLIR layouts: the dome-topped window, the frame that
// turns with the bank and moves with the pitch, the flight path marker and the flight-director
// bars of the receiver that drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::CallsAre;
using testing_support::DrawingCalls;
using testing_support::kArgbBlack;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using testing_support::TurnedAbout;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;
using zel::gdiplus::RecordedCall;

// Sky and flight-director colours; MagentaCalls relies on the bars being the only magenta calls.
constexpr std::uint32_t kArgbBlue = 0xFF00A0E6;
constexpr std::uint32_t kArgbMagenta = 0xFFFF1493;
// Needle value used to show where a needle that is not a number is placed.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The window: the six-point polygon with the top of the circle of radius 150 about the centre.
const char* const kPfdDome = "region alternate bounds (128.79, 40, 254.41, 260)";
// The PFD window moved 70 px down: its top at 110 is 150 above the FLIR centre at y 260, as 40 is
// above the PFD centre at y 190.
const char* const kFlirDome = "region alternate bounds (128.79, 110, 254.41, 260)";

// Draws only the attitude indicator in the given layout on the fixture's canvas and returns the
// recorded calls.
RecordedCalls DrawAttitude(PageFixture<Pfd>& fx, FlightLayout layout) {
    return fx.Draw([&](DisplayCanvas& d) { DrawAttitudeIndicator(d, layout); });
}

// Keeps the calls in the bar colour, in drawing order, which isolates the flight-director bars.
std::vector<RecordedCall> MagentaCalls(const RecordedCalls& calls) {
    std::vector<RecordedCall> magenta;
    for (const RecordedCall& call : calls) {
        if (call.argb == kArgbMagenta) magenta.push_back(call);
    }
    return magenta;
}

// An expected bar: a magenta FillRectangle given as x, y, width and height.
Expect Bar(float x, float y, float w, float h) {
    return Expect("FillRectangle").Argb(kArgbMagenta).Args({x, y, w, h});
}

// Tunes one receiver: its glide slope and localizer flags set, with their needle values.
void TuneIls(CachedFlag& glideSlope, CachedFloat& gsi, float gsiValue, CachedFlag& localizer,
             CachedFloat& cdi, float cdiValue) {
    glideSlope.Set(1);
    gsi.Set(gsiValue);
    localizer.Set(1);
    cdi.Set(cdiValue);
}

// Director on with both ILS receivers tuned, each with different needles so their bars can be told
// apart.
void BothIls() {
    simValueCache.apFlightDirectorActive.Set(1);
    TuneIls(simValueCache.nav1HasGlideSlope, simValueCache.nav1Gsi, 10,
            simValueCache.nav1HasLocalizer, simValueCache.nav1Cdi, -20);
    TuneIls(simValueCache.nav2HasGlideSlope, simValueCache.nav2Gsi, -30,
            simValueCache.nav2HasLocalizer, simValueCache.nav2Cdi, 40);
}

// Director on with the GPS driving NAV1, the case in which the HSI needles place the bars.
void HsiNeedles(float gsi, float cdi) {
    simValueCache.apFlightDirectorActive.Set(1);
    simValueCache.gpsDrivesNav1.Set(1);
    simValueCache.hsiGsiNeedle.Set(gsi);
    simValueCache.hsiCdiNeedleScaled.Set(cdi);
}

struct DirectorCase {
    const char* name;
    FlightLayout layout;
    std::function<void()> setUp;
    std::vector<Expect> bars;  // in drawing order
};

// Prints a case as its name in failure messages.
void PrintTo(const DirectorCase& c, std::ostream* out) {
    *out << c.name;
}

// Vertical bars are 4 px wide at x = 255 + cdi, clamped to 135..375: −20 → 235, 40 → 295, 200 →
// 375, −150 → 135, −5 → 250 on the FLIR. A needle that is not a number takes the lower limit of
// its bar. With the director off, or on with no receiver, nothing is drawn; with both ILS
// receivers, NAV1's bars come before NAV2's.
const DirectorCase kDirectorCases[] = {
    {"Off with every needle live",
     FlightLayout::Pfd,
     [] {
         BothIls();
         HsiNeedles(10, 10);
         simValueCache.apFlightDirectorActive.Set(0);
     },
     {}},
    {"On without a receiver",
     FlightLayout::Pfd,
     [] { simValueCache.apFlightDirectorActive.Set(1); },
     {}},
    {"Both ILS receivers, NAV1 first",
     FlightLayout::Pfd,
     BothIls,
     {Bar(150, 198, 212, 4), Bar(235, 84, 4, 212), Bar(150, 158, 212, 4), Bar(295, 84, 4, 212)}},
    {"NAV2 localizer alone",
     FlightLayout::Pfd,
     [] {
         simValueCache.apFlightDirectorActive.Set(1);
         simValueCache.nav2HasLocalizer.Set(1);
         simValueCache.nav2Cdi.Set(200);
     },
     {Bar(375, 84, 4, 212)}},
    {"HSI needles at their upper limits",
     FlightLayout::Pfd,
     [] { HsiNeedles(150, 150); },
     {Bar(150, 82, 212, 4), Bar(375, 84, 4, 212)}},
    {"HSI needles at their lower limits",
     FlightLayout::Pfd,
     [] { HsiNeedles(-150, -150); },
     {Bar(150, 296, 212, 4), Bar(135, 84, 4, 212)}},
    {"Needles not a number take the lower limit",
     FlightLayout::Pfd,
     [] {
         simValueCache.apFlightDirectorActive.Set(1);
         TuneIls(simValueCache.nav1HasGlideSlope, simValueCache.nav1Gsi, kNaN,
                 simValueCache.nav1HasLocalizer, simValueCache.nav1Cdi, kNaN);
     },
     {Bar(150, 80, 212, 4), Bar(135, 84, 4, 212)}},
    {"FLIR both ILS receivers",
     FlightLayout::Flir,
     BothIls,
     {Bar(150, 270, 212, 4), Bar(235, 150, 4, 212), Bar(150, 230, 212, 4), Bar(295, 84, 4, 212)}},
    {"FLIR HSI needles",
     FlightLayout::Flir,
     [] { HsiNeedles(20, -5); },
     {Bar(150, 240, 212, 4), Bar(250, 84, 4, 212)}},
};

class FlightDirector : public ::testing::TestWithParam<DirectorCase> {};

TEST_P(FlightDirector, DrawsTheBarsOfTheDrivingReceiverInsideTheWindow) {
    PageFixture<Pfd> fx;
    GetParam().setUp();
    const RecordedCalls calls = DrawAttitude(fx, GetParam().layout);
    EXPECT_TRUE(CallsAre(MagentaCalls(calls), GetParam().bars));
    // Every bar must be clipped to the window of its own layout.
    const char* dome = GetParam().layout == FlightLayout::Pfd ? kPfdDome : kFlirDome;
    for (const RecordedCall& bar : MagentaCalls(calls)) EXPECT_EQ(bar.clip, dome);
    EXPECT_TRUE(fx.LeftClean());
}

INSTANTIATE_TEST_SUITE_P(Attitude, FlightDirector, ::testing::ValuesIn(kDirectorCases),
                         [](const auto& info) {
                             return testing_support::TestName(info.param.name);
                         });

// The pitch frame: turned by the bank about the centre, then moved 7 px per degree of pitch
// along its own vertical (a positive pitch moves the horizon up).
TEST(Attitude, SkyAndGroundMoveSevenPixelsPerDegreeInTheTurnedFrame) {
    struct Case {
        float bank;
        float pitch;
    };
    // Level with the nose up, banked right with the nose up, banked left with the nose down.
    for (const Case c : {Case{0, 10}, Case{30, 10}, Case{-45, -20}}) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bank << ", pitch " << c.pitch);
        PageFixture<Pfd> fx;
        simValueCache.attitudeBankDeg.Set(c.bank);
        simValueCache.attitudePitchDeg.Set(c.pitch);
        const RecordedCalls calls = DrawAttitude(fx, FlightLayout::Pfd);
        // The turn about the centre alone; its last two entries are the translation that the pitch
        // then shifts.
        std::array<float, 6> frame = TurnedAbout(256, 190, c.bank);
        const double radians = c.bank * 3.14159265358979323846 / 180;
        // The shift is (0, −7 × pitch) turned by the bank: bank 0 and pitch 10 lift the frame 70
        // px; bank 30 splits that into 35 px right and about 60.6 px up.
        frame[4] += static_cast<float>(7 * c.pitch * std::sin(radians));
        frame[5] -= static_cast<float>(7 * c.pitch * std::cos(radians));
        // The sky reaches up to −630, 90 degrees at 7 px per degree, and is clipped to the dome.
        EXPECT_TRUE(Contains(calls, Expect("FillRectangle")
                                        .Argb(kArgbBlue)
                                        .Args({-256, -630, 512, 930})
                                        .Transform(frame)
                                        .Clip(kPfdDome)))
            << Describe(calls);
        EXPECT_TRUE(Contains(
            calls,
            Expect("FillRectangle").Argb(kArgbBlack).Args({-256, 0, 512, 930}).Transform(frame)));
        // The ladder lines all move with the pitch frame; there must be exactly 9 × 15 + 6 = 141
        // of them.
        EXPECT_EQ(Count(calls, Expect("DrawLine").Transform(frame)), 9u * 15u + 6u);
        // −630 is 90 degrees at 7 px per degree, and 595 is 85 degrees.
        EXPECT_TRUE(Contains(calls, Expect("DrawLine").Args({41, -630, -41, -630}).PenWidth(4)));
        EXPECT_TRUE(Contains(calls, Expect("DrawLine").Args({-21, 595, -26, 595}).PenWidth(2)));
        // The bank pointer turns with the bank but is not moved by the pitch; its tip at −147 lies
        // just inside the 150 px dome.
        EXPECT_TRUE(Contains(calls, Expect("FillPolygon")
                                        .Argb(kArgbWhite)
                                        .Args({-11, -130, 0, -147, 11, -130})
                                        .Transform(TurnedAbout(256, 190, c.bank))));
        EXPECT_TRUE(fx.LeftClean());
    }
}

// The FLIR layout: 70 px lower, no sky and no ground, the rest as on the PFD.
TEST(Attitude, TheFlirLayoutDrawsNoSkyOrGroundSeventyPixelsLower) {
    PageFixture<Pfd> fx;
    simValueCache.attitudeBankDeg.Set(20);
    const RecordedCalls calls = DrawAttitude(fx, FlightLayout::Flir);
    // No FillRectangle at all, so neither sky nor ground is filled in this layout.
    EXPECT_EQ(Count(calls, Expect("FillRectangle")), 0u) << Describe(calls);
    EXPECT_TRUE(Contains(calls, Expect("SetClip").Box(0, 130, 181, 130)));
    // The bank pointer turns about the FLIR centre (256, 260), 70 px below the PFD's.
    EXPECT_TRUE(Contains(calls, Expect("FillPolygon")
                                    .Args({-11, -130, 0, -147, 11, -130})
                                    .Transform(TurnedAbout(256, 260, 20))
                                    .Clip(kFlirDome)));
    // The aircraft symbol's base line at y 260, untransformed but clipped to the FLIR window.
    EXPECT_TRUE(Contains(calls, Expect("DrawLine")
                                    .Args({218, 260, 239, 260})
                                    .PenWidth(4)
                                    .Transform({1, 0, 0, 1, 0, 0})
                                    .Clip(kFlirDome)));
    // With no body velocity set, the flight path marker's ellipse sits at the FLIR centre.
    EXPECT_TRUE(Contains(calls, Expect("DrawEllipse").Transform({1, 0, 0, 1, 256, 260})));
    EXPECT_TRUE(fx.LeftClean());
}

// The aircraft symbol stays fixed on the canvas: a W over the base line.
TEST(Attitude, TheAircraftSymbolIsFixedOnTheCanvas) {
    PageFixture<Pfd> fx;
    // A 30-degree bank would turn anything in the pitch frame, so the calls with the identity
    // transform are the fixed symbol.
    simValueCache.attitudeBankDeg.Set(30);
    const RecordedCalls calls = DrawAttitude(fx, FlightLayout::Pfd);
    std::vector<RecordedCall> symbol;
    for (const RecordedCall& call : calls) {
        if (call.op == "DrawLine" && call.transform == std::array<float, 6>{1, 0, 0, 1, 0, 0}) {
            symbol.push_back(call);
        }
    }
    const auto line = [](float x1, float y1, float x2, float y2) {
        return Expect("DrawLine").Args({x1, y1, x2, y2}).Argb(kArgbWhite).PenWidth(4);
    };
    // Left base line, the four strokes of the W down to y 202 and back, then the right base line;
    // neighbouring strokes overlap by 1 or 2 px.
    EXPECT_TRUE(CallsAre(
        symbol, {line(218, 190, 239, 190), line(238, 190, 249, 202), line(247, 202, 257, 190),
                 line(255, 190, 265, 202), line(263, 202, 274, 190), line(273, 190, 294, 190)}));
}

// The flight path marker stands 1 px per degree of drift right and of climb up from the centre.
TEST(Attitude, TheFlightPathMarkerShowsWhereTheAircraftGoes) {
    PageFixture<Pfd> fx;
    simValueCache.velocityBodyXFps.Set(10);
    simValueCache.velocityBodyYFps.Set(-20);
    simValueCache.velocityBodyZFps.Set(100);
    // Drift atan2(10, 100) ≈ 5.71 degrees and climb atan2(−20, 100) ≈ −11.31 degrees put the
    // marker at about (261.71, 201.31), below the centre.
    const float dx = static_cast<float>(std::atan2(10.0, 100.0) * 180 / 3.14159265358979323846);
    const float dy = static_cast<float>(std::atan2(-20.0, 100.0) * 180 / 3.14159265358979323846);
    const std::array<float, 6> marker = {1, 0, 0, 1, 256 + dx, 190 - dy};
    const RecordedCalls calls = DrawAttitude(fx, FlightLayout::Pfd);
    const auto line = [&](float x1, float y1, float x2, float y2) {
        return Expect("DrawLine").Args({x1, y1, x2, y2}).PenWidth(2).Transform(marker);
    };
    std::vector<RecordedCall> drawn;
    // Keeps only the drawing calls placed by the marker's transform.
    for (const RecordedCall& call : DrawingCalls(calls)) {
        if (call.transform == marker) drawn.push_back(call);
    }
    // A circle of radius 8 with three 10 px ticks (up, left and right), each starting at the
    // circle's edge.
    EXPECT_TRUE(CallsAre(drawn, {Expect("DrawEllipse").Args({-8, -8, 16, 16}).Argb(kArgbWhite),
                                 line(0, -18, 0, -8), line(-18, 0, -8, 0), line(8, 0, 18, 0)}));
}

// ---- Pixels ----

// With the sky over the whole window (nose far up), the sky shows exactly in the dome-topped
// window: the dome reaches 150 px above the centre, the lower corners are cut off.
TEST(AttitudePixels, TheSkyFillsTheDomeToppedWindowOnly) {
    PageFixture<Pfd> fx;
    // A pitch of −60 moves the horizon 420 px down, to y 610, so the sky covers the whole window.
    simValueCache.attitudePitchDeg.Set(-60);
    DrawAttitude(fx, FlightLayout::Pfd);
    struct Probe {
        int x, y;
        bool sky;
    };
    // Points just inside and just outside the window: the dome top at y 40, the sides, the cut
    // lower corners and the bottom at y 300.
    const Probe probes[] = {
        {250, 42, true},  {256, 37, false},  {150, 105, true},  {135, 100, false},
        {376, 105, true}, {377, 100, false}, {135, 200, true},  {126, 200, false},
        {170, 296, true}, {135, 295, false}, {342, 296, true},  {377, 295, false},
        {256, 298, true}, {256, 303, false}, {386, 200, false},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(zel::gdiplus::Pixel(fx.dc(), p.x, p.y) == kArgbBlue, p.sky) << p.x << ", " << p.y;
    }
}

// A positive bank turns the horizon clockwise: at 30 degrees the sky reaches below the centre
// line on the right and the ground above it on the left; the bank pointer turns right.
TEST(AttitudePixels, APositiveBankTurnsTheHorizonAndThePointerClockwise) {
    PageFixture<Pfd> fx;
    simValueCache.attitudeBankDeg.Set(30);
    DrawAttitude(fx, FlightLayout::Pfd);
    // With the horizon turned clockwise, (340, 215), right of and below the centre, is sky, and
    // (172, 165), left of and above it, is ground.
    EXPECT_EQ(zel::gdiplus::Pixel(fx.dc(), 340, 215), kArgbBlue);
    EXPECT_EQ(zel::gdiplus::Pixel(fx.dc(), 172, 165), kArgbBlack);
    // The pointer turned 30 degrees clockwise covers (324, 72); its mirror point across x 256, at
    // x 188, is not white.
    EXPECT_EQ(zel::gdiplus::Pixel(fx.dc(), 324, 72), kArgbWhite);
    EXPECT_NE(zel::gdiplus::Pixel(fx.dc(), 188, 72), kArgbWhite);
}

}  // namespace
