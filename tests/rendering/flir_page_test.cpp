// The FLIR page: its heading tape, its frame around a transparent centre, and the instruments it
// leaves out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdiplus/control_gdiplus.h"
#include "rendering/frame/page.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/flight_values.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::DrawingCalls;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

constexpr int kTicksPerRun = 72;
// The tape's clip as recorded on each tick: a window 224 px wide from x 153, so x 153 to 377, with
// its top at y 50 and 35 px high.
const std::string kTapeClip = "region alternate bounds (153, 50, 224, 35)";

class HeadingTape : public ::testing::Test {
  protected:
    // Each test starts from a powered-up fixture, so the tape is drawn at all.
    HeadingTape() { fx.PowerUp(); }

    // Sets the heading in the value cache, then records one DrawHeadingTape pass through
    // DrawingCalls; earlier draws of the same fixture don't reset the heading.
    RecordedCalls Draw(float heading) {
        simValueCache.headingMagneticDeg.Set(heading);
        return DrawingCalls(fx.Draw(DrawHeadingTape));
    }

    // The x of the ticks of run 0 or 1 that fall into the window 153..377.
    static std::vector<float> TicksInWindow(const RecordedCalls& calls, int run) {
        std::vector<float> xs;
        for (int k = 0; k < kTicksPerRun; ++k) {
            const auto& tick = calls.at(static_cast<std::size_t>(run * kTicksPerRun + k));
            EXPECT_TRUE(
                Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Clip(kTapeClip).Matches(tick));
            // Start and end x are equal, so every tick is a vertical line.
            EXPECT_EQ(tick.args.at(0), tick.args.at(2));
            const float x = tick.args.at(0);
            // Inclusive bounds match the clip window; ticks outside it are still drawn but clipped
            // away, so they are left out of the comparison.
            if (x >= 153 && x <= 377) xs.push_back(x);
        }
        return xs;
    }

    PageFixture<Pfd> fx;
};

// Heading 0: the ticks of -25 to 30 degrees, all from the first run, the 0 under the pointer at
// x 255. Heading 359: the second run alone, the ticks of 335 to 385 degrees. Heading 180: both
// runs, on the same places.
TEST_F(HeadingTape, TwoRunsOfTicksFillTheWindowOnEitherSideOfNorth) {
    // The expected x of the visible ticks of each run, left to right; an empty list means the run
    // lies wholly outside the window.
    struct Case {
        float heading;
        std::vector<float> first;
        std::vector<float> second;
    };
    // Ticks are 5 degrees and 20 px apart, so 4 px a degree, and one run of 72 ticks spans 360
    // degrees. With heading 359 the 335-degree tick lands at 255 + 4 * (335 - 359) = 159.
    const Case cases[] = {
        {0, {155, 175, 195, 215, 235, 255, 275, 295, 315, 335, 355, 375}, {}},
        {359, {}, {159, 179, 199, 219, 239, 259, 279, 299, 319, 339, 359}},
        {180,
         {155, 175, 195, 215, 235, 255, 275, 295, 315, 335, 355, 375},
         {155, 175, 195, 215, 235, 255, 275, 295, 315, 335, 355, 375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const RecordedCalls calls = Draw(c.heading);
        // Guards the at() reads in TicksInWindow for both runs.
        ASSERT_GE(calls.size(), 2u * kTicksPerRun);
        EXPECT_EQ(TicksInWindow(calls, 0), c.first);
        EXPECT_EQ(TicksInWindow(calls, 1), c.second);
    }
    // Checked once, after all three draws of the same fixture.
    EXPECT_TRUE(fx.LeftClean());
}

// Below the tape, unclipped: the black box, the pointer up into the tape, the frame, the heading.
TEST_F(HeadingTape, TheHeadingBoxAndItsPointerFollowTheTape) {
    // 359.4 is shown as "359" in the box, not as 360 or 0.
    RecordedCalls calls = Draw(359.4f);
    // Exactly both tick runs and the four box calls; any other call changes the count.
    ASSERT_EQ(calls.size(), 2u * kTicksPerRun + 4);
    // Drops the 144 ticks so that only the box calls are compared.
    calls.erase(calls.begin(), calls.begin() + 2 * kTicksPerRun);
    EXPECT_TRUE(CallsAre(
        calls, {Expect("FillRectangle").Argb(kArgbBlack).Args({230, 67, 50, 20}).Clip("none"),
                Expect("FillPolygon").Argb(kArgbGreen).Args({248, 67, 255, 53, 262, 67}),
                Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({230, 67, 50, 20}),
                Expect::String(L"359")
                    .Box(238, 68, 52, 18)
                    .Argb(kArgbGreen)
                    .Size(18)
                    .Alignment(Gdiplus::StringAlignmentNear)}));
    EXPECT_TRUE(fx.LeftClean());
}

// ---- The page ----

class FlirPage : public ::testing::Test {
  protected:
    // Power first, then the page choice on the fixture's display, so every frame of these tests
    // draws the FLIR page.
    FlirPage() {
        fx.PowerUp();
        fx.display.screenMode = PFD_PAGE_FLIR;
    }

    // Everything that would show a PFD-only item on the PFD page.
    static void SetPfdOnlyItemsOn() {
        simValueCache.apApproachHold.Set(1);
        simValueCache.apAirspeedHold.Set(1);
        simValueCache.apAltitudeLock.Set(1);
        simValueCache.apHeadingLock.Set(1);
        simValueCache.apNav1Lock.Set(1);
        simValueCache.hsiGsiNeedleValid.Set(1);
        simValueCache.hsiCdiNeedleValid.Set(1);
        simValueCache.nav1HasNav.Set(1);
        // Hour 12 with minutes and seconds left at 0 gives the time line "TIME  12 : 00 : 00" in
        // the absent list.
        simValueCache.zuluHour.Set(12);
        // N1 at 95 would give the " 95%" text.
        simValueCache.eng1N1Pct.Set(95);
        simValueCache.airspeedIndicatedKt.Set(150);
    }

    PageFixture<Pfd> fx;
};

// A transparent canvas with a black frame, the heading tape first and the menu last.
TEST_F(FlirPage, StartsWithItsFrameOnATransparentCanvasAndEndsWithTheMenu) {
    // The first eight drawing calls: a clear, the black canvas, a second clear, four black borders
    // 15 px wide on each edge (0 and 512 - 15 = 497), and the first tape tick.
    const RecordedCalls calls = DrawingCalls(fx.Frame());
    ASSERT_GT(calls.size(), 8u);
    const RecordedCalls start(calls.begin(), calls.begin() + 8);
    EXPECT_TRUE(CallsAre(start, {ClearCall(), BlackCanvasCall(512, 512), ClearCall(),
                                 Expect("FillRectangle").Argb(kArgbBlack).Args({0, 0, 512, 15}),
                                 Expect("FillRectangle").Argb(kArgbBlack).Args({0, 497, 512, 15}),
                                 Expect("FillRectangle").Argb(kArgbBlack).Args({0, 0, 15, 512}),
                                 Expect("FillRectangle").Argb(kArgbBlack).Args({497, 0, 15, 512}),
                                 Expect("DrawLine").Clip(kTapeClip)}));
    // The menu's SYST label is the last call of the frame.
    EXPECT_TRUE(Expect::String(L"SYST").Box(375, 8, 65, 20).Matches(calls.back()));
    EXPECT_EQ(Count(calls, Expect::String(L"FLIR*")), 1u);
    // Only one black canvas in the frame, the one at the start.
    EXPECT_EQ(Count(calls, BlackCanvasCall(512, 512)), 1u);
    EXPECT_TRUE(fx.LeftClean());
}

TEST_F(FlirPage, LeavesOutThePfdOnlyInstruments) {
    SetPfdOnlyItemsOn();
    // Raw frame calls, not filtered through DrawingCalls, so that anything matching an absent item
    // counts.
    const RecordedCalls calls = fx.Frame();
    const Expect absent[] = {
        Expect("FillRectangle").Argb(0xFF00A0E6),     // sky
        Expect("FillEllipse"),                        // deviation scale dots
        Expect("DrawLine").Args({0, -100, 0, -115}),  // compass rose ticks
        Expect("DrawLine").Args({0, -150, 0, -163}),  // bank scale airspeed marks
        Expect::String(L"TO"),                        // navigation data
        Expect::String(L"TIME  12 : 00 : 00"),        // time line
        Expect::String(L"SPEED HOLD"),
        Expect::String(L"ALT HOLD"),
        Expect::String(L"HDG HOLD"),
        Expect::String(L"NAV HOLD"),
        Expect::String(L" 95%"),  // N1 value
    };
    // Each PFD-only item must be missing even though SetPfdOnlyItemsOn switched it on.
    for (const Expect& item : absent) EXPECT_EQ(Count(calls, item), 0u);
    // This one arc, with these exact arguments, is still drawn once on the FLIR page.
    EXPECT_EQ(Count(calls, Expect("DrawArc").Args({106, 110, 300, 300, 212, 116})), 1u);
}

// Pixels: inside the black frame, what no instrument covers stays fully transparent.
TEST_F(FlirPage, TheCentreStaysTransparentInsideABlackFrame) {
    SetPfdOnlyItemsOn();
    simValueCache.radioHeightFt.Set(5000);
    fx.Frame();
    // The top byte of the ARGB pixel is its alpha; 0 means fully transparent.
    const auto alpha = [&](int x, int y) { return zel::gdiplus::Pixel(fx.dc(), x, y) >> 24; };
    // Points away from the frame and away from every drawn instrument.
    for (const auto& [x, y] : {std::pair{30, 470},
                               {150, 470},
                               {256, 450},
                               {350, 470},
                               {480, 470},
                               {420, 420},
                               {30, 300}}) {
        EXPECT_EQ(alpha(x, y), 0u) << x << ", " << y;
    }
    // Four points lie inside the 15 px border; (232, 84) falls inside the heading box, which is
    // filled black at x 230 to 280 and y 67 to 87.
    for (const auto& [x, y] : {std::pair{5, 5}, {506, 300}, {300, 506}, {7, 200}, {232, 84}}) {
        EXPECT_EQ(zel::gdiplus::Pixel(fx.dc(), x, y), kArgbBlack) << x << ", " << y;
    }
}

// Whatever the simulator sends, a FLIR frame completes and leaves nothing behind.
TEST(FlirPageBadValues, TheFrameAfterBadValuesIsAFreshDisplaysFrame) {
    // The FLIR page on an ILS approach with fuel dump on; the approach values come from
    // SetApproachValues.
    const auto setUp = [](PageFixture<Pfd>& fx) {
        fx.PowerUp();
        fx.display.screenMode = PFD_PAGE_FLIR;
        testing_support::SetApproachValues();
        simValueCache.fuelDumpActive.Set(1);
    };
    // The PFD surface with this setup and the named cache fields, each of which CacheFieldsNamed
    // resolves by its name in the cache.
    testing_support::ExpectBadValuesLeaveNoTrace<Pfd>(
        kPfdSurface, setUp,
        testing_support::CacheFieldsNamed({"headingMagneticDeg",
                                           "attitudeBankDeg",
                                           "attitudePitchDeg",
                                           "velocityBodyXFps",
                                           "velocityBodyYFps",
                                           "velocityBodyZFps",
                                           "apFlightDirectorActive",
                                           "gpsDrivesNav1",
                                           "hsiGsiNeedle",
                                           "hsiCdiNeedleScaled",
                                           "nav1HasGlideSlope",
                                           "nav1HasLocalizer",
                                           "nav2HasGlideSlope",
                                           "nav2HasLocalizer",
                                           "nav1Gsi",
                                           "nav1Cdi",
                                           "nav2Gsi",
                                           "nav2Cdi",
                                           "airspeedIndicatedKt",
                                           "airspeedTapeMod10Kt",
                                           "airspeedBoxMod10Kt",
                                           "airspeedBarberPoleKt",
                                           "apAirspeedHoldKt",
                                           "indicatedAltitudeFt",
                                           "indicatedAltitudeMod1000Ft",
                                           "radioHeightFt",
                                           "verticalSpeedNegatedFpm",
                                           "nacellesRotation",
                                           "lowerAirspeedLimit",
                                           "upperAirspeedLimit",
                                           "fuelDumpActive"}));
}

}  // namespace
