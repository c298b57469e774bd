// The approach deviation scales of the PFD page: shown only in approach hold, each with four
// dots, a centre line and a diamond that follows the needle of the driving receiver while the
// needle is valid.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"
#include "tests/support/case_name.h"

namespace {

using testing_support::CallsAre;
using testing_support::DrawingCalls;
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

// One scenario for the scales. `setUp` writes the cache, and each optional holds where that axis's
// diamond must be centred. An empty optional means no diamond is drawn on that axis.
struct DeviationCase {
    const char* name;
    std::function<void()> setUp;
    std::optional<float> glideslopeY;  // the diamond's centre; none: no diamond
    std::optional<float> localizerX;
};

// Found by gtest through argument-dependent lookup, so a failing case prints by its name instead
// of as raw bytes.
void PrintTo(const DeviationCase& c, std::ostream* out) {
    *out << c.name;
}

// Turns on approach hold and both validity flags. The needles then go into the HSI fields when GPS
// drives NAV1, and into the NAV1 fields otherwise, which chooses the receiver the page reads.
void Approach(bool gps, float gsi, float cdi) {
    simValueCache.apApproachHold.Set(1);
    simValueCache.hsiGsiNeedleValid.Set(1);
    simValueCache.hsiCdiNeedleValid.Set(1);
    simValueCache.gpsDrivesNav1.Set(gps ? 1 : 0);
    (gps ? simValueCache.hsiGsiNeedle : simValueCache.nav1Gsi).Set(gsi);
    (gps ? simValueCache.hsiCdiNeedleScaled : simValueCache.nav1Cdi).Set(cdi);
}

// Worked centres: the glideslope rests at 189 and stops 108 either way (297 and 81), except 106
// below on the HSI source (295). The localizer rests at 256 and follows the needle, so 30 gives
// 286 on NAV1. On the HSI it stops at ±120, so 200 gives 376. A NaN glideslope lands at 81, the
// same as −120.
const DeviationCase kCases[] = {
    {"NAV1 needles centred", [] { Approach(false, 0, 0); }, 189, 256},
    {"NAV1 glideslope stops at 108 below", [] { Approach(false, 120, 30); }, 297, 286},
    {"NAV1 glideslope stops at 108 above", [] { Approach(false, -120, -30); }, 81, 226},
    {"HSI glideslope stops at 106 below", [] { Approach(true, 120, 200); }, 295, 376},
    {"HSI glideslope stops at 108 above", [] { Approach(true, -120, -200); }, 81, 136},
    {"A needle not a number takes the lower limit",
     [] { Approach(true, std::numeric_limits<float>::quiet_NaN(), 0); }, 81, 256},
    {"Invalid needles leave the dots and lines",
     [] {
         Approach(false, 50, 50);
         simValueCache.hsiGsiNeedleValid.Set(0);
         simValueCache.hsiCdiNeedleValid.Set(0);
     },
     std::nullopt, std::nullopt},
    {"Only the localizer valid",
     [] {
         Approach(false, 50, 50);
         simValueCache.hsiGsiNeedleValid.Set(0);
     },
     std::nullopt, 306},
};

// A 12 by 12 green disc whose top-left corner is at (x, y).
Expect Dot(float x, float y) {
    return Expect("FillEllipse").Argb(kArgbGreen).Args({x, y, 12, 12});
}

Expect CentreLine(float x1, float y1, float x2, float y2) {
    return Expect("DrawLine").Argb(kArgbGreen).PenWidth(2).Args({x1, y1, x2, y2});
}

class DeviationScales : public ::testing::TestWithParam<DeviationCase> {};

TEST_P(DeviationScales, DrawDotsCentreLinesAndTheValidDiamonds) {
    PageFixture<Pfd> fx;
    fx.PowerUp();
    GetParam().setUp();
    // The expected list follows drawing order: the vertical scale's dots and centre line around y
    // 189, then its diamond, then the horizontal scale, then its diamond.
    std::vector<Expect> expected = {Dot(389, 94), Dot(389, 136), Dot(389, 232), Dot(389, 274),
                                    CentreLine(385, 189, 402, 189)};
    if (const auto y = GetParam().glideslopeY) {
        // The diamond's points are fixed around the origin, so its position must come from a pure
        // translation in the recorded transform.
        expected.push_back(Expect("FillPolygon")
                               .Argb(kArgbWhite)
                               .Args({-6, 0, 0, -12, 6, 0, 0, 12})
                               .Transform({1, 0, 0, 1, 395, *y}));
    }
    for (const Expect& e : {Dot(160, 310), Dot(202, 310), Dot(298, 310), Dot(340, 310),
                            CentreLine(256, 306, 255, 322)}) {
        expected.push_back(e);
    }
    if (const auto x = GetParam().localizerX) {
        expected.push_back(Expect("FillPolygon")
                               .Argb(kArgbWhite)
                               .Args({-12, 0, 0, -6, 12, 0, 0, 6})
                               .Transform({1, 0, 0, 1, *x, 316}));
    }
    // The same recorded calls are checked three ways: the drawing sequence, no clip on any call,
    // and a clean display afterwards.
    const RecordedCalls calls = fx.Draw([](DisplayCanvas& d) { DrawDeviationScales(d); });
    EXPECT_TRUE(CallsAre(DrawingCalls(calls), expected));
    for (const auto& call : calls) EXPECT_EQ(call.clip, "none");
    EXPECT_TRUE(fx.LeftClean());
}

// The case name becomes the test name, so each scenario reports under its own label.
INSTANTIATE_TEST_SUITE_P(Pfd, DeviationScales, ::testing::ValuesIn(kCases), [](const auto& info) {
    return testing_support::TestName(info.param.name);
});

// The needles are set and valid, but with approach hold at 0 not a single call is recorded, not
// even the dots.
TEST(DeviationScalesOff, NothingAtAllWithoutApproachHold) {
    PageFixture<Pfd> fx;
    Approach(false, 10, 10);
    simValueCache.apApproachHold.Set(0);
    EXPECT_TRUE(fx.Draw([](DisplayCanvas& d) { DrawDeviationScales(d); }).empty());
}

}  // namespace
