// The CDU radio page: the scratchpad line and the number it stores for the line keys, the radio
// lines, the caution lines and the engine block with its colour rules.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "module_core/scratchpad/cdu_scratchpad.h"
#include "rendering/frame/page.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CacheFieldsNamed;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::kArgbAmber;
using testing_support::kArgbGreen;
using testing_support::kArgbRed;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

constexpr float kInf = std::numeric_limits<float>::infinity();

// The scratchpad holds `text` (at most 19 bytes, the rest 0), as the panel thread leaves it.
void SetScratchpad(const char* text) {
    ClearCduScratchpad();
    const std::size_t length = std::strlen(text);
    for (std::size_t i = 0; i < length && i < CduScratchpad::kMaxLength; ++i) {
        cduScratchpad.entryText[i] = text[i];
    }
    cduScratchpad.entryCursor = static_cast<std::int32_t>(std::min<std::size_t>(length, 19));
}

float EntryValue() {
    return cduEntryValue.load();
}

// A CDU powered, bright and on its radio page, with an empty scratchpad and the number 0, as a
// module is at load; the scratchpad and the number are left so again.
class CduRadioPage : public ::testing::Test {
  protected:
    CduRadioPage() {
        Reset();
        fx.PowerUp();
        simValueCache.tevCduScreenMode.Set(CDU_PAGE_RADIO);
        simValueCache.eng1Alternator.Set(1);
        simValueCache.eng2Alternator.Set(1);
    }
    ~CduRadioPage() override { Reset(); }

    static void Reset() {
        SetScratchpad("");
        cduEntryValue = 0.0f;
    }

    PageFixture<Tev_Cdu> fx{kCduSurface};
};

// ---- Scratchpad line and the number ----

struct ScratchpadCase {
    const char* text;
    float value;
};

// The C library's grammar of a decimal number, whatever follows it; "NAN", "INF" and hexadecimal
// are no numbers, and a number beyond the float range is an infinity of its sign.
TEST_F(CduRadioPage, TheScratchpadsLeadingNumberBecomesTheEntryValue) {
    const ScratchpadCase cases[] = {
        {"", 0},
        {"121.5", 121.5f},
        {"+121.5", 121.5f},
        {"-2", -2},
        {"118.25/A", 118.25f},
        {"A12", 0},
        {"NAN", 0},
        {"INF", 0},
        {"0X10", 0},
        {"9E99", kInf},
        {"-9E99", -kInf},
        {"9E-99", 0},
        {"1E3", 1000},
        {"1E", 1},
        {"1E+", 1},
        {"2.5E-1X", 0.25f},
        {"  7", 7},
        {".5", 0.5f},
        {"5.", 5},
        {".", 0},
        {"+-2", 0},
        {"1.2.3", 1.2f},
        {"123.45", 123.45f},
        {"1234567890123456789", 1234567890123456789.0f},
        {"0.0000000000000001E", 1e-16f},
    };
    for (const ScratchpadCase& c : cases) {
        SCOPED_TRACE(c.text);
        cduEntryValue = 99.0f;
        SetScratchpad(c.text);
        fx.Draw(DrawCduScratchpadLine);
        EXPECT_EQ(EntryValue(), c.value);
    }
}

// The text is drawn as typed, one wide character per byte; an empty scratchpad draws nothing.
TEST_F(CduRadioPage, TheScratchpadLineShowsTheTextAsTyped) {
    SetScratchpad("118.25/A");
    EXPECT_TRUE(
        CallsAre(fx.Draw(DrawCduScratchpadLine), {Expect::String(L"118.25/A")
                                                      .Box(40, 460, 200, 20)
                                                      .Argb(kArgbGreen)
                                                      .Family(L"Arial")
                                                      .Size(20)
                                                      .Style(Gdiplus::FontStyleBold)
                                                      .Alignment(Gdiplus::StringAlignmentNear)}));
    SetScratchpad("");
    EXPECT_TRUE(CallsAre(fx.Draw(DrawCduScratchpadLine), {}));
}

// A byte above 127 is a character of its own, not a negative one; the text ends at its first 0
// byte, and the 19 characters of a full scratchpad are all drawn.
TEST_F(CduRadioPage, TheScratchpadIsWidenedByteByByteUpToItsEnd) {
    SetScratchpad("12\xB0");
    EXPECT_TRUE(CallsAre(fx.Draw(DrawCduScratchpadLine), {Expect::String(L"12\u00B0")}));
    EXPECT_EQ(EntryValue(), 12);
    SetScratchpad("1234567890ABCDEFGHI");
    EXPECT_TRUE(CallsAre(fx.Draw(DrawCduScratchpadLine), {Expect::String(L"1234567890ABCDEFGHI")}));
    SetScratchpad("5");
    cduScratchpad.entryText[1] = '\0';
    cduScratchpad.entryText[2] = '9';
    EXPECT_TRUE(CallsAre(fx.Draw(DrawCduScratchpadLine), {Expect::String(L"5")}));
    EXPECT_EQ(EntryValue(), 5);
}

// Only a frame of the radio page computes the number: other pages, a dark display and an
// unpowered one keep the last one.
TEST_F(CduRadioPage, TheEntryValueKeepsTheLastRadioPageFramesNumber) {
    SetScratchpad("121.5");
    fx.Frame();
    EXPECT_EQ(EntryValue(), 121.5f);
    SetScratchpad("7700");
    for (std::int16_t page : {CDU_PAGE_DATA, CDU_PAGE_INOP1, CDU_PAGE_STAT, CDU_PAGE_INOP4}) {
        simValueCache.tevCduScreenMode.Set(page);
        fx.Frame();
        EXPECT_EQ(EntryValue(), 121.5f) << "page " << page;
    }
    simValueCache.tevCduScreenMode.Set(CDU_PAGE_RADIO);
    simValueCache.cduOffnightday.Set(0);
    fx.Frame();
    EXPECT_EQ(EntryValue(), 121.5f);
    simValueCache.cduOffnightday.Set(2);
    fx.Frame();
    EXPECT_EQ(EntryValue(), 7700);
}

// ---- Radio lines ----

Expect Line(const wchar_t* text, float x, float y, float width) {
    return Expect::String(text)
        .Box(x, y, width, 18)
        .Argb(kArgbGreen)
        .Size(16)
        .Style(Gdiplus::FontStyleRegular);
}

// The left column with its values, COMM1, COMM2 and TACAN CHAN drawn again on the right at
// once; then the right column's labels with its own values. The COMM lines keep two decimals.
TEST_F(CduRadioPage, TheRadioLinesShowBothColumns) {
    simValueCache.com1ActiveMhz.Set(118.025f);
    simValueCache.com2ActiveMhz.Set(121.9f);
    simValueCache.nav1ActiveMhz.Set(110.5f);
    simValueCache.nav2ActiveMhz.Set(113.9f);
    simValueCache.kohlsmanMb.Set(1013.25f);
    simValueCache.kohlsmanInHg.Set(29.92f);
    simValueCache.transponderCode.Set(7700);
    EXPECT_TRUE(
        CallsAre(fx.Draw(DrawCduRadioLines),
                 {
                     Line(L"COMM1", 10, 46, 70),           Line(L"118.02", 10, 68, 84),
                     Line(L"118.02", 635, 68, 84),         Line(L"COMM2", 10, 105, 70),
                     Line(L"121.90", 10, 127, 84),         Line(L"121.90", 635, 127, 84),
                     Line(L"VOR-1/ILS", 10, 174, 144),     Line(L"110.500", 10, 196, 84),
                     Line(L"TACAN CHAN", 10, 234, 120),    Line(L"0.000", 10, 256, 84),
                     Line(L"0.000", 635, 256, 84),         Line(L"ALT SET MB", 10, 294, 120),
                     Line(L"1013.2", 10, 316, 90),         Line(L"RAD ALT", 10, 344, 84),
                     Line(L"MODE 3A CODE", 10, 400, 168),  Line(L"7700", 10, 422, 84),
                     Line(L"COMM1", 635, 46, 70),          Line(L"COMM2", 635, 105, 70),
                     Line(L"VOR-2/ILS", 615, 174, 144),    Line(L"113.900", 635, 196, 84),
                     Line(L"TACAN CHAN", 590, 234, 120),   Line(L"ALT SET INHG", 580, 294, 150),
                     Line(L"29.92", 645, 316, 90),         Line(L"RAD ALT", 627, 344, 84),
                     Line(L"MODE 3A CODE", 590, 400, 168), Line(L"7700", 635, 422, 84),
                 }));
}

// ---- Caution lines ----

TEST_F(CduRadioPage, EachCautionLineShowsWhileItsConditionHolds) {
    struct Case {
        float apu;
        float exit;
        std::uint8_t alternator1;
        std::uint8_t alternator2;
        std::vector<Expect> lines;
    };
    const Expect apu = Expect::String(L"APU ENGAGE").Box(176, 256, 150, 18).Argb(kArgbGreen);
    const Expect door = Expect::String(L"RAMP+DOOR").Box(310, 280, 150, 18).Argb(kArgbGreen);
    const Expect right = Expect::String(L"R FADECS FAIL").Box(205, 335, 165, 18).Argb(kArgbAmber);
    const Expect left = Expect::String(L"L FADECS FAIL").Box(205, 360, 165, 18).Argb(kArgbAmber);
    const Case cases[] = {
        {70, 30, 1, 1, {}},   {70.1f, 30.1f, 1, 1, {apu, door}},          {0, 0, 0, 1, {right}},
        {0, 0, 1, 0, {left}}, {100, 100, 0, 0, {apu, door, right, left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.apu << " " << c.exit << " " << int(c.alternator1) << int(c.alternator2));
        simValueCache.apuRpmPct.Set(c.apu);
        simValueCache.exitOpenPct.Set(c.exit);
        simValueCache.eng1Alternator.Set(c.alternator1);
        simValueCache.eng2Alternator.Set(c.alternator2);
        EXPECT_TRUE(CallsAre(fx.Draw(DrawCduCautionLines), c.lines));
    }
}

// ---- Engine block ----

// The dial's value text and its pie.
struct DialColours {
    const wchar_t* text;
    std::uint32_t textArgb;
    float pieSweep;
    std::uint32_t pieArgb;
};

// Where the first two calls of a dial anchored at (x, y) are found, and what they are.
::testing::AssertionResult DialShows(const RecordedCalls& calls, float x, float y,
                                     const DialColours& dial) {
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        const auto& text = calls[i];
        if (text.op != "DrawString" || text.args.size() < 2 || text.args[1] != y + 7 ||
            std::abs(text.args[0] - (x + 30)) > 1) {
            continue;
        }
        const bool same = Expect::String(dial.text).Argb(dial.textArgb).Matches(text) &&
                          Expect("FillPie")
                              .Argb(dial.pieArgb)
                              .Args({x, y, 50, 50, 0, dial.pieSweep})
                              .Matches(calls[i + 1]);
        if (same) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Describe(text) << "\n" << Describe(calls[i + 1]);
    }
    return ::testing::AssertionFailure() << "no dial at " << x << ", " << y;
}

// NG: the text turns amber above 98 and red above 100, the pie above 95 and 98.
TEST_F(CduRadioPage, TheGasGeneratorDialColoursTextAndPieByTheirOwnLimits) {
    struct Case {
        float n1;
        DialColours dial;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {95, {L" 95", kArgbGreen, 95 * 2.2f, kArgbGreen}},
        {96, {L" 96", kArgbGreen, 96 * 2.2f, kArgbAmber}},
        {99, {L" 99", kArgbAmber, 99 * 2.2f, kArgbRed}},
        {101, {L"101", kArgbRed, 101 * 2.2f, kArgbRed}},
        {nan, {L"nan", kArgbGreen, nan, kArgbGreen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n1);
        simValueCache.eng1N1Pct.Set(c.n1);
        const RecordedCalls calls = fx.Draw(DrawCduEngineData);
        if (std::isnan(c.n1)) {
            EXPECT_TRUE(
                Contains(calls, Expect::String(L"nan").Box(205, 17, 60, 20).Argb(kArgbGreen)));
            for (const std::uint32_t argb : {kArgbAmber, kArgbRed}) {
                EXPECT_FALSE(Contains(calls, Expect("FillPie").Box(175, 10, 50, 50).Argb(argb)));
            }
            continue;
        }
        EXPECT_TRUE(DialShows(calls, 175, 10, c.dial));
    }
}

// The other dials' colours: gas temperature in Celsius from Rankine, gearboxes by the proprotor
// speeds, the tilt-axis gearboxes shown scaled but coloured by the unscaled N2, the mid-wing
// gearbox amber below a mean speed of 180.
TEST_F(CduRadioPage, EachDialFollowsItsValueAndLimits) {
    simValueCache.eng2EgtRankine.Set(1660);  // 649.1 C
    simValueCache.prop1RpmScaled.Set(395);
    simValueCache.prop2RpmScaled.Set(400);
    simValueCache.eng1N2Pct.Set(98.5f);
    const RecordedCalls calls = fx.Draw(DrawCduEngineData);
    const float mgt = (1660.0f - 459.67f - 32.0f) * 0.5556f;
    EXPECT_TRUE(DialShows(calls, 270, 75, {L"649", kArgbGreen, mgt * 0.252f, kArgbGreen}));
    EXPECT_TRUE(DialShows(calls, 365, 23, {L"395", kArgbAmber, 395 / 1.8f, kArgbAmber}));
    EXPECT_TRUE(DialShows(calls, 495, 23, {L"400", kArgbRed, 400 / 1.8f, kArgbRed}));
    EXPECT_TRUE(DialShows(calls, 365, 115, {L"647", kArgbAmber, 98.5f * 2.2f, kArgbAmber}));
    EXPECT_TRUE(DialShows(calls, 495, 215, {L"676", kArgbGreen, 397.5f / 1.8f, kArgbGreen}));

    for (const float mean : {179.9f, 180.0f}) {
        simValueCache.prop1RpmScaled.Set(mean);
        simValueCache.prop2RpmScaled.Set(mean);
        const std::uint32_t argb = mean < 180 ? kArgbAmber : kArgbGreen;
        EXPECT_TRUE(
            DialShows(fx.Draw(DrawCduEngineData), 495, 215, {L"306", argb, mean / 1.8f, argb}))
            << mean;
    }
}

// NP 1: its value text one pixel further left, its end marks before its oil temperature, then the
// "PSI" and "C" labels beside it.
TEST_F(CduRadioPage, TheFirstProprotorGearboxDialIsDrawnInItsOrder) {
    simValueCache.prop1RpmScaled.Set(332);
    simValueCache.eng1OilTempRankine.Set(635);  // 79.8 C
    const RecordedCalls calls = fx.Draw(DrawCduEngineData);
    const auto first = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return Expect::String(L"332").Box(394, 30, 60, 20).Matches(call);
    });
    ASSERT_NE(first, calls.end()) << Describe(calls);
    const std::vector<Expect> dial = {
        Expect::String(L"332").Argb(kArgbGreen),
        Expect("FillPie").Argb(kArgbGreen).Args({365, 23, 50, 50, 0, 332 / 1.8f}),
        Expect::String(L"PRGB").Box(435, 10, 56, 18).Argb(kArgbGreen),
        Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({390, 28, 40, 20}),
        Expect("DrawArc").Argb(kArgbWhite).PenWidth(1).Args({365, 23, 50, 50, 0, 220}),
        Expect("DrawLine").Argb(kArgbWhite).Args({367, 29, 371, 32}),
        Expect("DrawLine").Argb(kArgbRed).Args({371, 37, 365, 33}),
        Expect::String(L" 80").Box(375, 78, 60, 20).Argb(kArgbGreen),
        Expect("DrawRectangle").Argb(kArgbGreen).Args({372, 76, 40, 20}),
        Expect::String(L"PSI").Box(440, 52, 42, 18),
        Expect::String(L"C").Box(460, 78, 18, 18),
    };
    ASSERT_GE(calls.end() - first, static_cast<std::ptrdiff_t>(dial.size()));
    EXPECT_TRUE(CallsAre(RecordedCalls(first, first + dial.size()), dial));
}

// Oil temperatures: amber above 110 and red above 132 beside the proprotor gearboxes, green
// beside the tilt-axis gearboxes, and their mean amber below 30 beside the mid-wing gearbox.
TEST_F(CduRadioPage, TheOilTemperaturesFollowTheirLimits) {
    const auto rankine = [](float celsius) { return celsius / 0.5556f + 32 + 459.67f; };
    simValueCache.eng1OilTempRankine.Set(rankine(120));
    simValueCache.eng2OilTempRankine.Set(rankine(-70));
    const RecordedCalls calls = fx.Draw(DrawCduEngineData);
    EXPECT_TRUE(Contains(calls, Expect::String(L"120").Box(375, 78, 60, 20).Argb(kArgbAmber)));
    EXPECT_TRUE(Contains(calls, Expect::String(L"-70").Box(505, 78, 60, 20).Argb(kArgbGreen)));
    EXPECT_TRUE(Contains(calls, Expect::String(L"120").Box(375, 171, 60, 20).Argb(kArgbGreen)));
    EXPECT_TRUE(Contains(calls, Expect::String(L"-70").Box(505, 171, 60, 20).Argb(kArgbGreen)));
    EXPECT_TRUE(Contains(calls, Expect::String(L" 25").Box(505, 271, 60, 20).Argb(kArgbAmber)));
    simValueCache.eng1OilTempRankine.Set(rankine(140));
    simValueCache.eng2OilTempRankine.Set(rankine(140));
    const RecordedCalls hot = fx.Draw(DrawCduEngineData);
    EXPECT_TRUE(Contains(hot, Expect::String(L"140").Box(375, 78, 60, 20).Argb(kArgbRed)));
    EXPECT_TRUE(Contains(hot, Expect::String(L"140").Box(505, 271, 60, 20).Argb(kArgbGreen)));
}

// After the dials: the oil pressures in psi (amber while below 30 psf), "OILPSI" and their
// frames; the hydraulic pressures with their mean, their frames and labels; the separator.
TEST_F(CduRadioPage, TheEngineBlockEndsWithOilAndHydraulicPressures) {
    simValueCache.eng1OilPressurePsf.Set(11520);
    simValueCache.eng2OilPressurePsf.Set(0);
    simValueCache.hydraulic1PressurePsf.Set(2000);
    simValueCache.hydraulic2PressurePsf.Set(3000);
    const RecordedCalls calls = fx.Draw(DrawCduEngineData);
    const std::vector<Expect> tail = {
        Expect::String(L" 80").Box(183, 143, 60, 20).Argb(kArgbGreen).Size(16),
        Expect::String(L"  0").Box(279, 143, 60, 20).Argb(kArgbAmber).Size(16),
        Expect::String(L"OILPSI").Box(235, 135, 42, 36).Argb(kArgbGreen),
        Expect("DrawRectangle").Argb(kArgbGreen).Args({180, 142, 38, 20}),
        Expect("DrawRectangle").Argb(kArgbGreen).Args({276, 142, 38, 20}),
        Expect::String(L"2000").Box(176, 189, 60, 20).Argb(kArgbGreen),
        Expect::String(L"3000").Box(247, 189, 60, 20).Argb(kArgbGreen),
        Expect::String(L"2500").Box(315, 189, 60, 20).Argb(kArgbGreen),
        Expect("DrawRectangle").Args({173, 187, 48, 20}),
        Expect("DrawRectangle").Args({244, 187, 48, 20}),
        Expect("DrawRectangle").Args({312, 187, 48, 20}),
        Expect::String(L"HYD1").Box(175, 211, 60, 18).Argb(kArgbGreen),
        Expect::String(L"HYD2").Box(246, 211, 60, 18).Argb(kArgbGreen),
        Expect::String(L"HYD3").Box(314, 211, 60, 18).Argb(kArgbGreen),
        Expect("DrawLine").Argb(kArgbGreen).PenWidth(2).Args({175, 300, 555, 300}),
    };
    ASSERT_GE(calls.size(), tail.size());
    EXPECT_TRUE(CallsAre(RecordedCalls(calls.end() - tail.size(), calls.end()), tail));
}

// The colour rule compares the pressure in psf, not the psi shown: 1000 psf shows "  7" (6.9 psi,
// below 30) in green in both boxes.
TEST_F(CduRadioPage, TheOilPressureColourComparesThePsfValue) {
    simValueCache.eng1OilPressurePsf.Set(1000);
    simValueCache.eng2OilPressurePsf.Set(1000);
    const RecordedCalls calls = fx.Draw(DrawCduEngineData);
    EXPECT_TRUE(Contains(calls, Expect::String(L"  7").Box(183, 143, 60, 20).Argb(kArgbGreen)));
    EXPECT_TRUE(Contains(calls, Expect::String(L"  7").Box(279, 143, 60, 20).Argb(kArgbGreen)));
}

// A hydraulic pressure of six digits shows its first four.
TEST_F(CduRadioPage, AWideHydraulicPressureIsCutToItsField) {
    simValueCache.hydraulic1PressurePsf.Set(432000);
    EXPECT_TRUE(
        Contains(fx.Draw(DrawCduEngineData), Expect::String(L"4320").Box(176, 189, 60, 20)));
}

// ---- The page ----

TEST_F(CduRadioPage, ThePageIsTheCanvasThenLinesCautionsAndEngines) {
    SetScratchpad("121.5");
    simValueCache.eng1Alternator.Set(0);
    const RecordedCalls calls = fx.Frame();
    ASSERT_GE(calls.size(), 8u);
    EXPECT_TRUE(CallsAre(
        RecordedCalls(calls.begin(), calls.begin() + 7),
        {ClearCall(), BlackCanvasCall(512, 512), ClearCall(), BlackCanvasCall(708, 512),
         ClearCall(), BlackCanvasCall(708, 512), Expect::String(L"121.5").Box(40, 460, 200, 20)}));
    const auto index = [&](const Expect& e) {
        return std::find_if(calls.begin(), calls.end(),
                            [&](const auto& c) { return e.Matches(c); }) -
               calls.begin();
    };
    const auto lastRadioLine = index(Expect::String(L"MODE 3A CODE").Box(590, 400, 168, 18));
    const auto caution = index(Expect::String(L"R FADECS FAIL"));
    const auto firstDial = index(Expect("FillPie"));
    EXPECT_LT(lastRadioLine, caution);
    EXPECT_LT(caution, firstDial);
    EXPECT_EQ(Count(calls, Expect("FillPie")), 9u);
    EXPECT_TRUE(fx.LeftClean());
}

TEST(CduRadioPageBadValues, AFrameAfterBadValuesIsAFreshDisplaysFrame) {
    ExpectBadValuesLeaveNoTrace<Tev_Cdu>(
        kCduSurface,
        [](PageFixture<Tev_Cdu>& fx) {
            fx.PowerUp();
            simValueCache.tevCduScreenMode.Set(CDU_PAGE_RADIO);
            simValueCache.com1ActiveMhz.Set(124.35f);
            simValueCache.eng1N1Pct.Set(94);
            simValueCache.eng2OilPressurePsf.Set(11520);
            simValueCache.eng1Alternator.Set(1);
        },
        CacheFieldsNamed({"com1ActiveMhz",
                          "com2ActiveMhz",
                          "nav1ActiveMhz",
                          "nav2ActiveMhz",
                          "kohlsmanMb",
                          "kohlsmanInHg",
                          "transponderCode",
                          "apuRpmPct",
                          "exitOpenPct",
                          "eng1Alternator",
                          "eng2Alternator",
                          "eng1N1Pct",
                          "eng2N1Pct",
                          "eng1N2Pct",
                          "eng2N2Pct",
                          "eng1EgtRankine",
                          "eng2EgtRankine",
                          "prop1RpmScaled",
                          "prop2RpmScaled",
                          "eng1OilTempRankine",
                          "eng2OilTempRankine",
                          "eng1OilPressurePsf",
                          "eng2OilPressurePsf",
                          "hydraulic1PressurePsf",
                          "hydraulic2PressurePsf"}));
}

// The panel thread types and reads the number while the CDU's render thread draws the page: each
// number read is that of a whole text the scratchpad held.
TEST_F(CduRadioPage, TypingWhileThePageIsDrawnReadsWholeNumbers) {
    constexpr std::int32_t kBackspace = 0;
    constexpr std::int32_t kDigit1 = 5;
    constexpr std::int32_t kDecimal = 52;
    constexpr int kFrames = 30;
    // "1", "1.", "1.1", "1.11", then deleted again.
    const std::int32_t keys[] = {kDigit1,    kDecimal,   kDigit1,    kDigit1,
                                 kBackspace, kBackspace, kBackspace, kBackspace};
    std::atomic<int> frames{0};
    std::vector<float> torn;
    std::thread panel([&] {
        while (frames.load() < kFrames) {
            for (const std::int32_t key : keys) {
                CduTypeKey(key);
                const float value = cduEntryValue.load(std::memory_order_relaxed);
                if (!(value == 0 || value == 1 || value == 1.1f || value == 1.11f)) {
                    torn.push_back(value);
                }
            }
        }
    });
    for (; frames.load() < kFrames; ++frames) fx.Frame();
    panel.join();
    EXPECT_TRUE(torn.empty()) << torn.front();
    EXPECT_TRUE(fx.LeftClean());
}

}  // namespace
