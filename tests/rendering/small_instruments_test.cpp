// The small instruments of the PFD page in their layouts: time line, bank scale, nacelle
// indicator, mode annunciators and vertical speed scale.
#include <gtest/gtest.h>

#include <cstdint>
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
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using testing_support::TurnedAbout;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

// Opaque red for the nacelle band's limit arcs and for the vertical speed scale's low-speed arc.
// The other colours come from testing_support.
constexpr std::uint32_t kArgbRed = 0xFFC80000;
// The six elements of an unturned transform matrix. The scale labels are expected with it, so the
// check fails if a label is drawn while a tick's rotation is still applied.
constexpr std::array<float, 6> kIdentity = {1, 0, 0, 1, 0, 0};

// Fixture for the plain instrument tests. Its constructor powers up the Pfd page fixture, so every
// TEST_F draws on a powered display.
class SmallInstruments : public ::testing::Test {
  protected:
    SmallInstruments() { fx.PowerUp(); }

    template <typename Routine, typename Layout>
    RecordedCalls Draw(Routine routine, Layout layout) {
        // Draws any routine of the form routine(canvas, layout) through the fixture. Only what
        // DrawingCalls keeps of the record is returned and compared.
        return DrawingCalls(fx.Draw([&](DisplayCanvas& d) { routine(d, layout); }));
    }

    // Shared by the draws of one test. Each test checks LeftClean once at its end.
    PageFixture<Pfd> fx;
};

TEST_F(SmallInstruments, TheTimeLineReadsUtcAndHasItsBlackStripOnTheNavPage) {
    // Single-digit hour, minute and second check the zero padding: 9, 5 and 7 are expected as 09 :
    // 05 : 07.
    simValueCache.zuluHour.Set(9);
    simValueCache.zuluMinute.Set(5);
    simValueCache.zuluSecond.Set(7);
    // The same text call is expected in both heading layouts. Only the Nav layout adds anything, a
    // strip before it.
    const Expect time = Expect::String(L"TIME  09 : 05 : 07")
                            .Box(320, 485, 156, 20)
                            .Argb(kArgbGreen)
                            .Size(16)
                            .Style(Gdiplus::FontStyleRegular)
                            .Alignment(Gdiplus::StringAlignmentFar);
    EXPECT_TRUE(CallsAre(Draw(DrawTimeLine, HeadingLayout::Pfd), {time}));
    // On the Nav layout the black strip across the bottom is filled before the text: y 480 to 512
    // over the full 512 width. The list's order is part of the check.
    EXPECT_TRUE(CallsAre(Draw(DrawTimeLine, HeadingLayout::Nav),
                         {Expect("FillRectangle").Argb(kArgbBlack).Args({0, 480, 512, 32}), time}));
    // Checked once after both draws, so state left behind by either draw fails here.
    EXPECT_TRUE(fx.LeftClean());
}

// ---- Bank scale ----

// A line about (cx, cy) from radius 150 to `outer`, turned by `angle`.
Expect BankLine(float cx, float cy, float angle, float outer, std::uint32_t argb, float pen) {
    // Drawn in local coordinates straight up from the centre, from radius 150 (the arc's radius)
    // out to `outer`, and placed by the transform. For example, outer 165 gives a 15 px tick
    // outside the arc.
    return Expect("DrawLine")
        .Args({0, -150, 0, -outer})
        .Argb(argb)
        .PenWidth(pen)
        .Transform(TurnedAbout(cx, cy, angle));
}

// The nine ticks in their expected order. The ±38 and 0 ticks reach 165, the ±58 pair reaches 155,
// and the ±25 and ±15 ticks reach 160. Only the ±58 pair's pen changes with the layout.
std::vector<Expect> BankScaleTicks(float cx, float cy, float thinPen) {
    return {BankLine(cx, cy, -38, 165, kArgbGreen, 4),
            BankLine(cx, cy, 0, 165, kArgbGreen, 4),
            BankLine(cx, cy, 38, 165, kArgbGreen, 4),
            BankLine(cx, cy, -58, 155, kArgbGreen, thinPen),
            BankLine(cx, cy, 58, 155, kArgbGreen, thinPen),
            BankLine(cx, cy, -25, 160, kArgbGreen, 4),
            BankLine(cx, cy, 25, 160, kArgbGreen, 4),
            BankLine(cx, cy, -15, 160, kArgbGreen, 4),
            BankLine(cx, cy, 15, 160, kArgbGreen, 4)};
}

// The PFD's airspeed marks move out with the speed, the outer pair not symmetric; the FLIR
// scale has none, and its arc and outermost ticks are drawn with the 2 px pen.
TEST_F(SmallInstruments, TheBankScaleHasAirspeedMarksOnlyOnThePfd) {
    // `marks` holds the four angles of the white airspeed marks, in drawing order.
    struct Case {
        float airspeed;
        float marks[4];
    };
    // At 0 kt the marks sit at ±8, 20.5 and -19.5. At 150 kt each moves 10 degrees further out, to
    // ±18, 30.5 and -29.5.
    for (const Case& c : {Case{0, {8, -8, 20.5f, -19.5f}}, Case{150, {18, -18, 30.5f, -29.5f}}}) {
        SCOPED_TRACE(c.airspeed);
        simValueCache.airspeedIndicatedKt.Set(c.airspeed);
        std::vector<Expect> pfd;
        // The white marks reach radius 163 and are drawn first, before the arc and the green
        // ticks.
        for (float angle : c.marks) pfd.push_back(BankLine(256, 190, angle, 163, kArgbWhite, 4));
        // The DrawArc arguments are box x, y, w, h, start and sweep. Here that is a 300 px circle
        // centred at (256, 190), drawn from 212 to 328 degrees.
        pfd.push_back(
            Expect("DrawArc").Args({106, 40, 300, 300, 212, 116}).Argb(kArgbGreen).PenWidth(1));
        for (const Expect& tick : BankScaleTicks(256, 190, 1)) pfd.push_back(tick);
        EXPECT_TRUE(CallsAre(Draw(DrawBankScale, FlightLayout::Pfd), pfd));

        // The FLIR arc is the same circle moved down 70 px to centre y 260 and drawn with the 2 px
        // pen. It has no white marks at either airspeed.
        std::vector<Expect> flir = {
            Expect("DrawArc").Args({106, 110, 300, 300, 212, 116}).Argb(kArgbGreen).PenWidth(2)};
        for (const Expect& tick : BankScaleTicks(256, 260, 2)) flir.push_back(tick);
        EXPECT_TRUE(CallsAre(Draw(DrawBankScale, FlightLayout::Flir), flir));
    }
    // Checked after both airspeeds and both layouts.
    EXPECT_TRUE(fx.LeftClean());
}

// ---- Nacelle indicator ----

struct NacelleCase {
    // Printed by PrintTo, so a failing case is reported by this label.
    const char* what;
    FlightLayout layout;
    // The dial centre about which the reference lines, ticks and pointer are turned.
    float cx, cy;
    // Calls expected before the dial: none on the PFD, a black pie on FLIR.
    std::vector<Expect> background;
    // The boxes (x, y, w, h) of the two dial arcs. Each is drawn from 260 degrees with a sweep of
    // 100.
    float arcs[2][4];
    // The box of the band arcs, used only in the 90 degree case.
    float band[4];
    float readout[4];
};

// The FLIR case is the PFD case shifted by (30, 35). The centre 55, 95 becomes 85, 130, and every
// arc and box moves the same way. Only FLIR has the backing pie.
const NacelleCase kNacelles[] = {
    {"PFD",
     FlightLayout::Pfd,
     55,
     95,
     {},
     {{10, 50, 90, 90}, {18, 57, 75, 75}},
     {10, 53, 87, 85},
     {48, 77, 40, 20}},
    {"FLIR",
     FlightLayout::Flir,
     85,
     130,
     {Expect("FillPie").Args({28, 77, 109, 111, 260, 100}).Argb(kArgbBlack)},
     {{40, 85, 90, 90}, {48, 92, 75, 75}},
     {40, 88, 87, 85},
     {78, 112, 40, 20}},
};

// Google Test calls this overload to print a parameter, so failures name the case instead of
// dumping its bytes.
void PrintTo(const NacelleCase& c, std::ostream* out) {
    *out << c.what;
}

class NacelleIndicator : public ::testing::TestWithParam<NacelleCase> {
  protected:
    NacelleIndicator() { fx.PowerUp(); }

    // Sets nacellesRotation before each draw, so consecutive calls redraw at the new angle. The
    // layout comes from the current parameter.
    RecordedCalls Draw(float angle) {
        simValueCache.nacellesRotation.Set(angle);
        const FlightLayout layout = GetParam().layout;
        return DrawingCalls(fx.Draw([=](DisplayCanvas& d) { DrawNacelleIndicator(d, layout); }));
    }

    // The dial, the band when given, the readout and the pointer turned by the nacelle angle.
    std::vector<Expect> Picture(const wchar_t* readout, float angle,
                                const std::vector<Expect>& band) const {
        const NacelleCase& c = GetParam();
        std::vector<Expect> calls = c.background;
        const auto line = [&](float x1, float y1, float x2, float y2, const auto& transform) {
            return Expect("DrawLine")
                .Args({x1, y1, x2, y2})
                .Argb(kArgbGreen)
                .PenWidth(1)
                .Transform(transform);
        };
        // Two reference lines of length 50 from the centre, drawn along -y and turned to -10 and
        // 90 degrees.
        calls.push_back(line(0, 0, 0, -50, TurnedAbout(c.cx, c.cy, -10)));
        calls.push_back(line(0, 0, 0, -50, TurnedAbout(c.cx, c.cy, 90)));
        // Short ticks from radius 45 to 50. Unlike the reference lines, they lie along the x axis
        // before turning.
        for (float tick : {-30.0f, -60.0f, -75.0f, -90.0f}) {
            calls.push_back(line(45, 0, 50, 0, TurnedAbout(c.cx, c.cy, tick)));
        }
        for (const auto& arc : c.arcs) {
            calls.push_back(Expect("DrawArc")
                                .Args({arc[0], arc[1], arc[2], arc[3], 260, 100})
                                .Argb(kArgbGreen)
                                .PenWidth(1));
        }
        // The band sits between the dial arcs and the readout. An empty vector adds nothing there.
        calls.insert(calls.end(), band.begin(), band.end());
        calls.push_back(Expect::String(readout)
                            .Box(c.readout[0], c.readout[1], c.readout[2], c.readout[3])
                            .Argb(kArgbGreen)
                            .Size(18)
                            .Alignment(Gdiplus::StringAlignmentNear));
        // The pointer triangle spans x 25 to 38 and is turned by the negated angle. At 1 degree it
        // points nearly right; at 90 it points straight up.
        calls.push_back(Expect("FillPolygon")
                            .Args({25, -5, 38, 0, 25, 5})
                            .Argb(kArgbGreen)
                            .Transform(TurnedAbout(c.cx, c.cy, -angle)));
        return calls;
    }

    PageFixture<Pfd> fx;
};

INSTANTIATE_TEST_SUITE_P(Layouts, NacelleIndicator, ::testing::ValuesIn(kNacelles),
                         testing_support::CaseName<NacelleIndicator::ParamType>);

// At 1 degree the band is not shown and the pointer points right; at 90 straight up.
TEST_P(NacelleIndicator, ThePointerTurnsUpWithTheNacelles) {
    // With these limits the expected green band runs from -10 to -60 degrees. Each red arc covers
    // 5 degrees at one end: -10 to -5, and -60 to -65.
    simValueCache.lowerAirspeedLimit.Set(10);
    simValueCache.upperAirspeedLimit.Set(60);
    // The readout is padded to three characters, so 1 is expected as "  1".
    EXPECT_TRUE(CallsAre(Draw(1), Picture(L"  1", 1, {})));
    const float* b = GetParam().band;
    EXPECT_TRUE(CallsAre(
        Draw(90),
        Picture(
            L" 90", 90,
            {Expect("DrawArc")
                 .Args({b[0], b[1], b[2], b[3], -10, -50})
                 .Argb(kArgbGreen)
                 .PenWidth(8),
             Expect("DrawArc").Args({b[0], b[1], b[2], b[3], -10, 5}).Argb(kArgbRed).PenWidth(8),
             Expect("DrawArc")
                 .Args({b[0], b[1], b[2], b[3], -60, -5})
                 .Argb(kArgbRed)
                 .PenWidth(8)})));
    // Checked after both draws.
    EXPECT_TRUE(fx.LeftClean());
}

// ---- Mode annunciators ----

Expect Annunciation(const wchar_t* text, float y, float w, float size) {
    return Expect::String(text)
        .Box(15, y, w, 20)
        .Size(size)
        .Argb(kArgbGreen)
        .Alignment(Gdiplus::StringAlignmentNear);
}

const Expect kSpeedHold = Annunciation(L"SPEED HOLD", 410, 90, 12);
const Expect kAltHold = Annunciation(L"ALT HOLD", 426, 75, 12);
// HDG HOLD and NAV HOLD share y 442 and width 80, so with both on they are expected on one line,
// heading first.
const Expect kHdgHold = Annunciation(L"HDG HOLD", 442, 80, 12);
const Expect kNavHold = Annunciation(L"NAV HOLD", 442, 80, 12);
// Fuel dump is larger (18 px), sits higher at y 378 and is the only line the FLIR layout shows.
const Expect kFuelDump = Annunciation(L"FUEL DUMP", 378, 120, 18);

struct AnnunciatorCase {
    const char* what;
    // 1 is expected to turn a hold on; 0 and -1 leave it off.
    float speed, altitude, heading, nav;
    std::uint8_t fuelDump;
    // The expected calls for each layout, compared in order.
    std::vector<Expect> pfd;
    std::vector<Expect> flir;
};

// The expected order is always speed, altitude, heading, NAV, then fuel dump. The negative case
// checks that -1 turns nothing on.
const AnnunciatorCase kAnnunciatorCases[] = {
    {"none", 0, 0, 0, 0, 0, {}, {}},
    {"all", 1, 1, 1, 1, 1, {kSpeedHold, kAltHold, kHdgHold, kNavHold, kFuelDump}, {kFuelDump}},
    {"heading and NAV hold on one line", 0, 0, 1, 1, 0, {kHdgHold, kNavHold}, {}},
    {"altitude hold and fuel dump", 0, 1, 0, 0, 1, {kAltHold, kFuelDump}, {kFuelDump}},
    {"negative holds", -1, -1, -1, -1, 0, {}, {}},
};

void PrintTo(const AnnunciatorCase& c, std::ostream* out) {
    *out << c.what;
}

// No fixture member, because each parameterised run builds and powers up its own page.
class ModeAnnunciators : public ::testing::TestWithParam<AnnunciatorCase> {};

INSTANTIATE_TEST_SUITE_P(Modes, ModeAnnunciators, ::testing::ValuesIn(kAnnunciatorCases),
                         testing_support::CaseName<ModeAnnunciators::ParamType>);

// The FLIR page shows only the fuel-dump line.
TEST_P(ModeAnnunciators, ShowTheActiveHoldsAndTheFuelDump) {
    const AnnunciatorCase& c = GetParam();
    PageFixture<Pfd> fx;
    fx.PowerUp();
    simValueCache.apAirspeedHold.Set(c.speed);
    simValueCache.apAltitudeLock.Set(c.altitude);
    simValueCache.apHeadingLock.Set(c.heading);
    simValueCache.apNav1Lock.Set(c.nav);
    simValueCache.fuelDumpActive.Set(c.fuelDump);
    // Compared without the DrawingCalls filter that the SmallInstruments tests apply.
    EXPECT_TRUE(CallsAre(
        fx.Draw([](DisplayCanvas& d) { DrawModeAnnunciators(d, FlightLayout::Pfd); }), c.pfd));
    EXPECT_TRUE(CallsAre(
        fx.Draw([](DisplayCanvas& d) { DrawModeAnnunciators(d, FlightLayout::Flir); }), c.flir));
    EXPECT_TRUE(fx.LeftClean());
}

// ---- Vertical speed scale ----

struct VerticalSpeedCase {
    const char* what;
    // Stored in verticalSpeedNegatedFpm, so a positive value is a sink and a negative one a climb.
    float fpm;
    float angle;
};

// 2000 fpm is expected at 21 degrees. 3500 lies on the line through (5000, 29) with a slope of
// 0.002667 degree per fpm, about 25 degrees. 7000 stays at 29, and NaN is expected at -29.
const VerticalSpeedCase kVerticalSpeeds[] = {
    {"level", 0, 0},
    {"climb 2000", -2000, -21},
    {"sink 2000", 2000, 21},
    {"sink 3500", 3500, (3500 - 5000) * 0.002667f + 29},
    {"climb 7000", -7000, -29},
    {"sink 7000", 7000, 29},
    {"not a number", std::numeric_limits<float>::quiet_NaN(), -29},
};

void PrintTo(const VerticalSpeedCase& c, std::ostream* out) {
    *out << c.what;
}

class VerticalSpeedPointer : public ::testing::TestWithParam<VerticalSpeedCase> {};

INSTANTIATE_TEST_SUITE_P(Speeds, VerticalSpeedPointer, ::testing::ValuesIn(kVerticalSpeeds),
                         testing_support::CaseName<VerticalSpeedPointer::ParamType>);

// A climb turns the pointer up; it stops at 29 degrees.
TEST_P(VerticalSpeedPointer, TurnsWithTheVerticalSpeed) {
    PageFixture<Pfd> fx;
    fx.PowerUp();
    simValueCache.verticalSpeedNegatedFpm.Set(GetParam().fpm);
    // Each layout with the centre y of its scale.
    for (const auto& [layout, cy] :
         {std::pair{FlightLayout::Pfd, 190.0f}, std::pair{FlightLayout::Flir, 260.0f}}) {
        const RecordedCalls calls =
            DrawingCalls(fx.Draw([l = layout](DisplayCanvas& d) { DrawVerticalSpeedScale(d, l); }));
        // ASSERT stops here, so calls.back() below is never read from an empty record.
        ASSERT_FALSE(calls.empty());
        // Only the last call is checked. The pointer is expected after everything else, turned
        // about (290, cy) by the case's angle.
        EXPECT_TRUE(Expect("FillPolygon")
                        .Args({183, 6, 198, 0, 183, -6})
                        .Argb(kArgbGreen)
                        .Transform(TurnedAbout(290, cy, GetParam().angle))
                        .Matches(calls.back()))
            << zel::gdiplus::Describe(calls.back());
    }
    EXPECT_TRUE(fx.LeftClean());
}

// 27 short ticks from 61 to 118.2 degrees, 11 long ones, the labels 5, 2, 1 up and down in the
// layout's rows; the red arc of the sink rates only below 61 kt.
TEST_F(SmallInstruments, TheVerticalSpeedScaleHasItsRedArcBelow61Knots) {
    struct Case {
        FlightLayout layout;
        float cy;
        float rows[6];
        float arcTop;
    };
    // The FLIR rows are the PFD rows moved down 70, like the centre (190 to 260) and the arc's top
    // (-10 to 60).
    const Case layouts[] = {{FlightLayout::Pfd, 190, {74, 98, 137, 219, 258, 288}, -10},
                            {FlightLayout::Flir, 260, {144, 168, 207, 289, 328, 358}, 60}};
    for (const Case& c : layouts) {
        // 60.9 and 61.0 bracket the threshold: the red arc is expected at 60.9 and not at 61.
        for (float airspeed : {60.9f, 61.0f}) {
            SCOPED_TRACE(testing::Message() << c.cy << " " << airspeed);
            simValueCache.airspeedIndicatedKt.Set(airspeed);
            const RecordedCalls calls = Draw(DrawVerticalSpeedScale, c.layout);
            const Expect tick = Expect("DrawLine").Argb(kArgbGreen).PenWidth(1);
            // Short ticks run from radius 200 to 205 and long ones to 210. Each count covers every
            // green 1 px line with these arguments, whatever its transform.
            EXPECT_EQ(Count(calls, Expect(tick).Args({0, -200, 0, -205})), 27u);
            EXPECT_EQ(Count(calls, Expect(tick).Args({0, -200, 0, -210})), 11u);
            // Spot checks of long ticks: the two ends, 61 and 118.2, and three angles between
            // them.
            for (float angle : {61.0f, 118.2f, 89.6f, 78.6f, 100.6f}) {
                EXPECT_TRUE(Contains(
                    calls,
                    Expect(tick).Args({0, -200, 0, -210}).Transform(TurnedAbout(290, c.cy, angle))))
                    << angle;
            }
            // Rows from top to bottom: 5, 2, 1 above and 1, 2, 5 below. The 1s sit nearest the
            // right edge at x 495 and the 5s at 474.
            const float x[] = {474, 486, 495, 495, 486, 474};
            const wchar_t* text[] = {L"5", L"2", L"1", L"1", L"2", L"5"};
            for (int i = 0; i < 6; ++i) {
                EXPECT_TRUE(Contains(calls, Expect::String(text[i])
                                                .Box(x[i], c.rows[i], 20, 20)
                                                .Size(18)
                                                .Argb(kArgbGreen)
                                                .Transform(kIdentity)));
            }
            // A 400 px circle whose centre height is cy (-10 + 200 = 190), drawn from 8 degrees
            // with a sweep of 21 and a 4 px pen.
            EXPECT_EQ(Count(calls, Expect("DrawArc")
                                       .Args({92, c.arcTop, 400, 400, 8, 21})
                                       .Argb(kArgbRed)
                                       .PenWidth(4)),
                      airspeed < 61 ? 1u : 0u);
        }
    }
    EXPECT_TRUE(fx.LeftClean());
}

}  // namespace
