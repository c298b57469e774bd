// The compass rose in its PFD and NAV layouts, and the PFD's navigation data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdiplus/control_gdiplus.h"
#include "rendering/frame/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::CallsAre;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using testing_support::SetCacheText;
using testing_support::TurnedAbout;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

// The heading-select marker's colour; the pointer test starts its expected sequence at the first
// magenta FillPolygon.
constexpr std::uint32_t kArgbMagenta = 0xFFFF1493;

// One layout's geometry. box is the heading box's x, y, width and height, checked against both its
// FillRectangle and DrawRectangle; pointer is the three x, y pairs of the triangle below it; text
// is the readout's layout box.
struct RoseCase {
    const char* what;
    HeadingLayout layout;
    float cx, cy;  // the rose's centre
    float labelX, labelY, labelRadius;
    int northStyle;  // the style of "N"
    float box[4];    // the heading box
    float pointer[6];
    float text[4];
};

// One entry per HeadingLayout. In both layouts the label origin lies 10 left of the centre, so a
// label box's corner, not its middle, sits on the label circle; on NAV it also lies 9 above the
// centre (262 against 271).
const RoseCase kRoses[] = {
    {.what = "PFD",
     .layout = HeadingLayout::Pfd,
     .cx = 256,
     .cy = 475,
     .labelX = 246,
     .labelY = 475,
     .labelRadius = 138,
     .northStyle = Gdiplus::FontStyleRegular,
     .box = {230, 330, 52, 23},
     .pointer = {248, 353, 264, 353, 256, 363},
     .text = {230, 333, 52, 20}},
    {.what = "NAV",
     .layout = HeadingLayout::Nav,
     .cx = 256,
     .cy = 271,
     .labelX = 246,
     .labelY = 262,
     .labelRadius = 128,
     .northStyle = Gdiplus::FontStyleBold,
     .box = {233.5f, 125, 45, 20},
     .pointer = {248, 145, 264, 145, 256, 155},
     .text = {225, 126, 60, 20}},
};

// gtest prints a parameter through this overload in failure messages and test names, so only
// `what` is shown instead of the struct's bytes.
void PrintTo(const RoseCase& rose, std::ostream* out) {
    *out << rose.what;
}

// The drawing calls from the first that matches `first` on.
RecordedCalls DrawnFrom(const RecordedCalls& calls, const Expect& first) {
    // If nothing matches `first`, start is the end and the result is empty, so a following
    // CallsAre with a non-empty list fails instead of reading past the calls.
    RecordedCalls drawing = testing_support::DrawingCalls(calls);
    const auto start = std::find_if(drawing.begin(), drawing.end(),
                                    [&](const auto& call) { return first.Matches(call); });
    return RecordedCalls(start, drawing.end());
}

// Each test runs twice, once per kRoses entry, on a page powered up in the constructor.
class CompassRose : public ::testing::TestWithParam<RoseCase> {
  protected:
    CompassRose() { fx.PowerUp(); }

    RecordedCalls Draw() {
        const HeadingLayout layout = GetParam().layout;
        // The lambda carries the parameter's layout into DrawCompassRose, which fx.Draw would
        // otherwise call with the canvas alone.
        return fx.Draw([layout](DisplayCanvas& d) { DrawCompassRose(d, layout); });
    }

    PageFixture<Pfd> fx;
};

INSTANTIATE_TEST_SUITE_P(Layouts, CompassRose, ::testing::ValuesIn(kRoses),
                         testing_support::CaseName<CompassRose::ParamType>);

// The card turns against the heading: the tick of the heading stands straight up.
TEST_P(CompassRose, TicksTurnAgainstTheHeading) {
    const RoseCase& rose = GetParam();
    // A tick is turned by its bearing minus the heading: with heading 30 the 30° long tick gets 0,
    // and the 5° short tick gets 5 − 30 = −25, the two transforms checked below.
    simValueCache.headingMagneticDeg.Set(30);
    const RecordedCalls calls = Draw();
    // The PFD card has 72 ticks with pen 1, split into 36 long and 36 short; the NAV card has 36
    // ticks with pen 4 from radius 102.
    if (rose.layout == HeadingLayout::Pfd) {
        // 72 ticks every 5 degrees, long (to 115) on the even ones, short (to 108) between.
        EXPECT_EQ(
            Count(calls, Expect("DrawLine").PenWidth(1).Argb(kArgbGreen).Args({0, -100, 0, -115})),
            36u);
        EXPECT_EQ(
            Count(calls, Expect("DrawLine").PenWidth(1).Argb(kArgbGreen).Args({0, -100, 0, -108})),
            36u);
        EXPECT_TRUE(Contains(
            calls,
            Expect("DrawLine").Args({0, -100, 0, -115}).Transform(TurnedAbout(256, 475, 0))));
        EXPECT_TRUE(Contains(
            calls,
            Expect("DrawLine").Args({0, -100, 0, -108}).Transform(TurnedAbout(256, 475, -25))));
    } else {
        // 36 ticks every 10 degrees, all alike.
        EXPECT_EQ(
            Count(calls, Expect("DrawLine").PenWidth(4).Argb(kArgbGreen).Args({0, -102, 0, -115})),
            36u);
        EXPECT_TRUE(Contains(
            calls,
            Expect("DrawLine").Args({0, -102, 0, -115}).Transform(TurnedAbout(256, 271, 0))));
    }
}

// The labels stand upright, their boxes' corners on a circle about the label origin at their
// bearing relative to the heading; on the NAV page "N", "3" and "6" are bold.
TEST_P(CompassRose, LabelsStandUprightAtTheirBearing) {
    const RoseCase& rose = GetParam();
    struct Label {
        float heading;
        const wchar_t* text;
        float dx, dy;  // the box's corner from the label origin, in radii
        int style;
    };
    // dx and dy are the sine and minus the cosine of the label's bearing less the heading. At
    // heading 90, "3" (30°) is at −60°, giving (−√3/2, −0.5), and "12" (120°) is at 30°, giving
    // (0.5, −√3/2). The identity transform checks that labels are placed by position, not by
    // rotating the canvas.
    const Label labels[] = {
        {0, L"N", 0, -1, rose.northStyle},
        {0, L"E", 1, 0, Gdiplus::FontStyleRegular},
        {90, L"N", -1, 0, rose.northStyle},
        {90, L"E", 0, -1, Gdiplus::FontStyleRegular},
        {90, L"3", -std::sqrt(3.0f) / 2, -0.5f, rose.northStyle},
        {90, L"12", 0.5f, -std::sqrt(3.0f) / 2, Gdiplus::FontStyleRegular},
    };
    for (const Label& label : labels) {
        SCOPED_TRACE(testing::Message() << "heading " << label.heading << " label " << label.dx);
        // Each label draws a fresh frame at its own heading, so one label's calls never satisfy
        // another's check.
        simValueCache.headingMagneticDeg.Set(label.heading);
        const float x = rose.labelX + label.dx * rose.labelRadius;
        const float y = rose.labelY + label.dy * rose.labelRadius;
        EXPECT_TRUE(Contains(Draw(), Expect::String(label.text)
                                         .Box(x, y, 45, 30)
                                         .Argb(kArgbGreen)
                                         .Size(18)
                                         .Style(label.style)
                                         .Alignment(Gdiplus::StringAlignmentNear)
                                         .Transform({1, 0, 0, 1, 0, 0})));
    }
}

// Over the card, in this order: the heading-select marker, the course pointer with its
// deviation bar, the bearing pointer with its deviation box, and the heading box with its
// pointer and readout.
TEST_P(CompassRose, PointersAndTheHeadingBoxLieOverTheCard) {
    const RoseCase& rose = GetParam();
    // These values give round turns: select 185 − 95 = 90 for the marker, NAV1 course 65 − 95 =
    // −30 for the course pointer, and NAV2 course 95 − 95 = 0 for the bearing pointer.
    simValueCache.headingMagneticDeg.Set(95);
    simValueCache.apHeadingLockDeg.Set(185);
    simValueCache.nav1ObsDeg.Set(65);
    simValueCache.nav2ObsDeg.Set(95);
    simValueCache.hsiCdiNeedleValid.Set(1);
    // The deviation bar's x equals this value (−20); NAV2's −12 moves the 6-wide deviation box
    // from its centred left edge −3 to −15.
    simValueCache.nav1Cdi.Set(-20);
    simValueCache.nav2HasNav.Set(1);
    simValueCache.nav2Cdi.Set(-12);
    // Starting at the magenta marker skips the card's ticks and labels, so the list below is the
    // whole of what is drawn after them, in order.
    const RecordedCalls calls = DrawnFrom(Draw(), Expect("FillPolygon").Argb(kArgbMagenta));
    const auto marker = TurnedAbout(rose.cx, rose.cy, 90);
    const auto course = TurnedAbout(rose.cx, rose.cy, -30);
    const auto bearing = TurnedAbout(rose.cx, rose.cy, 0);
    const float* b = rose.box;
    const float* p = rose.pointer;
    EXPECT_TRUE(CallsAre(
        calls,
        {
            Expect("FillPolygon")
                .Argb(kArgbMagenta)
                .Args({0, -110, -9, -122, -9, -110, 9, -110, 9, -122})
                .Transform(marker),
            Expect("DrawLine")
                .Argb(kArgbWhite)
                .PenWidth(2)
                .Args({0, -115, 0, -60})
                .Transform(course),
            Expect("DrawLine").Argb(kArgbWhite).PenWidth(2).Args({0, 60, 0, 95}).Transform(course),
            Expect("FillPolygon")
                .Argb(kArgbWhite)
                .Args({-9, -79, 0, -98, 9, -79})
                .Transform(course),
            Expect("DrawLine")
                .Argb(kArgbWhite)
                .PenWidth(2)
                .Args({-20, -56, -20, 56})
                .Transform(course),
            Expect("DrawRectangle")
                .Argb(kArgbGreen)
                .PenWidth(1)
                .Args({-3, -77, 6, 17})
                .Transform(bearing),
            Expect("DrawRectangle")
                .Argb(kArgbGreen)
                .PenWidth(1)
                .Args({-3, 60, 6, 35})
                .Transform(bearing),
            Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({0, -104, 14, -77}),
            Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({14, -77, -14, -77}),
            Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({0, -104, -14, -77}),
            Expect("DrawRectangle")
                .Argb(kArgbGreen)
                .PenWidth(1)
                .Args({-15, -56, 6, 112})
                .Transform(bearing),
            Expect("FillRectangle")
                .Argb(kArgbBlack)
                .Args({b[0], b[1], b[2], b[3]})
                .Transform({1, 0, 0, 1, 0, 0}),
            Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({b[0], b[1], b[2], b[3]}),
            Expect("FillPolygon").Argb(kArgbGreen).Args({p[0], p[1], p[2], p[3], p[4], p[5]}),
            Expect::String(L" 95")
                .Box(rose.text[0], rose.text[1], rose.text[2], rose.text[3])
                .Argb(kArgbGreen)
                .Size(18)
                .Style(Gdiplus::FontStyleRegular)
                .Alignment(Gdiplus::StringAlignmentCenter),
        }));
    EXPECT_TRUE(fx.LeftClean());
}

// The course deviation bar follows the HSI needle while the GPS drives NAV1, else the NAV1
// needle, without limit; while the needle is not valid the pointer has no bar. The bearing
// pointer's deviation box stays centred while NAV2 receives nothing.
TEST_P(CompassRose, DeviationBarsFollowTheirNeedles) {
    // One case per source of the needles; bars is the expected count of bar lines, bar and box are
    // their expected positions.
    struct Case {
        std::uint8_t gps;
        float valid;
        std::uint8_t nav2HasNav;
        std::size_t bars;  // 0 or 1
        float bar;         // its x in the course pointer's frame
        float box;         // the deviation box's left edge in the bearing pointer's frame
    };
    // Traced: GPS drives NAV1 and valid gives the HSI value −40; without GPS it is nav1Cdi 70; not
    // valid gives no bar. NAV2 receiving moves the box by nav2Cdi −6 from −3 to −9; not receiving
    // keeps it at −3.
    const Case cases[] = {
        {0, 1, 1, 1, 70, -9}, {1, 1, 1, 1, -40, -9}, {0, 0, 1, 0, 0, -9},
        {1, 0, 0, 0, 0, -3},  {0, 1, 0, 1, 70, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gps " << int{c.gps} << " valid " << c.valid << " nav2 "
                                        << int{c.nav2HasNav});
        simValueCache.gpsDrivesNav1.Set(c.gps);
        simValueCache.hsiCdiNeedleValid.Set(c.valid);
        simValueCache.hsiCdiNeedleScaled.Set(-40);
        simValueCache.nav1Cdi.Set(70);
        simValueCache.nav2HasNav.Set(c.nav2HasNav);
        simValueCache.nav2Cdi.Set(-6);
        const RecordedCalls calls = Draw();
        EXPECT_EQ(Count(calls, Expect("DrawLine").Argb(kArgbWhite).Args({c.bar, -56, c.bar, 56})),
                  c.bars);
        // The course pointer's two shaft lines are always drawn, so white lines number two plus
        // the bar.
        EXPECT_EQ(Count(calls, Expect("DrawLine").Argb(kArgbWhite)), 2 + c.bars);
        EXPECT_TRUE(Contains(calls, Expect("DrawRectangle").Args({c.box, -56, 6, 112})));
    }
}

TEST_P(CompassRose, OnlyThePfdRoseIsClippedToItsWindow) {
    const RoseCase& rose = GetParam();
    const RecordedCalls calls = Draw();
    // The PFD region's bounds give x 112..400 and y 325..475 (112 + 288, 325 + 150), the same
    // window the pixel test checks.
    const std::string clip =
        rose.layout == HeadingLayout::Pfd ? "region alternate bounds (112, 325, 288, 150)" : "none";
    EXPECT_EQ(Count(calls, Expect("DrawLine").Clip(clip)), Count(calls, Expect("DrawLine")));
    // Exactly one "N" is drawn, and it carries the same clip as the lines.
    EXPECT_EQ(Count(calls, Expect::String(L"N").Clip(clip)), 1u);
    EXPECT_TRUE(fx.LeftClean());
}

// Pixels: at heading 90 the card's west half reaches past the window's left edge and its lower
// half lies below the centre; nothing of it shows outside 112..400 x 325..475.
TEST(CompassRosePixels, ThePfdCardShowsOnlyInsideItsWindow) {
    PageFixture<Pfd> fx;
    fx.PowerUp();
    simValueCache.headingMagneticDeg.Set(90);
    // Courses 200 and 340 against heading 90 turn the two pointers 110° right and left, so both
    // reach into the lower half, whose parts below y 475 must be clipped.
    simValueCache.nav1ObsDeg.Set(200);
    simValueCache.nav2ObsDeg.Set(340);
    // Clearing to transparent lets a zero alpha byte mark an undrawn pixel; inside > 1000 shows
    // the card was drawn at all, so outside == 0 is not met by an empty frame.
    fx.display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    fx.Draw([](DisplayCanvas& d) { DrawCompassRose(d, HeadingLayout::Pfd); });
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const bool drawn = (zel::gdiplus::Pixel(fx.dc(), x, y) >> 24) != 0;
            const bool inWindow = x >= 112 && x <= 400 && y >= 325 && y <= 475;
            (inWindow ? inside : outside) += drawn ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 1000);
}

// ---- Navigation data ----

Expect NavText(const wchar_t* text, float x, float y, float w, Gdiplus::StringAlignment align) {
    // Every navigation readout is 12 pt regular green in a box 16 high; only position, width and
    // alignment vary.
    return Expect::String(text)
        .Box(x, y, w, 16)
        .Argb(kArgbGreen)
        .Size(12)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(align);
}

constexpr auto kNear = Gdiplus::StringAlignmentNear;
constexpr auto kFar = Gdiplus::StringAlignmentFar;

// The receiver flags and the NAV2 distance are set into the cache; calls is the whole expected
// sequence, in drawing order.
struct NavDataCase {
    const char* what;
    std::uint8_t gps;
    float prevValid;
    std::uint8_t nav1HasNav, nav1HasDme, nav2HasNav, nav2HasDme;
    float nav2Dme;
    std::vector<Expect> calls;
};

void PrintTo(const NavDataCase& c, std::ostream* out) {
    *out << c.what;
}

// "TO" appears in every case. With GPS the receiver flags change nothing, and the bearing "102 /"
// appears only with a valid previous waypoint. Without GPS, a station and its distance appear when
// either of its flags is set: in the both-receivers case NAV1 has only nav and NAV2 only DME.
const NavDataCase kNavData[] = {
    {"GPS leg",
     1,
     1,
     1,
     1,
     1,
     1,
     12.8f,
     {NavText(L"102 /", 370, 56, 52, kFar), NavText(L"42.5", 430, 56, 60, kNear),
      NavText(L"ELN", 415, 40, 200, kNear), NavText(L"TO", 390, 40, 30, kNear)}},
    {"GPS without a previous waypoint",
     1,
     0,
     0,
     0,
     0,
     0,
     12.8f,
     {NavText(L"42.5", 430, 56, 60, kNear), NavText(L"ELN", 415, 40, 200, kNear),
      NavText(L"TO", 390, 40, 30, kNear)}},
    {"both NAV receivers",
     0,
     1,
     1,
     0,
     0,
     1,
     12.8f,
     {NavText(L"SEA", 415, 40, 200, kNear), NavText(L"/ 24.3", 450, 40, 60, kNear),
      NavText(L"PAE", 415, 60, 200, kNear), NavText(L"/ 12.8", 450, 60, 60, kNear),
      NavText(L"TO", 390, 40, 30, kNear)}},
    {"NAV2 only, its distance cut to its field",
     0,
     1,
     0,
     0,
     1,
     0,
     1234.5f,
     {NavText(L"PAE", 415, 60, 200, kNear), NavText(L"/ 1234.", 450, 60, 60, kNear),
      NavText(L"TO", 390, 40, 30, kNear)}},
    {"no receivers", 0, 1, 0, 0, 0, 0, 12.8f, {NavText(L"TO", 390, 40, 30, kNear)}},
};

class NavigationData : public ::testing::TestWithParam<NavDataCase> {};

INSTANTIATE_TEST_SUITE_P(Sources, NavigationData, ::testing::ValuesIn(kNavData),
                         testing_support::CaseName<NavigationData::ParamType>);

// simValueCache is not part of the fixture, so every value a case depends on is set again here;
// otherwise one case's flags would carry into the next.
TEST_P(NavigationData, ShowsTheWaypointOrTheReceivingStations) {
    const NavDataCase& c = GetParam();
    PageFixture<Pfd> fx;
    fx.PowerUp();
    simValueCache.gpsDrivesNav1.Set(c.gps);
    simValueCache.gpsWpPrevValid.Set(c.prevValid);
    simValueCache.gpsWpBearingDeg.Set(102);
    simValueCache.gpsWpDistanceNm.Set(42.5f);
    SetCacheText(simValueCache.gpsWpNextId, L"ELN");
    simValueCache.nav1HasNav.Set(c.nav1HasNav);
    simValueCache.nav1HasDme.Set(c.nav1HasDme);
    simValueCache.nav2HasNav.Set(c.nav2HasNav);
    simValueCache.nav2HasDme.Set(c.nav2HasDme);
    SetCacheText(simValueCache.nav1Ident, L"SEA");
    SetCacheText(simValueCache.nav2Ident, L"PAE");
    simValueCache.nav1DmeNm.Set(24.3f);
    simValueCache.nav2DmeNm.Set(c.nav2Dme);
    // CallsAre compares the whole sequence, so an extra readout fails the case as well as a
    // missing one.
    EXPECT_TRUE(CallsAre(fx.Draw(DrawNavigationData), c.calls));
    EXPECT_TRUE(fx.LeftClean());
}

}  // namespace
