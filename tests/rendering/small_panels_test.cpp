// The radio, battery and autopilot panels: call for call, the radio channels, the battery's low
// note and the autopilot windows' digits. Their unpowered frames are tested through the panel
// (render_frame_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::CacheFieldsNamed;
using testing_support::CallsAre;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::kArgbAmber;
using testing_support::kArgbGreen;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

// The radio panel's background fill.
constexpr std::uint32_t kArgbViolet = 0xFF1E142D;
// The fill of each autopilot window.
constexpr std::uint32_t kArgbNavy = 0xFF0A0A32;
// A bad input. It is expected to print as "nan" on the battery and to select NAV2's course on the
// autopilot.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Fixes family, size, style and near alignment, so any change to these fails the comparison.
Expect Text(const wchar_t* text, float x, float y, float w, float h, const wchar_t* family,
            float size, int style, std::uint32_t argb) {
    return Expect::String(text)
        .Box(x, y, w, h)
        .Argb(argb)
        .Family(family)
        .Size(size)
        .Style(style)
        .Alignment(Gdiplus::StringAlignmentNear);
}

// ---- Radio ----

Expect RadioText(const wchar_t* text, float x, float y, float w, float h) {
    // All radio texts are amber Arial 16 regular; only text and box differ.
    return Text(text, x, y, w, h, L"Arial", 16, Gdiplus::FontStyleRegular, kArgbAmber);
}

TEST(RadioPanel, ShowsBothFrequenciesWithTheirChannels) {
    // The radio fixture is sized to kRadioSurface, not to the Pfd page.
    PageFixture<Tev_Radio> fx(kRadioSurface);
    fx.PowerUp();
    simValueCache.com1ActiveMhz.Set(118.0f);
    simValueCache.com1StandbyMhz.Set(121.5f);
    // Expected order: the violet background first, then the four top labels left to right, then
    // each side's CH, channel and frequency.
    EXPECT_TRUE(CallsAre(fx.Draw([](DisplayCanvas& d) { DrawRadioPanel(d); }),
                         {
                             Expect("FillRectangle").Args({0, 0, 380, 48}).Argb(kArgbViolet),
                             RadioText(L"ACTIVE", 5, 5, 72, 18),
                             RadioText(L"CLR", 102, 5, 45, 18),
                             RadioText(L"STBY", 210, 5, 50, 18),
                             RadioText(L"SEC", 320, 5, 45, 18),
                             RadioText(L"CH", 5, 28, 30, 18),
                             RadioText(L"  1", 40, 28, 40, 18),
                             RadioText(L"118.000", 100, 28, 84, 18),
                             RadioText(L"CH", 210, 28, 30, 18),
                             RadioText(L"701", 245, 28, 40, 18),
                             RadioText(L"121.500", 305, 28, 84, 18),
                         }));
    EXPECT_TRUE(fx.LeftClean());
}

// A channel is a 5 kHz step from 118.000 MHz, channel 1; four digits show their first three.
TEST(RadioPanel, ChannelCountsFiveKilohertzStepsFromChannelOne) {
    // 118.025 gives 25 / 5 + 1 = 6. 136.975 gives channel 3796, whose four digits show as "379".
    struct Case {
        float mhz;
        const wchar_t* channel;
        const wchar_t* frequency;
    } const cases[] = {{118.0f, L"  1", L"118.000"},
                       {118.025f, L"  6", L"118.025"},
                       {121.5f, L"701", L"121.500"},
                       {136.975f, L"379", L"136.975"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mhz);
        // A fresh fixture for each frequency.
        PageFixture<Tev_Radio> fx(kRadioSurface);
        // Both frequencies are set alike, so the channel and frequency are checked on both sides.
        simValueCache.com1ActiveMhz.Set(c.mhz);
        simValueCache.com1StandbyMhz.Set(c.mhz);
        const RecordedCalls calls = fx.Draw([](DisplayCanvas& d) { DrawRadioPanel(d); });
        EXPECT_TRUE(Contains(calls, RadioText(c.channel, 40, 28, 40, 18)));
        EXPECT_TRUE(Contains(calls, RadioText(c.frequency, 100, 28, 84, 18)));
        EXPECT_TRUE(Contains(calls, RadioText(c.channel, 245, 28, 40, 18)));
        EXPECT_TRUE(Contains(calls, RadioText(c.frequency, 305, 28, 84, 18)));
    }
}

// ---- Battery ----

Expect BatteryText(const wchar_t* text, float x, float y, float w, float h, float size,
                   int style = Gdiplus::FontStyleRegular) {
    return Text(text, x, y, w, h, L"Arial", size, style, kArgbGreen);
}

TEST(BatteryPanel, ShowsTheVoltageAndLowBelowTwentyThreePointTwo) {
    // 23.2 is not low and 23.19 is, though both display as 23.2 at one decimal. NaN shows as "nan"
    // with no LO.
    struct Case {
        float volts;
        const wchar_t* shown;
        bool low;
    } const cases[] = {{23.2f, L"23.2", false}, {23.19f, L"23.2", true}, {kNan, L"nan", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volts);
        // A fresh battery fixture for each case.
        PageFixture<Tev_Batre> fx(kBatteryPanelSize);
        simValueCache.batteryVoltage.Set(c.volts);
        std::vector<Expect> expected = {
            BatteryText(L"DC", 34, 10, 32, 16, 14),
            BatteryText(L"VOLTS", 20, 65, 80, 16, 14),
            BatteryText(c.shown, 24, 24, 100, 20, 20, Gdiplus::FontStyleBold),
        };
        // LO comes between the voltage and the two rectangles, so the low case changes the call
        // order.
        if (c.low)
            expected.push_back(BatteryText(L"LO", 32, 47, 43, 20, 18, Gdiplus::FontStyleBold));
        // The outlines are drawn last, after every text.
        expected.push_back(
            Expect("DrawRectangle").Args({20, 25, 53, 20}).Argb(kArgbGreen).PenWidth(1));
        expected.push_back(
            Expect("DrawRectangle").Args({20, 48, 53, 17}).Argb(kArgbGreen).PenWidth(1));
        EXPECT_TRUE(CallsAre(fx.Draw([](DisplayCanvas& d) { DrawBatteryPanel(d); }), expected));
    }
}

// ---- Autopilot ----

Expect Window(float x, float w) {
    // Each window is a navy box 28 px high at the top of the panel. Only x and width vary.
    return Expect("FillRectangle").Args({x, 0, w, 28}).Argb(kArgbNavy);
}
// Quartz where it is installed, else the generic sans-serif family.
Expect Digits(const wchar_t* text, float x, float w) {
    // Size 26 in a 26 px box. No family is given, so the check does not pin one.
    return Expect::String(text)
        .Box(x, 0, w, 26)
        .Argb(kArgbAmber)
        .Size(26)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(Gdiplus::StringAlignmentNear);
}

// SetAutopilot and the brace lists below rely on this field order.
struct AutopilotSettings {
    float navSelected, nav1Course, nav2Course, heading, speed, altitude, verticalSpeed;
};

// Writes each setting to its cache field; the fixture then draws from the cache.
void SetAutopilot(const AutopilotSettings& s) {
    simValueCache.apNavSelected.Set(s.navSelected);
    simValueCache.nav1ObsDeg.Set(s.nav1Course);
    simValueCache.nav2ObsDeg.Set(s.nav2Course);
    simValueCache.apHeadingLockDeg.Set(s.heading);
    simValueCache.apAirspeedHoldKt.Set(s.speed);
    simValueCache.apAltitudeLockFt.Set(s.altitude);
    simValueCache.apVerticalHoldFpm.Set(s.verticalSpeed);
}

// Each window filled navy, then its digits, left to right.
TEST(AutopilotPanel, FillsAndWritesEachWindowInTurn) {
    PageFixture<Autopilot> fx(kAutopilotPanelSize);
    // Heading 5 is expected as "005" and speed 95 as " 95". 8500 is padded to five characters, and
    // -1500 keeps its sign within five.
    SetAutopilot({1, 270, 160, 5, 95, 8500, -1500});
    EXPECT_TRUE(CallsAre(fx.Draw([](DisplayCanvas& d) { DrawAutopilotPanel(d); }),
                         {
                             Window(0, 65),
                             Digits(L"270", 9, 65),
                             Window(91, 65),
                             Digits(L"005", 100, 65),
                             Window(182, 65),
                             Digits(L" 95", 191, 65),
                             Window(255, 88),
                             Digits(L" 8500", 264, 91),
                             Window(351, 88),
                             Digits(L"-1500", 356, 91),
                         }));
    EXPECT_TRUE(fx.LeftClean());
}

// Only 1 selects NAV1's 270. 0, 2 and NaN are all expected to show NAV2's 160.
TEST(AutopilotPanel, CourseIsNavOnesOnlyWhileNavOneIsSelected) {
    struct Case {
        float navSelected;
        const wchar_t* course;
    } const cases[] = {{1, L"270"}, {0, L"160"}, {2, L"160"}, {kNan, L"160"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.navSelected);
        PageFixture<Autopilot> fx(kAutopilotPanelSize);
        SetAutopilot({c.navSelected, 270, 160, 5, 95, 8500, -1500});
        EXPECT_TRUE(Contains(fx.Draw([](DisplayCanvas& d) { DrawAutopilotPanel(d); }),
                             Digits(c.course, 9, 65)));
    }
}

TEST(AutopilotPanel, AltitudeOfSixDigitsShowsItsFirstFive) {
    PageFixture<Autopilot> fx(kAutopilotPanelSize);
    // 100000 has six digits; the five-character window is expected to show "10000".
    SetAutopilot({1, 270, 160, 5, 95, 100000, 0});
    EXPECT_TRUE(Contains(fx.Draw([](DisplayCanvas& d) { DrawAutopilotPanel(d); }),
                         Digits(L"10000", 264, 91)));
}

// ---- Bad values, each panel through its frame ----

TEST(SmallPanels, BadValuesLeaveNoTrace) {
    // Each panel is powered up and given valid values, then the named cache fields go through the
    // bad-values check. Each list also names a power field, avionicsBusOn or masterBattery.
    ExpectBadValuesLeaveNoTrace<Tev_Radio>(
        kRadioSurface,
        [](PageFixture<Tev_Radio>& fx) {
            fx.PowerUp();
            simValueCache.com1ActiveMhz.Set(124.35f);
            simValueCache.com1StandbyMhz.Set(118.7f);
        },
        CacheFieldsNamed({"avionicsBusOn", "com1ActiveMhz", "com1StandbyMhz"}));
    ExpectBadValuesLeaveNoTrace<Tev_Batre>(
        kBatteryPanelSize,
        [](PageFixture<Tev_Batre>& fx) {
            fx.PowerUp();
            simValueCache.batteryVoltage.Set(22.5f);
        },
        CacheFieldsNamed({"masterBattery", "batteryVoltage"}));
    ExpectBadValuesLeaveNoTrace<Autopilot>(
        kAutopilotPanelSize,
        [](PageFixture<Autopilot>& fx) {
            fx.PowerUp();
            SetAutopilot({1, 270, 160, 5, 95, 8500, -1500});
        },
        CacheFieldsNamed({"masterBattery", "apNavSelected", "nav1ObsDeg", "nav2ObsDeg",
                          "apHeadingLockDeg", "apAirspeedHoldKt", "apAltitudeLockFt",
                          "apVerticalHoldFpm"}));
}

}  // namespace
