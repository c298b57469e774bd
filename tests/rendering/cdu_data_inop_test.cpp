// The data and inoperative pages of the control and display unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CacheFieldsNamed;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::DescribeAll;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::kArgbGreen;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

// Green Arial text, regular and left-aligned, at size 16 unless given; the INOP line passes 18.
Expect Green(const std::wstring& text, float x, float y, float w, float h, float size = 16) {
    return Expect::String(text)
        .Box(x, y, w, h)
        .Argb(kArgbGreen)
        .Family(L"Arial")
        .Size(size)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(Gdiplus::StringAlignmentNear);
}

// Sets the three zulu fields the date line formats. The bad-values set-up uses it too, so its
// reference frame carries the same date line.
void FifthOfMarch2026() {
    simValueCache.zuluDay.Set(5);
    simValueCache.zuluMonth.Set(3);
    simValueCache.zuluYear.Set(2026);
}

// Day and month padded to two characters, the year four.
TEST(CduDataPage, ShowsTheDateUnderItsHeadingAndTheFixedHeadings) {
    // Only DrawCduDataPage is recorded, yet the calls begin with a clear and the 708-by-512 black
    // canvas: the data page draws its own canvas before its text.
    PageFixture<Tev_Cdu> fx(kCduSurface);
    FifthOfMarch2026();
    EXPECT_TRUE(CallsAre(fx.Draw([](DisplayCanvas& d) { DrawCduDataPage(d); }),
                         {
                             ClearCall(),
                             BlackCanvasCall(708, 512),
                             Green(L"DATE", 20, 45, 60, 20),
                             Green(L" 5 /  3 / 2026", 20, 63, 204, 20),
                             Green(L"SYSTEM TIME", 20, 105, 130, 20),
                             Green(L"ACFT ID#", 20, 175, 90, 20),
                             Green(L"CREW#", 20, 235, 65, 20),
                             Green(L"ACFT BASIC", 20, 295, 130, 20),
                             Green(L"KIT WEIGHT/", 20, 335, 140, 20),
                             Green(L"CG/FP AREA", 20, 350, 110, 20),
                             Green(L"XXX/XXX/XX", 20, 365, 110, 20),
                             Green(L"MENU1", 20, 400, 70, 20),
                             Green(L"MENU2", 20, 415, 70, 20),
                             Green(L"MENU3", 20, 430, 70, 20),
                         }));
    EXPECT_TRUE(fx.LeftClean());
}

// Three doubles near the largest take some 930 characters: the line shows what the text buffer
// holds.
TEST(CduDataPage, AnOverlongDateIsCutToTheTextBuffer) {
    PageFixture<Tev_Cdu> fx(kCduSurface);
    for (CachedDouble* field :
         {&simValueCache.zuluDay, &simValueCache.zuluMonth, &simValueCache.zuluYear}) {
        // Each field gets 1e308, so the formatted line runs past the text buffer.
        field->Set(1e308);
    }
    const RecordedCalls calls = fx.Draw([](DisplayCanvas& d) { DrawCduDataPage(d); });
    // The date line is found by its y of 63 alone, since its text is not known in advance.
    const auto date = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.op == "DrawString" && call.args[1] == 63;
    });
    ASSERT_NE(date, calls.end());
    // The expected length is one less than the buffer's size, because the last place holds the
    // terminator. The first four characters show the day printed in full digits, not in exponent
    // form.
    EXPECT_EQ(date->text.size(), std::size(fx.display.textBuffer2) - 1);
    EXPECT_EQ(date->text.substr(0, 4), L"1000");
}

// Pages 1 and 4 are the same page: the unit's canvas, its own canvas again, then INOP.
TEST(CduInopPage, PagesOneAndFourShowInop) {
    const std::vector<Expect> inop = {
        ClearCall(),
        BlackCanvasCall(512, 512),
        ClearCall(),
        BlackCanvasCall(708, 512),
        ClearCall(),
        BlackCanvasCall(708, 512),
        Green(L"INOP", 350, 256, 70, 50, 18),
    };
    // A fresh fixture per page keeps the page 1 run from leaving anything in the page 4 run. The
    // screen mode field, not a direct call, selects what Frame draws.
    for (std::int16_t page : {CDU_PAGE_INOP1, CDU_PAGE_INOP4}) {
        SCOPED_TRACE(page);
        PageFixture<Tev_Cdu> fx(kCduSurface);
        fx.PowerUp();
        simValueCache.tevCduScreenMode.Set(page);
        EXPECT_TRUE(CallsAre(fx.Frame(), inop));
        EXPECT_TRUE(fx.LeftClean());
    }
}

// The set-up selects the data page through the screen mode, so the spoiled frames go through it.
// Five bad values times three fields, plus the all-fields round, make 20 checks.
TEST(CduDataPage, BadValuesLeaveNoTrace) {
    ExpectBadValuesLeaveNoTrace<Tev_Cdu>(
        kCduSurface,
        [](PageFixture<Tev_Cdu>& fx) {
            fx.PowerUp();
            simValueCache.tevCduScreenMode.Set(CDU_PAGE_DATA);
            FifthOfMarch2026();
        },
        CacheFieldsNamed({"zuluDay", "zuluMonth", "zuluYear"}));
}

}  // namespace
