// The FUEL sub-page in both layouts and the refuel menu of the control and display unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::CacheFieldsNamed;
using testing_support::CallsAre;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::kArgbAmber;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbRed;
using testing_support::kArgbWhite;
using testing_support::kArgbYellow;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using testing_support::SetCacheField;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

void DrawPfdFuel(DisplayCanvas& d) {
    DrawFuelStatus(d, StatusLayout::Pfd);
}

void DrawCduFuel(DisplayCanvas& d) {
    DrawFuelStatus(d, StatusLayout::Cdu);
}

class FuelStatus : public ::testing::Test {
  protected:
    FuelStatus() { fx.PowerUp(); }
    PageFixture<Pfd> fx;
};

// The five calls of a tank gauge: the outline filled, the level mask (when it has a height), the
// outline drawn, the number's black box and the number.
struct TankCalls {
    float quantity;
    std::uint32_t fill;
    std::uint32_t outline;
    const wchar_t* number;
    float maskHeight;  // 0: no mask
};

// The calls of the left main tank on the multi-function display.
std::vector<Expect> LeftMainTank(const TankCalls& tank) {
    std::vector<Expect> calls = {Expect("FillPath").Argb(tank.fill)};
    if (tank.maskHeight > 0) {
        calls.push_back(
            Expect("FillRectangle").Argb(kArgbBlack).Args({50, 204, 86, tank.maskHeight}));
    }
    calls.push_back(Expect("DrawPath").Argb(tank.outline).PenWidth(1));
    calls.push_back(Expect("FillRectangle").Argb(kArgbBlack).Args({66, 245, 56, 22}));
    calls.push_back(Expect::String(tank.number)
                        .Box(62, 245, 70, 22)
                        .Argb(tank.fill)
                        .Size(20)
                        .Style(Gdiplus::FontStyleBold));
    return calls;
}

// The left main tank's calls in a frame, from its filled outline on.
RecordedCalls LeftMainCalls(const RecordedCalls& calls, std::size_t count) {
    // The outline of 50, 204 - 136, 310 starts with its edge line at x 50 from y 302.
    const auto first = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.op == "FillPath" && call.args.size() > 2 && call.args[0] == 50 &&
               call.args[1] == 302;
    });
    if (calls.end() - first < static_cast<std::ptrdiff_t>(count)) return {};
    return RecordedCalls(first, first + static_cast<std::ptrdiff_t>(count));
}

// A main tank is green from 316 lb, amber from 158 lb, red below; amber outlines are yellow.
// The mask leaves the level coloured; at or above full there is no mask, and not a number is
// green without one.
TEST_F(FuelStatus, AMainTankIsColouredByItsLimitsAndMaskedDownToItsLevel) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TankCalls cases[] = {
        {316, kArgbGreen, kArgbGreen, L"  316", 106 - 316 * 0.0334f},
        {315.9f, kArgbAmber, kArgbYellow, L"  316", 106 - 315.9f * 0.0334f},
        {158, kArgbAmber, kArgbYellow, L"  158", 106 - 158 * 0.0334f},
        {157.9f, kArgbRed, kArgbRed, L"  158", 106 - 157.9f * 0.0334f},
        {0, kArgbRed, kArgbRed, L"    0", 106},
        {1000, kArgbGreen, kArgbGreen, L" 1000", 106 - 1000 * 0.0334f},
        {3174, kArgbGreen, kArgbGreen, L" 3174", 106 - 3174 * 0.0334f},
        {3200, kArgbGreen, kArgbGreen, L" 3200", 0},
        {nan, kArgbGreen, kArgbGreen, L"  nan", 0},
    };
    for (const TankCalls& tank : cases) {
        SCOPED_TRACE(tank.quantity);
        simValueCache.fuelLeftMainLbs.Set(tank.quantity);
        const auto expected = LeftMainTank(tank);
        EXPECT_TRUE(CallsAre(LeftMainCalls(fx.Draw(DrawPfdFuel), expected.size()), expected));
    }
}

// The aux and tip tanks: green from 200 lb, amber from 100 lb, red below; the external tanks
// always green.
TEST_F(FuelStatus, AuxTipAndExternalTanksHaveTheirOwnColours) {
    simValueCache.fuelLeftMainLbs.Set(2000);
    simValueCache.fuelRightMainLbs.Set(2000);
    struct Case {
        float quantity;
        std::uint32_t auxAndTip;
    };
    for (const Case& c : {Case{200, kArgbGreen}, Case{100, kArgbAmber}, Case{99.9f, kArgbRed}}) {
        SCOPED_TRACE(c.quantity);
        for (CachedFloat* tank : {&simValueCache.fuelLeftAuxLbs, &simValueCache.fuelRightAuxLbs,
                                  &simValueCache.fuelRightTipLbs, &simValueCache.fuelExternal1Lbs,
                                  &simValueCache.fuelExternal2Lbs}) {
            tank->Set(c.quantity);
        }
        const RecordedCalls calls = fx.Draw(DrawPfdFuel);
        // Left aux, right aux and right tip numbers in their colour; both externals green.
        for (const Expect& number :
             {Expect("DrawString").Box(85, 138, 70, 28), Expect("DrawString").Box(297, 138, 70, 22),
              Expect("DrawString").Box(328, 360, 70, 22)}) {
            EXPECT_TRUE(Contains(calls, Expect(number).Argb(c.auxAndTip)));
        }
        for (const float y : {215.0f, 283.0f}) {
            EXPECT_TRUE(Contains(calls, Expect("DrawString").Box(192, y, 70, 22).Argb(kArgbGreen)));
        }
        EXPECT_EQ(Count(calls, Expect("FillPath")), 7u);
        EXPECT_EQ(Count(calls, Expect("FillPath").Argb(c.auxAndTip)),
                  c.auxAndTip == kArgbGreen ? 7u : 3u);
    }
}

// An aux tank at 2500 lb is coloured whole; one at 0 is masked over its whole height.
TEST_F(FuelStatus, ATankAtFullHasNoMaskAndAnEmptyOneIsMaskedWhole) {
    simValueCache.fuelLeftAuxLbs.Set(2500);
    simValueCache.fuelRightAuxLbs.Set(0);
    const RecordedCalls calls = fx.Draw(DrawPfdFuel);
    EXPECT_FALSE(Contains(calls, Expect("FillRectangle").Box(70, 128, 95, 0)));
    EXPECT_TRUE(Contains(calls, Expect("FillRectangle").Args({280, 128, 95, 40})));
}

// The mask is drawn only when it has a height: an aux tank at exactly its full scale, 2000 lb,
// draws no mask rectangle at all (not even one of height 0, which would paint nothing but make
// another frame); at 1999 lb a mask of 0.02 px remains.
TEST_F(FuelStatus, ATankExactlyAtFullScaleDrawsNoMask) {
    const struct {
        float pounds;
        bool masked;
    } cases[] = {{2000, false}, {1999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pounds);
        simValueCache.fuelLeftAuxLbs.Set(c.pounds);
        simValueCache.fuelRightAuxLbs.Set(c.pounds);
        const RecordedCalls calls = fx.Draw(DrawPfdFuel);
        for (const float maskX : {70.0f, 280.0f}) {
            const auto mask = [&](const zel::gdiplus::RecordedCall& call) {
                return call.op == "FillRectangle" && call.args.size() == 4 &&
                       call.args[0] == maskX && call.args[1] == 128 && call.args[2] == 95;
            };
            EXPECT_EQ(std::count_if(calls.begin(), calls.end(), mask), c.masked ? 1 : 0) << maskX;
        }
    }
}

// The head texts; fuel flows of four digits show their first three.
TEST_F(FuelStatus, TheHeadShowsUsableFuelAndBothFuelFlows) {
    simValueCache.fuelTotalLbs.Set(6030);
    simValueCache.eng1FuelFlowPph.Set(1000);
    simValueCache.eng2FuelFlowPph.Set(999.6f);
    const RecordedCalls calls = fx.Draw(DrawPfdFuel);
    const auto head = [](const wchar_t* text, float x, float y, float w, float h) {
        return Expect::String(text)
            .Box(x, y, w, h)
            .Argb(kArgbGreen)
            .Size(20)
            .Style(Gdiplus::FontStyleBold);
    };
    ASSERT_GE(calls.size(), 4u);
    EXPECT_TRUE(CallsAre(RecordedCalls(calls.begin(), calls.begin() + 4),
                         {head(L"USABLE FUEL", 145, 46, 200, 36), head(L" 6030", 190, 70, 70, 22),
                          head(L"100", 25, 75, 80, 22), head(L"100", 375, 75, 80, 22)}));
}

// The schematic's lines: the flow frames, the spare outline, the crossfeed, the manifold, the
// eleven connecting lines and the closed refuel point, all in the 1-pixel green pen.
TEST_F(FuelStatus, ThePlumbingIsDrawnInGreen) {
    for (const auto& ref : CacheFieldsNamed({"fuelLeftAuxLbs", "fuelLeftMainLbs", "fuelRightAuxLbs",
                                             "fuelRightMainLbs", "fuelRightTipLbs"})) {
        SetCacheField(ref.field, 2500);
    }
    const RecordedCalls calls = fx.Draw(DrawPfdFuel);
    const std::vector<Expect> tail = {
        Expect("DrawEllipse").Argb(kArgbGreen).PenWidth(1).Args({200, 163, 45, 33}),
        Expect("DrawPath")
            .Argb(kArgbGreen)
            .Args({45, 120, 45, 181, 165, 181, 165, 410, 285, 410, 285, 181, 398, 181, 398, 120}),
        Expect("DrawLine").Argb(kArgbGreen).Args({120, 168, 120, 180}),
        Expect("DrawLine").Args({335, 168, 335, 180}),
        Expect("DrawLine").Args({245, 181, 285, 181}),
        Expect("DrawLine").Args({165, 181, 200, 181}),
        Expect("DrawLine").Args({165, 228, 185, 228}),
        Expect("DrawLine").Args({135, 258, 165, 258}),
        Expect("DrawLine").Args({285, 258, 315, 258}),
        Expect("DrawLine").Args({165, 295, 185, 295}),
        Expect("DrawLine").Args({165, 363, 185, 363}),
        Expect("DrawLine").Args({285, 363, 315, 363}),
        Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({285, 396, 285, 431}),
        Expect("DrawPath").Argb(kArgbGreen).Args({270, 431, 300, 431, 285, 448, 270, 431}),
    };
    ASSERT_GE(calls.size(), tail.size());
    EXPECT_TRUE(CallsAre(
        RecordedCalls(calls.end() - static_cast<std::ptrdiff_t>(tail.size()), calls.end()), tail));
    // Seven tank outlines, the two flow frames, the spare outline, the manifold and the refuel
    // point.
    EXPECT_EQ(Count(calls, Expect("DrawPath").Argb(kArgbGreen)), 7u + 3 + 2);
    EXPECT_TRUE(fx.LeftClean());
}

// "PROBE" and "EXTENDED" only while the probe is extended, in each layout's font and place.
TEST_F(FuelStatus, TheProbeTextsShowOnlyWhileTheProbeIsExtended) {
    for (std::int16_t probe : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(probe);
        simValueCache.probeAirRefuel.Set(probe);
        const RecordedCalls pfd = fx.Draw(DrawPfdFuel);
        const RecordedCalls cdu = fx.Draw(DrawCduFuel);
        const std::size_t shown = probe == PROBE_EXTEND ? 1 : 0;
        EXPECT_EQ(Count(pfd, Expect::String(L"PROBE").Box(270, 92, 100, 16).Size(16)), shown);
        EXPECT_EQ(Count(pfd, Expect::String(L"EXTENDED").Box(270, 110, 150, 16).Size(16)), shown);
        EXPECT_EQ(Count(cdu, Expect::String(L"PROBE").Box(450, 68, 100, 18).Size(18)), shown);
        EXPECT_EQ(Count(cdu, Expect::String(L"EXTENDED").Box(450, 88, 150, 18).Size(18)), shown);
    }
}

// The unit's layout: its own boxes for the same tanks (the left main's mask starts a pixel above
// its outline), manifold and refuel point.
TEST_F(FuelStatus, TheUnitsLayoutHasItsOwnPlaces) {
    simValueCache.fuelLeftMainLbs.Set(1000);
    simValueCache.fuelTotalLbs.Set(6030);
    const RecordedCalls calls = fx.Draw(DrawCduFuel);
    EXPECT_TRUE(Contains(calls, Expect::String(L" 6030").Box(325, 70, 70, 28)));
    EXPECT_TRUE(
        Contains(calls, Expect("FillRectangle").Args({200, 183, 84, 106 - 1000 * 0.0334f})));
    EXPECT_TRUE(Contains(calls, Expect("FillRectangle").Args({215, 225, 55, 22})));
    EXPECT_TRUE(Contains(calls, Expect::String(L" 1000").Box(212, 225, 70, 28)));
    EXPECT_TRUE(Contains(calls, Expect("DrawEllipse").Args({335, 143, 45, 33})));
    EXPECT_TRUE(Contains(calls, Expect("DrawPath")
                                    .Args({122, 100, 122, 161, 303, 161, 303, 376, 417, 376, 417,
                                           161, 595, 161, 595, 100})));
    EXPECT_TRUE(Contains(calls, Expect("DrawPath").Args({402, 411, 432, 411, 417, 428, 402, 411})));
    EXPECT_TRUE(fx.LeftClean());
}

// ---- Refuel menu ----

TEST(RefuelMenu, TheProbeSettingIsWhiteAndMarked) {
    const auto entry = [](const wchar_t* text, float x, float y, float w, float h,
                          std::uint32_t argb) {
        return Expect::String(text)
            .Box(x, y, w, h)
            .Argb(argb)
            .Size(16)
            .Style(Gdiplus::FontStyleRegular);
    };
    const std::vector<Expect> fixed = {
        entry(L"AIR", 661, 283, 36, 18, kArgbGreen),
        entry(L"HIFR", 652, 300, 58, 18, kArgbGreen),
        entry(L"FCS/", 651, 332, 58, 18, kArgbGreen),
        entry(L"AERIAL REFUEL", 632, 351, 72, 36, kArgbGreen),
        entry(L"TOTAL", 628, 393, 60, 18, kArgbGreen),
        entry(L"EST FUEL", 615, 410, 96, 18, kArgbGreen),
        entry(L"XXXXXX", 622, 428, 72, 18, kArgbGreen),
    };
    for (std::int16_t probe : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(probe);
        PageFixture<Tev_Cdu> fx(kCduSurface);
        fx.PowerUp();
        simValueCache.probeAirRefuel.Set(probe);
        const auto colour = [&](int i) { return i == probe ? kArgbWhite : kArgbGreen; };
        std::vector<Expect> expected = {
            entry(probe == 0 ? L"*PROBE OFF" : L"PROBE OFF", 594, 212, 120, 18, colour(0)),
            entry(probe == 1 ? L"*EXTEND" : L"EXTEND", 623, 231, 90, 18, colour(1)),
            entry(probe == 2 ? L"*STOW" : L"STOW", 641, 249, 70, 18, colour(2)),
        };
        expected.insert(expected.end(), fixed.begin(), fixed.end());
        EXPECT_TRUE(CallsAre(fx.Draw(DrawRefuelMenu), expected));
    }
}

// ---- Bad values ----

// The demo flight's fuel.
template <typename Display>
void SetFuel(PageFixture<Display>& fx) {
    fx.PowerUp();
    simValueCache.fuelTotalLbs.Set(6030);
    simValueCache.eng1FuelFlowPph.Set(1100);
    simValueCache.fuelLeftMainLbs.Set(2010);
    simValueCache.fuelRightAuxLbs.Set(150);
    simValueCache.fuelRightTipLbs.Set(50);
    simValueCache.probeAirRefuel.Set(PROBE_EXTEND);
}

TEST(FuelStatusBadValues, AFrameAfterBadValuesIsAFreshDisplaysFrame) {
    ExpectBadValuesLeaveNoTrace<Pfd>(
        kPfdSurface,
        [](PageFixture<Pfd>& fx) {
            SetFuel(fx);
            fx.display.screenMode = PFD_PAGE_STAT;
            fx.display.statusMode = STATUS_PAGE_FUEL;
        },
        CacheFieldsNamed({"fuelTotalLbs", "eng1FuelFlowPph", "eng2FuelFlowPph", "fuelLeftAuxLbs",
                          "fuelLeftMainLbs", "fuelRightAuxLbs", "fuelRightMainLbs",
                          "fuelRightTipLbs", "fuelExternal1Lbs", "fuelExternal2Lbs",
                          "probeAirRefuel"}));
    ExpectBadValuesLeaveNoTrace<Tev_Cdu>(
        kCduSurface,
        [](PageFixture<Tev_Cdu>& fx) {
            SetFuel(fx);
            simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
            simValueCache.cduStatusMode.Set(STATUS_PAGE_FUEL);
        },
        CacheFieldsNamed({"fuelTotalLbs", "eng1FuelFlowPph", "eng2FuelFlowPph", "fuelLeftAuxLbs",
                          "fuelLeftMainLbs", "fuelRightAuxLbs", "fuelRightMainLbs",
                          "fuelRightTipLbs", "fuelExternal1Lbs", "fuelExternal2Lbs",
                          "probeAirRefuel", "cduStatusMode"}));
}

}  // namespace
