// The drawing conventions every page draws with, on a recording surface.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "rendering/flight/compass_label.h"
#include "rendering/frame/power_gates.h"
#include "rendering/drawing/selection.h"
#include "tests/rendering/call_sequence.h"
#include "rendering/frame/page.h"
#include "tests/rendering/display_on_surface.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::DisplayOnSurface;
using testing_support::kArgbAmber;
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using zel::gdiplus::Expect;

// Fixture giving each test a Pfd display on its own 512 by 512 recording surface. `d` is declared
// after `pfd` so that it binds to an already constructed display, and tests hand it to the drawing
// routines.
class Conventions : public ::testing::Test {
  protected:
    DisplayOnSurface<Pfd> pfd;
    DisplayCanvas& d = pfd.display;
};

// The expected strings show that a capacity counts a terminator: capacity n keeps at most n − 1
// characters of the formatted text, and kWholeText keeps all of it.
TEST_F(Conventions, ValuesAreCutToTheirCapacityOrDrawnWhole) {
    struct Case {
        const wchar_t* format;
        std::initializer_list<double> values;
        int capacity;
        const wchar_t* shown;
    };
    // Worked rows: "%3.3f" of 118 gives "118.000", and capacity 7 keeps six characters, "118.00".
    // "%2.0f" of −10 keeps "-1" under capacity 3. Capacity 1 leaves no characters, yet the call is
    // still made with an empty string.
    const Case cases[] = {
        {L"%3.0f", {999.6}, 4, L"100"},  // the rounded "1000" cut to three characters
        {L"%3.0f", {1234}, 4, L"123"},
        {L"%3.0f", {42}, 4, L" 42"},
        {L"%03.0f", {7}, 4, L"007"},
        {L"%3.3f", {118}, 7, L"118.00"},
        {L"%2.0f", {-10}, 3, L"-1"},
        {L"%4.0f", {432000}, 5, L"4320"},
        {L"%3.0f%%", {100}, 5, L"100%"},
        {L"/ %4.1f", {12.25}, 8, L"/ 12.2"},
        {L"%3.0f", {7}, 1, L""},
        {L"%3.0f", {1234}, kWholeText, L"1234"},
        {L"%2.0f / %2.0f / %4.0f", {5, 12, 2024}, kWholeText, L" 5 / 12 / 2024"},
    };
    // Every case uses the same box, font, format and brush. The check expects exactly one string
    // call per iteration, so what Take returns must hold only this case's drawing.
    for (const Case& c : cases) {
        // All cases share one test, so the trace tags each failure with its format and capacity.
        SCOPED_TRACE(testing::Message() << c.format << " capacity " << c.capacity);
        DrawValue(d, c.format, c.values, c.capacity, d.fontArial18.get(), {57, 200, 36, 18},
                  d.formatFar.get(), d.greenBrush.get());
        // Box, colour, size and alignment are expected exactly as passed. Only the text is changed
        // by the capacity.
        EXPECT_TRUE(CallsAre(pfd.Take(), {Expect::String(c.shown)
                                              .Box(57, 200, 36, 18)
                                              .Argb(kArgbGreen)
                                              .Size(18)
                                              .Alignment(Gdiplus::StringAlignmentFar)}));
    }
}

// A whole text never runs past its buffer: it is cut to the buffer's 255 characters.
TEST_F(Conventions, AWholeTextLongerThanItsBufferIsCutToTheBuffer) {
    // Printed with "%.0f", 1e300 has well over 255 integer digits, so the whole-text path has to
    // stop at its 255-character buffer.
    DrawValue(d, L"%.0f", {1e300}, kWholeText, d.fontArial18.get(), {0, 0, 10, 10},
              d.formatNear.get(), d.greenBrush.get());
    const auto calls = pfd.Take();
    ASSERT_EQ(calls.size(), 1u);
    // Only the length and the leading digits are checked, because the later digits of 1e300 come
    // from its binary value and not from the decimal literal.
    EXPECT_EQ(calls[0].text.size(), 255u);
    EXPECT_EQ(calls[0].text.substr(0, 4), L"1000");
}

// A label's text is passed through whole, with no capacity. The empty label is still recorded as a
// call rather than skipped, and its bold 26 font shows up as the style.
TEST_F(Conventions, LabelsAreDrawnWholeInTheirBoxFontFormatAndBrush) {
    DrawLabel(d, L"AERIAL REFUEL", d.fontArial16.get(), {632, 351, 72, 36}, d.formatCenter.get(),
              d.whiteBrush.get());
    DrawLabel(d, L"", d.fontArial26Bold.get(), {1, 2, 3, 4}, d.formatNear.get(),
              d.amberBrush.get());
    EXPECT_TRUE(CallsAre(pfd.Take(), {Expect::String(L"AERIAL REFUEL")
                                          .Box(632, 351, 72, 36)
                                          .Argb(kArgbWhite)
                                          .Family(L"Arial")
                                          .Size(16)
                                          .Alignment(Gdiplus::StringAlignmentCenter),
                                      Expect::String(L"")
                                          .Box(1, 2, 3, 4)
                                          .Argb(kArgbAmber)
                                          .Size(26)
                                          .Style(Gdiplus::FontStyleBold)}));
}

// The 708 by 512 size differs from the 512 by 512 surface, which shows that the black fill takes
// its size from the arguments. The clear comes first.
TEST_F(Conventions, ClearCanvasClearsThenBlacksOutItsSize) {
    ClearCanvas(d, 708, 512);
    EXPECT_TRUE(CallsAre(pfd.Take(), {ClearCall(), BlackCanvasCall(708, 512)}));
}

// The altitude drum: 000 to 900 upwards, then 000 again above 900, all moved down by the
// remainder times the scale.
TEST_F(Conventions, RollingDigitsDrawElevenRowsMovedByTheRemainder) {
    // With the value 50 and the 0.18 scale, every row moves down by 9. Row k is drawn at 200 + 9 −
    // 18k, so "000" sits at 209, "900" at 47 and the wrapped "000" at 29.
    const RollingDigits drum{432, 45, 18, 200, 18, 0.18f, L"%03.0f", 100};
    DrawRollingDigits(d, drum, 50, d.fontArial18.get(), d.formatNear.get(), d.greenBrush.get());
    std::vector<Expect> rows;
    // Eleven rows, k from 0 to 10. The term 100 × (k % 10) makes the eleventh row read "000"
    // again.
    for (int k = 0; k <= 10; ++k) {
        wchar_t text[8];
        std::swprintf(text, 8, L"%03d", 100 * (k % 10));
        rows.push_back(Expect::String(text).Box(432, 200 - 18.0f * k + 9, 45, 18).Argb(kArgbGreen));
    }
    EXPECT_TRUE(CallsAre(pfd.Take(), rows));
}

TEST_F(Conventions, ClipToPolygonClipsTheDrawingInsideAndThenNothing) {
    // A 70 by 30 rectangle given as four corners. The recorded clip bounds (410, 240, 70, 30) come
    // from these points.
    const IntPoint window[] = {{410, 240}, {480, 240}, {480, 270}, {410, 270}};
    // Only the fill made inside the callback is clipped. The fill after the call must record no
    // clip, which shows the clip is reset when the callback returns.
    ClipToPolygon(d, window,
                  [&] { d.graphics->FillRectangle(d.blackBrush.get(), 0, 0, 512, 512); });
    d.graphics->FillRectangle(d.blackBrush.get(), 0, 0, 1, 1);
    const auto calls = pfd.Take();
    ASSERT_TRUE(
        CallsAre(calls, {Expect("SetClip").Args(
                             {Gdiplus::CombineModeReplace, 410, 240, 480, 240, 480, 270, 410, 270}),
                         Expect("FillRectangle").Clip("region alternate bounds (410, 240, 70, 30)"),
                         Expect("ResetClip"), Expect("FillRectangle").Clip("none")}));
    // The polygon is built in the display's shared scratch path, and that path is left with no
    // points afterwards.
    EXPECT_EQ(d.scratchPath->GetPointCount(), 0);
}

TEST_F(Conventions, RotateAboutTurnsAboutThePointUntilTheTransformIsReset) {
    // The rotation sets a translate to (256, 300) followed by a 90° rotation, and transforms
    // applied later compose with it. Traced through: the local offset (0, −10), turned by 90°,
    // becomes (10, 0), which lands at (266, 300). That matches the expected matrix {0, 1, −1, 0,
    // 266, 300}.
    RotateAbout(d, 256, 300, 90);
    d.graphics->TranslateTransform(0, -10);
    d.graphics->FillRectangle(d.whiteBrush.get(), -1, 0, 2, 4);
    d.graphics->ResetTransform();
    d.graphics->FillRectangle(d.whiteBrush.get(), 0, 0, 1, 1);
    const auto calls = pfd.Take();
    EXPECT_TRUE(CallsAre(
        calls, {Expect("TranslateTransform").Args({256, 300}), Expect("RotateTransform").Args({90}),
                Expect("TranslateTransform").Args({0, -10}),
                Expect("FillRectangle").Transform({0, 1, -1, 0, 266, 300}),
                Expect("ResetTransform"), Expect("FillRectangle").Transform({1, 0, 0, 1, 0, 0})}));
}

// A display object of no known kind draws the frame's prologue and nothing else.
TEST_F(Conventions, AFrameOfAnUnknownKindIsTheClearedBlackSquare) {
    // Zero, an arbitrary positive value and a negative value each produce only the clear and the
    // default 512 by 512 black canvas.
    for (std::int32_t kind : {0, 7, -1}) {
        SCOPED_TRACE(kind);
        d.gaugeKind = kind;
        RenderDisplay(d);
        EXPECT_TRUE(CallsAre(pfd.Take(), {ClearCall(), BlackCanvasCall(512, 512)}));
    }
}

// The result is compared by pointer, so the routine must return the display's own white and green
// brushes, not new ones.
TEST_F(Conventions, SelectionHighlightIsWhiteForTheSelectedEntryOnly) {
    EXPECT_EQ(SelectionHighlight(d, true), d.whiteBrush.get());
    EXPECT_EQ(SelectionHighlight(d, false), d.greenBrush.get());
}

// The array's size decides the outcome. Six elements hold "ELEC*" plus its terminator. Five
// elements are already full with "ELEC", so the text is left unchanged.
TEST(SelectionMark, FollowsTheTextWhenTheLabelHasRoom) {
    wchar_t roomy[6] = L"ELEC";
    SelectionMark(roomy);
    EXPECT_STREQ(roomy, L"ELEC*");
    wchar_t full[5] = L"ELEC";
    SelectionMark(full);
    EXPECT_STREQ(full, L"ELEC");
}

// The rose has 36 steps. Steps 0, 9, 18 and 27 give N, E, S and W. The other multiples of three
// give their own number as text, for example 12 gives "12". Every other step, and anything outside
// 0 to 35, gives null.
TEST(CompassLabel, EveryThirdStepOfTheRoseHasALabel) {
    const wchar_t* expected[] = {L"N", L"3",  L"6",  L"E", L"12", L"15",
                                 L"S", L"21", L"24", L"W", L"30", L"33"};
    for (int step = 0; step < 36; ++step) {
        SCOPED_TRACE(step);
        if (step % 3 == 0) {
            EXPECT_STREQ(CompassLabel(step), expected[step / 3]);
        } else {
            EXPECT_EQ(CompassLabel(step), nullptr);
        }
    }
    EXPECT_EQ(CompassLabel(-3), nullptr);
    EXPECT_EQ(CompassLabel(36), nullptr);
}

// NaN and anything up to 0 give 0. Anything above 0 up to and including 1 gives 196. Anything
// above 1 gives 255, so 1 itself is still 196 while 1.0001 is 255.
TEST(BrightnessAlpha, IsDarkDimmedOrFull) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float brightness;
        int alpha;
    } cases[] = {{nan, 0}, {-1, 0}, {0, 0}, {0.001f, 196}, {1, 196}, {1.0001f, 255}, {1.5f, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(BrightnessAlpha(c.brightness), c.alpha) << c.brightness;
    }
}

}  // namespace

// The page fixture's check of what a routine leaves behind sees a clip, a transform and a path.
TEST(PageFixture, LeftCleanSeesAClipATransformAndAPathLeftBehind) {
    // A clip routine whose callback draws nothing must still leave the display clean. After that,
    // a transform, a path and a clip are each left behind in turn. Each is undone before the next,
    // so every failing check sees exactly one leftover.
    testing_support::PageFixture<Pfd> fx;
    const IntPoint window[] = {{0, 0}, {10, 0}, {10, 10}};
    fx.Draw([&](DisplayCanvas& d) { ClipToPolygon(d, window, [] {}); });
    EXPECT_TRUE(fx.LeftClean());
    fx.display.graphics->TranslateTransform(1, 0);
    EXPECT_FALSE(fx.LeftClean());
    fx.display.graphics->ResetTransform();
    fx.display.scratchPath->AddLine(0, 0, 1, 1);
    EXPECT_FALSE(fx.LeftClean());
    fx.display.scratchPath->Reset();
    const Gdiplus::Region region(Gdiplus::RectF(0, 0, 5, 5));
    fx.display.graphics->SetClip(&region, Gdiplus::CombineModeReplace);
    EXPECT_FALSE(fx.LeftClean());
}

// The check itself: a display that kept a value from a bad frame would fail it.
TEST(BadValues, TheFrameAfterBadValuesIsAFreshDisplaysFrame) {
    // Powers the CDU up and selects its engine status sub-page through the cache, then runs the
    // shared bad-values check on the CDU surface for the two named cache fields.
    const auto setUp = [](testing_support::PageFixture<Tev_Cdu>& fx) {
        fx.PowerUp();
        simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
        simValueCache.cduStatusMode.Set(STATUS_PAGE_ENG);
    };
    testing_support::ExpectBadValuesLeaveNoTrace<Tev_Cdu>(
        kCduSurface, setUp, testing_support::CacheFieldsNamed({"cduOffnightday", "avionicsBusOn"}));
}
