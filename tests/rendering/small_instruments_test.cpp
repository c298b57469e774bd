// The small instruments of the PFD page in their layouts: time line, bank scale, nacelle
// indicator, mode annunciators and vertical speed scale.
#include <gtest/gtest.h>

#include <vector>

#include "rendering/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::CallsAre;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

class SmallInstruments : public ::testing::Test {
  protected:
    SmallInstruments() { fx.PowerUp(); }

    PageFixture<Pfd> fx;
};

TEST_F(SmallInstruments, TheTimeLineReadsUtcAndHasItsBlackStripOnTheNavPage) {
    simValueCache.zuluHour.Set(9);
    simValueCache.zuluMinute.Set(5);
    simValueCache.zuluSecond.Set(7);
    const Expect time = Expect::String(L"TIME  09 : 05 : 07")
                            .Box(320, 485, 156, 20)
                            .Argb(kArgbGreen)
                            .Size(16)
                            .Style(Gdiplus::FontStyleRegular)
                            .Alignment(Gdiplus::StringAlignmentFar);
    EXPECT_TRUE(
        CallsAre(fx.Draw([](DisplayCanvas& d) { DrawTimeLine(d, HeadingLayout::Pfd); }), {time}));
    EXPECT_TRUE(CallsAre(fx.Draw([](DisplayCanvas& d) { DrawTimeLine(d, HeadingLayout::Nav); }),
                         {Expect("FillRectangle").Argb(kArgbBlack).Args({0, 480, 512, 32}), time}));
    EXPECT_TRUE(fx.LeftClean());
}

}  // namespace
