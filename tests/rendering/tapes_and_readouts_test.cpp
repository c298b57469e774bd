// The tapes and readouts of the PFD and FLIR pages: altitude tape and readout, radar altitude,
// airspeed tape and readout, N1 readout.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::CallsAre;
using testing_support::DrawingCalls;
using testing_support::kArgbAmber;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbRed;
using testing_support::kArgbYellow;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;
using zel::gdiplus::RecordedCall;

// Tests the PFD and FLIR tape and readout routines by calling each one directly on a powered-up
// Pfd fixture with a FlightLayout and checking the recorded calls. Tapes::Draw runs the routine
// and also checks that the fixture is left clean. Text, Row, DrumRows and Readout build the
// expected rolling readout: a black box, eleven drum rows and the leading digits clipped to it,
// then an unclipped frame. Cache values are set before each draw. Readout tests compare whole
// sequences, while tape tests count calls or look for particular ones.
constexpr std::uint32_t kArgbMagenta = 0xFFFF1493;
// Matrix elements in the order m11, m12, m21, m22, dx, dy; the airspeed pointer is expected with
// no rotation or offset.
constexpr std::array<float, 6> kIdentity = {1, 0, 0, 1, 0, 0};

class Tapes : public ::testing::Test {
  protected:
    Tapes() { fx.PowerUp(); }

    // The layout is captured by the lambda, so the same routine can be drawn for either layout.
    // EXPECT rather than ASSERT keeps the test running and still returns the calls.
    RecordedCalls Draw(void (*routine)(DisplayCanvas&, FlightLayout), FlightLayout layout) {
        RecordedCalls calls = fx.Draw([&](DisplayCanvas& d) { routine(d, layout); });
        EXPECT_TRUE(fx.LeftClean());
        return calls;
    }

    PageFixture<Pfd> fx;
};

// Sets only the text and box; each caller adds the colour, size, alignment or clip it checks.
Expect Text(const wchar_t* text, float x, float y, float w, float h) {
    return Expect::String(text).Box(x, y, w, h);
}

// A drum row: its text in an 18 px high box.
Expect Row(const wchar_t* text, float x, float y, float w) {
    return Text(text, x, y, w, 18)
        .Argb(kArgbGreen)
        .Size(18)
        .Alignment(Gdiplus::StringAlignmentNear);
}

// Eleven rows for k = 0 to 10, each 18 px above the one before it. texts[k % 10] makes row 10
// repeat row 0's text 180 px higher, so the drum wraps; texts needs at least ten entries. With
// base 182 and shift 62.1, "000" is at 244.1 and the repeat at 64.1.
std::vector<Expect> DrumRows(const std::vector<const wchar_t*>& texts, float x, float w, float base,
                             float shift) {
    std::vector<Expect> rows;
    for (std::size_t k = 0; k <= 10; ++k) {
        rows.push_back(Row(texts[k % 10], x, base - 18.0f * static_cast<float>(k) + shift, w));
    }
    return rows;
}

// Texts of the altitude drum, one for each hundred.
const std::vector<const wchar_t*> kHundreds = {L"000", L"100", L"200", L"300", L"400",
                                               L"500", L"600", L"700", L"800", L"900"};
// Texts of the airspeed drum, one for each ten; zero is the single digit "0".
const std::vector<const wchar_t*> kTens = {L"0",  L"10", L"20", L"30", L"40",
                                           L"50", L"60", L"70", L"80", L"90"};

// The calls of a readout: black box, the drum and the leading digits clipped to the box, then
// the frame (and a pointer).
std::vector<Expect> Readout(const char* clip, float x, float y, float w, float h,
                            std::vector<Expect> drum, Expect leading) {
    // The black fill comes first and carries no clip expectation.
    std::vector<Expect> calls = {Expect("FillRectangle").Argb(kArgbBlack).Args({x, y, w, h})};
    // drum is taken by value, so setting the clip here changes only this copy.
    for (Expect& row : drum) calls.push_back(row.Clip(clip));
    calls.push_back(leading.Clip(clip));
    // Clip("none") expects the clip to be cleared before the frame is drawn.
    calls.push_back(
        Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({x, y, w, h}).Clip("none"));
    return calls;
}

// ---- Altitude ----

TEST_F(Tapes, AltitudeReadoutLeadsWithTheHundredsAndRollsTheRest) {
    // A remainder of 345 shifts the drum by 345 × 0.18 = 62.1 px, and "123" is 12345 without its
    // last two digits.
    simValueCache.indicatedAltitudeFt.Set(12345);
    simValueCache.indicatedAltitudeMod1000Ft.Set(345);
    const char* box = "region alternate bounds (408, 180, 60, 23)";
    EXPECT_TRUE(CallsAre(DrawingCalls(Draw(DrawAltitudeReadout, FlightLayout::Pfd)),
                         Readout(box, 408, 180, 60, 23, DrumRows(kHundreds, 432, 45, 182, 62.1f),
                                 Row(L"123", 410, 182, 32))));
    // The row 300 at 182 - 54 + 62.1, the row 400 18 px above it.
    simValueCache.indicatedAltitudeFt.Set(-12345);
    // The negative case shifts the drum the other way, by −62.1, and leads with "-12". The FLIR
    // box sits 70 px lower (250), with rows 2 px below its top.
    simValueCache.indicatedAltitudeMod1000Ft.Set(-345);
    const char* flirBox = "region alternate bounds (408, 250, 60, 23)";
    EXPECT_TRUE(
        CallsAre(DrawingCalls(Draw(DrawAltitudeReadout, FlightLayout::Flir)),
                 Readout(flirBox, 408, 250, 60, 23, DrumRows(kHundreds, 432, 45, 252, -62.1f),
                         Row(L"-12", 410, 252, 32))));
}

// Labels of the odd hundreds from 100 to 49,900 ft; a tick every 100 ft from 200 ft below the
// current thousand.
TEST_F(Tapes, AltitudeTapeLabelsTheOddHundredsUpTo49900) {
    struct Case {
        FlightLayout layout;
        float altitude;
        float remainder;
        std::vector<Expect> visible;  // labels whose box reaches into the window
    };
    // Labels are 200 ft apart at 0.16 px per foot, so 32 px apart. The "100" label sits 56 px
    // above the tick base: 277.2 − 56 = 221.2 on the PFD, and 372 − 56 = 316 on the FLIR, which
    // puts "300" at 284. At 60000 and −500 no label reaches the window.
    const Case cases[] = {
        {FlightLayout::Pfd,
         12345,
         345,
         {Text(L"100", 425, 221.2f, 42, 16), Text(L"300", 425, 189.2f, 42, 16),
          Text(L"500", 425, 157.2f, 42, 16), Text(L"700", 425, 125.2f, 42, 16)}},
        {FlightLayout::Flir,
         8500,
         500,
         {Text(L"300", 425, 284, 42, 16), Text(L"500", 425, 252, 42, 16),
          Text(L"700", 425, 220, 42, 16), Text(L"900", 425, 188, 42, 16)}},
        {FlightLayout::Pfd, 60000, 0, {}},
        {FlightLayout::Pfd, -500, -500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altitude);
        simValueCache.indicatedAltitudeFt.Set(c.altitude);
        simValueCache.indicatedAltitudeMod1000Ft.Set(c.remainder);
        const RecordedCalls calls = Draw(DrawAltitudeTape, c.layout);
        // Top edge of the 120 px window for each layout.
        const float top = c.layout == FlightLayout::Pfd ? 125 : 195;
        std::vector<RecordedCall> visible;
        for (const RecordedCall& call : calls) {
            // Keeps strings whose box overlaps the window: args[1] is the box's y and args[3] its
            // height.
            if (call.op == "DrawString" && call.args[1] + call.args[3] > top &&
                call.args[1] < top + 120) {
                visible.push_back(call);
            }
        }
        std::vector<Expect> labels;
        for (const Expect& label : c.visible) {
            labels.push_back(
                Expect(label).Argb(kArgbGreen).Size(16).Alignment(Gdiplus::StringAlignmentFar));
        }
        EXPECT_TRUE(CallsAre(visible, labels));
        // Every label is drawn whatever the altitude: (49900 − 100) / 200 + 1 = 250.
        EXPECT_EQ(Count(calls, Expect("DrawString")), 250u);
        // For 345 on the PFD: 222 + 0.16 × 345 = 277.2.
        const float tickBase = (c.layout == FlightLayout::Pfd ? 222 : 292) + 0.16f * c.remainder;
        // Twenty ticks 16 px (100 ft) apart, so the top tick lies 19 × 16 = 304 px above the
        // bottom one, as the next two checks require.
        EXPECT_EQ(Count(calls, Expect("DrawLine").Argb(kArgbGreen).PenWidth(1)), 20u);
        EXPECT_TRUE(Contains(calls, Expect("DrawLine").Args({410, tickBase, 425, tickBase})));
        EXPECT_TRUE(
            Contains(calls, Expect("DrawLine").Args({410, tickBase - 304, 425, tickBase - 304})));
    }
}

// ---- Radar altitude ----

TEST_F(Tapes, RadarAltitudeShowsOnlyBelow2500Feet) {
    // 2500 itself, a height far above it and NaN must each draw nothing at all.
    for (float height : {2500.0f, 30000.0f, std::numeric_limits<float>::quiet_NaN()}) {
        simValueCache.radioHeightFt.Set(height);
        EXPECT_TRUE(Draw(DrawRadarAltitude, FlightLayout::Pfd).empty()) << height;
    }
    struct Case {
        FlightLayout layout;
        const char* window;
        float scaleX, scaleY;
        float box[4];
        const wchar_t* shown;
    };
    const Case cases[] = {
        {FlightLayout::Pfd,
         "region alternate bounds (375, 300, 65, 100)",
         378,
         342,
         {385, 340, 50, 23},
         L"2492"},
        {FlightLayout::Flir,
         "region alternate bounds (365, 340, 65, 100)",
         368,
         382,
         {375, 380, 50, 23},
         L"2499"},
    };
    // One height for both cases; the layouts differ only in position.
    simValueCache.radioHeightFt.Set(2499);
    for (const Case& c : cases) {
        const RecordedCalls calls = DrawingCalls(Draw(DrawRadarAltitude, c.layout));
        // Twenty-eight scale labels followed by the three calls of the readout.
        ASSERT_EQ(calls.size(), 28u + 3u) << Describe(calls);
        for (int k = 0; k < 28; ++k) {
            // Scale labels 0 to 2700, padded on the left to four characters: 100 becomes " 100"
            // and 0 becomes "   0".
            const std::wstring label = std::to_wstring(100 * k);
            const std::wstring padded =
                std::wstring(4 - std::min<std::size_t>(4, label.size()), L' ') + label;
            // At 0.24 px per foot, the label for k is 0.24 × (2499 − 100k) px below the readout's
            // y; k = 0 on the PFD gives 342 + 599.76 = 941.76.
            EXPECT_TRUE(Text(padded.c_str(), c.scaleX, c.scaleY + 0.24f * (2499 - 100 * k), 56, 18)
                            .Argb(kArgbAmber)
                            .Alignment(Gdiplus::StringAlignmentFar)
                            .Clip(c.window)
                            .Matches(calls[k]))
                << k << ": " << Describe(calls[k]);
        }
        // The last three calls form the readout: black fill, amber text with the clip cleared,
        // then a yellow frame on the same rectangle.
        EXPECT_TRUE(
            CallsAre({calls.end() - 3, calls.end()},
                     {Expect("FillRectangle")
                          .Argb(kArgbBlack)
                          .Args({c.box[0], c.box[1], c.box[2], c.box[3]}),
                      Text(c.shown, c.scaleX, c.scaleY, 56, 18).Argb(kArgbAmber).Clip("none"),
                      Expect("DrawRectangle")
                          .Argb(kArgbYellow)
                          .Args({c.box[0], c.box[1], c.box[2], c.box[3]})}));
    }
}

// ---- Airspeed ----

TEST_F(Tapes, AirspeedReadoutRollsItsUnitsUnderTheLeadingDigits) {
    struct Case {
        const char* what;
        FlightLayout layout;
        float speed;
        float remainder;
        const wchar_t* leading;
    };
    // The drum shift is 18 px per knot of remainder: 3.4 kt gives 61.2 px, and 7 kt gives 126 px.
    const Case cases[] = {
        {"0 on the PFD", FlightLayout::Pfd, 0, 0, L"000"},
        {"123.4 on the PFD", FlightLayout::Pfd, 123.4f, 3.4f, L"123"},
        {"127 on the FLIR", FlightLayout::Flir, 127, 7, L"13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        simValueCache.airspeedIndicatedKt.Set(c.speed);
        simValueCache.airspeedBoxMod10Kt.Set(c.remainder);
        const bool pfd = c.layout == FlightLayout::Pfd;
        const float y = pfd ? 180 : 250;
        const float base = pfd ? 182 : 252;
        const std::string clip = pfd ? "region alternate bounds (52, 180, 45, 23)"
                                     : "region alternate bounds (52, 250, 45, 23)";
        std::vector<Expect> expected =
            Readout(clip.c_str(), 52, y, 45, 23, DrumRows(kTens, 78, 12, base, 18 * c.remainder),
                    Row(c.leading, 57, base, 36));
        // The pointer is a triangle on the right edge of the box, from (97, y) out to (105, y +
        // 11) and back to (97, y + 23), spanning the box's 23 px height.
        expected.push_back(Expect("FillPolygon")
                               .Argb(kArgbGreen)
                               .Args({97, y, 105, y + 11, 97, y + 23})
                               .Transform(kIdentity));
        EXPECT_TRUE(CallsAre(DrawingCalls(Draw(DrawAirspeedReadout, c.layout)), expected));
    }
}

TEST_F(Tapes, AirspeedTapeLabelsTicksBarberPoleAndSpeedBug) {
    // Everything at zero except the selected speed, so the marker falls outside the window.
    simValueCache.airspeedIndicatedKt.Set(0);
    simValueCache.airspeedTapeMod10Kt.Set(0);
    simValueCache.airspeedBarberPoleKt.Set(0);
    simValueCache.apAirspeedHoldKt.Set(50);
    const char* window = "region alternate bounds (45, 125, 70, 120)";
    const RecordedCalls calls = DrawingCalls(Draw(DrawAirspeedTape, FlightLayout::Pfd));
    std::vector<Expect> expected = {
        Expect("FillRectangle").Argb(kArgbRed).Args({50, 79, 70, 100}).Clip(window)};
    // Twelve ticks 18 px apart, from y 245 up to 47.
    for (int k = 0; k < 12; ++k) {
        const float y = 245.0f - 18.0f * static_cast<float>(k);
        expected.push_back(
            Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({98, y, 113, y}).Clip(window));
    }
    // Labels every 20 kt, 36 px apart, from 0 at y 182 up to 380: 1.8 px per knot.
    for (int k = 0; k < 20; ++k) {
        expected.push_back(Text(std::to_wstring(20 * k).c_str(), 50, 182.0f - 36.0f * k, 42, 18)
                               .Argb(kArgbGreen)
                               .Alignment(Gdiplus::StringAlignmentFar)
                               .Clip(window));
    }
    // 50 kt above the current speed: 90 px above the marker's base, outside the window.
    const std::array<float, 6> marker = {1, 0, 0, 1, 113, 101};
    // The bug is two polygons at the same transform: this upper half and a lower half mirrored
    // about y 0.
    expected.push_back(Expect("FillPolygon")
                           .Argb(kArgbMagenta)
                           .Args({0, -12, -13, -12, -5, -2, 0, -2})
                           .Transform(marker));
    expected.push_back(Expect("FillPolygon")
                           .Argb(kArgbMagenta)
                           .Args({0, 12, -13, 12, -5, 2, 0, 2})
                           .Transform(marker));
    EXPECT_TRUE(CallsAre(calls, expected));
}

// The barber pole's bottom edge lies 10 px above its origin at the barber-pole speed, and moves
// 1.8 px per knot; the FLIR tape has ten ticks from the current ten up.
TEST_F(Tapes, AirspeedTapeInEitherLayoutFollowsTheSpeed) {
    struct Case {
        FlightLayout layout;
        float speed, barberPole, remainder, selected;
        float poleTop;
        float lowestTick;
        std::size_t ticks;
        std::array<float, 6> marker;
    };
    // Raising the barber-pole speed by 15 kt lifts the pole by 27 px (79 to 52). A selected speed
    // 10 kt below the current speed moves the marker 18 px down (191 to 209). On the FLIR the pole
    // and the marker sit 70 px lower.
    const Case cases[] = {
        {FlightLayout::Pfd, 185, 185, 5, 185, 79, 254, 12, {1, 0, 0, 1, 113, 191}},
        {FlightLayout::Pfd, 185, 200, 5, 175, 52, 254, 12, {1, 0, 0, 1, 113, 209}},
        {FlightLayout::Flir, 185, 185, 5, 185, 149, 270, 10, {1, 0, 0, 1, 113, 261}},
    };
    for (const Case& c : cases) {
        simValueCache.airspeedIndicatedKt.Set(c.speed);
        simValueCache.airspeedBarberPoleKt.Set(c.barberPole);
        simValueCache.airspeedTapeMod10Kt.Set(c.remainder);
        simValueCache.apAirspeedHoldKt.Set(c.selected);
        const RecordedCalls calls = Draw(DrawAirspeedTape, c.layout);
        EXPECT_TRUE(
            Contains(calls, Expect("FillRectangle").Argb(kArgbRed).Args({50, c.poleTop, 70, 100})))
            << Describe(calls);
        // Every DrawLine counts here, so the tape must draw no other lines.
        EXPECT_EQ(Count(calls, Expect("DrawLine")), c.ticks);
        EXPECT_TRUE(
            Contains(calls, Expect("DrawLine").Args({98, c.lowestTick, 113, c.lowestTick})));
        // Both halves of the speed bug must carry this exact transform.
        EXPECT_EQ(Count(calls, Expect("FillPolygon").Argb(kArgbMagenta).Transform(c.marker)), 2u);
    }
}

TEST_F(Tapes, N1ReadoutShowsThePercentOnThePfdOnly) {
    // 99.6 is expected to read "100%", a whole percent.
    simValueCache.eng1N1Pct.Set(99.6f);
    EXPECT_TRUE(
        CallsAre(Draw(DrawN1Readout, FlightLayout::Pfd),
                 {Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({85, 340, 55, 23}),
                  Text(L"100%", 86, 342, 56, 18)
                      .Argb(kArgbGreen)
                      .Size(18)
                      .Alignment(Gdiplus::StringAlignmentFar)}));
    // On the FLIR only the frame is expected, with no text.
    EXPECT_TRUE(
        CallsAre(Draw(DrawN1Readout, FlightLayout::Flir),
                 {Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({85, 410, 55, 23})}));
}

}  // namespace
