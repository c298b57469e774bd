// The NAV page: its order of drawing, its two layouts and three map modes, the own-aircraft
// symbol, the wind readout and the soft-key labels.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/gdiplus/control_gdiplus.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using testing_support::SetCacheText;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

// Used for decenterY to check that not-a-number decentres the page.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
// The colour of the own-aircraft symbol's figure.
constexpr std::uint32_t kArgbGrey = 0xFF8C8C8C;
// Alignments as plain ints, the form in which the recorded text calls carry them.
constexpr int kNear = Gdiplus::StringAlignmentNear;
constexpr int kCenter = Gdiplus::StringAlignmentCenter;
constexpr int kFar = Gdiplus::StringAlignmentFar;

// The demo flight's navigation state, centred, first map mode.
void SetNavState() {
    // terrainWarna holds the map mode. The map-mode test shows 0, 1 and 2 as MAP1, MAP2 and OFF.
    simValueCache.terrainWarna.Set(NAV_MAP_MAP1);
    simValueCache.decenterY.Set(0.0f);
    simValueCache.headingMagneticDeg.Set(95.0f);
    simValueCache.apHeadingLockDeg.Set(120.0f);
    simValueCache.nav1ObsDeg.Set(80.0f);
    simValueCache.windDirectionDeg.Set(270.0f);
    // The wind direction is shown less the magnetic variation: 270 - 15 = 255.
    simValueCache.magVarDeg.Set(15.0f);
    simValueCache.windVelocityKt.Set(18.0f);
    // The range soft key shows this value cut to three characters: "10.".
    simValueCache.zFactor.Set(10.0f);
    SetCacheText(simValueCache.gpsWpNextId, L"ELN");
    SetCacheText(simValueCache.gpsWpPrevId, L"SEA");
    // The zulu time for the time line, drawn last.
    simValueCache.zuluHour.Set(14);
    simValueCache.zuluMinute.Set(30);
    simValueCache.zuluSecond.Set(5);
}

// Every test starts powered up on the NAV page with the demo state, then changes only the fields
// it examines.
class NavPage : public ::testing::Test {
  protected:
    NavPage() {
        fx.PowerUp();
        fx.display.screenMode = PFD_PAGE_NAV;
        SetNavState();
    }

    // One routine's calls, checked to leave the display clean.
    template <typename Routine>
    RecordedCalls Drawn(Routine&& routine) {
        // Draws one routine alone on the fixture's display and returns just its calls.
        RecordedCalls calls = fx.Draw(routine);
        EXPECT_TRUE(fx.LeftClean());
        return calls;
    }

    RecordedCalls SoftKeys() { return Drawn(DrawNavSoftKeys); }

    // Reads the rendered surface, so the checks cover what stays visible and not only the calls
    // made.
    std::uint32_t PixelAt(int x, int y) { return zel::gdiplus::Pixel(fx.dc(), x, y); }

    PageFixture<Pfd> fx;
};

void Append(RecordedCalls& calls, const RecordedCalls& more) {
    calls.insert(calls.end(), more.begin(), more.end());
}

// Every soft-key, wind and map-mode text is expected in 18 pt regular Arial; only the box, colour
// and alignment vary.
Expect SoftKeyText(const wchar_t* text, float x, float y, float w, float h, int alignment,
                   std::uint32_t argb = kArgbGreen) {
    return Expect::String(text)
        .Box(x, y, w, h)
        .Argb(argb)
        .Family(L"Arial")
        .Size(18)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(alignment);
}

// After the frame's prologue the page clears to transparent, blacks out only with the map off,
// then draws its parts in order with the heading instrument of its layout, the time line last.
TEST_F(NavPage, DrawsItsPartsInOrderWithTheHeadingInstrumentOfItsLayout) {
    struct Case {
        float decenterY;
        std::int16_t map;
    };
    // A NaN decenterY is not 0 and so takes the arc. Map mode 3 is unknown and is drawn like a map
    // mode, without the black-out.
    for (const Case& c : {Case{0, NAV_MAP_MAP1}, Case{1, NAV_MAP_OFF}, Case{kNan, NAV_MAP_MAP2},
                          Case{0.5f, NAV_MAP_OFF}, Case{0, 3}}) {
        SCOPED_TRACE(testing::Message() << "decenterY " << c.decenterY << " map " << c.map);
        simValueCache.decenterY.Set(c.decenterY);
        simValueCache.terrainWarna.Set(c.map);
        RecordedCalls frame = fx.Frame();
        ASSERT_TRUE(fx.LeftClean());

        // Frame prologue: clear and 512 x 512 black canvas. Then the page clears again; a second
        // black canvas follows only when the map is off.
        std::vector<Expect> opening = {ClearCall(), BlackCanvasCall(512, 512), ClearCall()};
        if (c.map == NAV_MAP_OFF) opening.push_back(BlackCanvasCall(512, 512));
        ASSERT_GE(frame.size(), opening.size());
        EXPECT_TRUE(
            CallsAre({frame.begin(), frame.begin() + static_cast<long>(opening.size())}, opening));

        // The expected remainder is rebuilt by drawing each part on its own with the same state,
        // in the order the page must follow.
        RecordedCalls parts = Drawn(DrawOwnshipSymbol);
        // Exactly 0, including -0.0, gives the rose; any other value, NaN included, gives the arc.
        if (c.decenterY == 0) {
            Append(parts, Drawn([](DisplayCanvas& d) { DrawCompassRose(d, HeadingLayout::Nav); }));
        } else {
            Append(parts, Drawn(DrawCompassArc));
        }
        Append(parts, Drawn(DrawWindReadout));
        Append(parts, Drawn([](DisplayCanvas& d) { DrawScreenModeMenu(d, PFD_PAGE_NAV); }));
        Append(parts, Drawn(DrawNavSoftKeys));
        Append(parts, Drawn([](DisplayCanvas& d) { DrawTimeLine(d, HeadingLayout::Nav); }));
        // After dropping the opening, the frame must match the parts call for call. Describe turns
        // both lists into text, so a mismatch shows both sequences.
        frame.erase(frame.begin(), frame.begin() + static_cast<long>(opening.size()));
        EXPECT_EQ(zel::gdiplus::Describe(frame), zel::gdiplus::Describe(parts));
    }
}

// Map modes 0 and 1 (and an unknown 3) leave the surface transparent around what the page draws;
// with the map off it is black. Only the mode shown is marked, in white.
TEST_F(NavPage, TheMapModeSetsTheBackgroundAndItsMark) {
    struct Case {
        std::int16_t map;
        std::uint32_t background;
        const wchar_t* map1;
        const wchar_t* map2;
        const wchar_t* off;
    };
    // A background of 0 is fully transparent ARGB: the surface stays clear for modes 0, 1 and 3,
    // and turns black only for OFF.
    const Case cases[] = {{0, 0, L"*MAP1", L"MAP2", L"OFF"},
                          {1, 0, L"MAP1", L"*MAP2", L"OFF"},
                          {2, kArgbBlack, L"MAP1", L"MAP2", L"*OFF"},
                          {3, 0, L"MAP1", L"MAP2", L"OFF"}};
    // A leading "*" marks the mode shown, and only that text is white.
    const auto white = [](const wchar_t* text) { return text[0] == L'*'; };
    for (float decenterY : {0.0f, 1.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "map " << c.map << " decenterY " << decenterY);
            simValueCache.decenterY.Set(decenterY);
            simValueCache.terrainWarna.Set(c.map);
            const RecordedCalls frame = fx.Frame();
            for (const auto& [x, y] : {std::pair{150, 440}, {300, 60}, {200, 470}, {5, 5}}) {
                EXPECT_EQ(PixelAt(x, y), c.background) << x << ", " << y;
            }
            EXPECT_TRUE(Contains(frame, SoftKeyText(c.map1, 415, 48, 90, 18, kFar,
                                                    white(c.map1) ? kArgbWhite : kArgbGreen)));
            EXPECT_TRUE(Contains(frame, SoftKeyText(c.map2, 415, 69, 90, 18, kFar,
                                                    white(c.map2) ? kArgbWhite : kArgbGreen)));
            EXPECT_TRUE(Contains(frame, SoftKeyText(c.off, 430, 90, 72, 18, kFar,
                                                    white(c.off) ? kArgbWhite : kArgbGreen)));
        }
    }
}

// DecenterY exactly 0 centres the page; any other value, not a number too, decentres it: the
// symbol moves down to the arc's centre, the arc replaces the rose, the marks change over.
TEST_F(NavPage, DecenterYChoosesTheLayoutAndItsMarks) {
    struct Case {
        float decenterY;
        bool centred;
    };
    // -0.0 compares equal to 0, so it centres. NaN compares unequal to everything, so it
    // decentres.
    for (const Case& c :
         {Case{0, true}, Case{-0.0f, true}, Case{0.5f, false}, Case{1, false}, Case{kNan, false}}) {
        SCOPED_TRACE(c.decenterY);
        simValueCache.decenterY.Set(c.decenterY);
        const RecordedCalls frame = fx.Frame();
        EXPECT_TRUE(Contains(frame, SoftKeyText(c.centred ? L"CTR*" : L"CTR", 12, 175, 60, 20,
                                                kNear, c.centred ? kArgbWhite : kArgbGreen)));
        EXPECT_TRUE(Contains(frame, SoftKeyText(c.centred ? L"DCTR" : L"DCTR*", 12, 196, 90, 20,
                                                kNear, c.centred ? kArgbGreen : kArgbWhite)));
        // Decentred, the symbol is translated 194 px down.
        const float drop = c.centred ? 0 : 194;
        // The first line of the symbol's outline, which identifies where the symbol is drawn.
        EXPECT_TRUE(Contains(frame, Expect("DrawLine")
                                        .Args({255, 256, 255, 269})
                                        .Argb(kArgbBlack)
                                        .Transform({1, 0, 0, 1, 0, drop})));
        // The compass arc appears once when decentred and never when centred.
        EXPECT_EQ(Count(frame, Expect("DrawArc").Args({6, 234, 500, 500, 230, 80})),
                  c.centred ? 0u : 1u);
    }
}

// The grey figure on its black outline, both drawn line by line, left half first.
TEST_F(NavPage, TheOwnshipSymbolIsAGreyFigureOnABlackOutline) {
    // The last seven lines mirror the first seven about x 256: 255 becomes 257, 240 becomes 272,
    // 248 becomes 264.
    constexpr float kLines[14][4] = {
        {255, 256, 255, 269}, {240, 269, 255, 269}, {240, 271, 255, 271}, {255, 271, 255, 290},
        {248, 290, 255, 290}, {248, 292, 255, 292}, {255, 292, 255, 300}, {257, 256, 257, 269},
        {272, 269, 257, 269}, {272, 271, 257, 271}, {257, 271, 257, 290}, {264, 290, 257, 290},
        {264, 292, 257, 292}, {257, 292, 257, 300},
    };
    for (const auto& [decenterY, drop] : {std::pair{0.0f, 0.0f}, {1.0f, 194.0f}}) {
        SCOPED_TRACE(decenterY);
        simValueCache.decenterY.Set(decenterY);
        std::vector<Expect> expected = {Expect("TranslateTransform").Args({0, drop})};
        // The whole figure is drawn in a 3 px black pen first, then again in a 1 px grey pen, so
        // the grey sits on a black border.
        for (const auto& [argb, width] : {std::pair{kArgbBlack, 3.0f}, {kArgbGrey, 1.0f}}) {
            for (const auto& l : kLines) {
                expected.push_back(Expect("DrawLine")
                                       .Args({l[0], l[1], l[2], l[3]})
                                       .Argb(argb)
                                       .PenWidth(width)
                                       .Transform({1, 0, 0, 1, 0, drop}));
            }
        }
        // Expected with no transform, because the check is left to the recorded default.
        expected.push_back(Expect("ResetTransform"));
        EXPECT_TRUE(CallsAre(Drawn(DrawOwnshipSymbol), expected));
    }
}

// Decentred, the time strip covers the symbol's tail below y 480.
TEST_F(NavPage, TheTimeStripCoversTheDecentredSymbolBelow480) {
    // Decentred, the symbol's lowest lines land at y 486..494 (292..300 + 194), so the black strip
    // shows at y 490. The line from y 271 to 290 lands at 465..484, so y 475 is still grey.
    simValueCache.decenterY.Set(1.0f);
    fx.Frame();
    EXPECT_EQ(PixelAt(255, 490), kArgbBlack);
    EXPECT_EQ(PixelAt(255, 475), kArgbGrey);
}

// The wind's magnetic direction is not brought into 0..359.
TEST_F(NavPage, TheWindReadoutShowsDirectionAndSpeedAsTheyCome) {
    struct Case {
        float from;
        float magVar;
        float speed;
        const wchar_t* direction;
        const wchar_t* speedText;
    };
    // Neither value is wrapped: 5 - 10 shows "-05" and 355 + 10 shows "365". The speed is padded
    // to three places after the slash. 12345 keeps only "123" for the direction and "/1234" for
    // the speed.
    const Case cases[] = {{5, 10, 18, L"-05", L"/ 18"},
                          {355, -10, 7, L"365", L"/  7"},
                          {270, 15, 120, L"255", L"/120"},
                          {12345, 0, 12345, L"123", L"/1234"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        simValueCache.windDirectionDeg.Set(c.from);
        simValueCache.magVarDeg.Set(c.magVar);
        simValueCache.windVelocityKt.Set(c.speed);
        // The wind box is filled black and outlined green before the direction and speed are
        // written into it.
        EXPECT_TRUE(
            CallsAre(Drawn(DrawWindReadout),
                     {Expect("FillRectangle").Argb(kArgbBlack).Args({85, 70, 72, 20}),
                      Expect("DrawRectangle").Argb(kArgbGreen).PenWidth(1).Args({85, 70, 72, 20}),
                      SoftKeyText(c.direction, 85, 70, 80, 18, kNear),
                      SoftKeyText(c.speedText, 120, 70, 80, 18, kNear)}));
    }
}

// The soft keys of the demo state, group by group: black boxes, brackets, texts.
TEST_F(NavPage, TheSoftKeysAreDrawnGroupByGroup) {
    const auto box = [](float x, float y, float w, float h) {
        return Expect("FillRectangle").Argb(kArgbBlack).Args({x, y, w, h});
    };
    const auto line = [](float x1, float y1, float x2, float y2) {
        return Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({x1, y1, x2, y2});
    };
    const auto text = [](const wchar_t* t, float x, float y, float w, float h, int align,
                         std::uint32_t argb = kArgbGreen) {
        return SoftKeyText(t, x, y, w, h, align, argb);
    };
    // The demo state gives "CTR*" in white because decenterY is 0, "*MAP1" in white for map mode
    // 0, "ELN" and "SEA" from the waypoint identifiers, and "10." from a range of 10.
    const std::vector<Expect> expected = {
        box(13, 44, 63, 20),
        box(13, 65, 54, 20),
        box(13, 86, 54, 20),
        text(L"NORM", 12, 45, 72, 18, kNear),
        text(L"DLC1", 12, 66, 72, 18, kNear),
        text(L"DLC2", 12, 87, 72, 18, kNear),
        box(13, 110, 47, 20),
        box(13, 131, 45, 20),
        box(13, 152, 45, 20),
        text(L"HDG", 12, 110, 60, 18, kNear),
        text(L"TRK", 12, 131, 60, 18, kNear),
        text(L"NUP", 12, 152, 60, 18, kNear),
        box(13, 175, 48, 20),
        box(13, 196, 57, 20),
        text(L"CTR*", 12, 175, 60, 20, kNear, kArgbWhite),
        text(L"DCTR", 12, 196, 90, 20, kNear),
        box(13, 230, 46, 18),
        box(13, 251, 52, 60),
        line(9, 220, 19, 220),
        line(9, 220, 9, 320),
        line(9, 320, 19, 320),
        text(L"SEQ", 12, 230, 60, 18, kNear),
        text(L"ELN", 12, 250, 80, 18, kNear),
        text(L"SEA", 12, 270, 80, 18, kNear),
        box(7, 330, 62, 50),
        line(7, 330, 17, 330),
        line(7, 330, 7, 380),
        line(7, 380, 17, 380),
        line(60, 330, 70, 330),
        line(70, 330, 70, 380),
        line(60, 380, 70, 380),
        text(L"UPD/", 12, 334, 70, 50, kNear),
        text(L"STOR", 12, 355, 70, 50, kNear),
        box(9, 387, 70, 60),
        text(L"MAP", 9, 387, 70, 50, kNear),
        text(L"CDU", 9, 408, 70, 50, kNear),
        text(L"ENTRY", 9, 429, 80, 50, kNear),
        box(445, 48, 55, 60),
        text(L"*MAP1", 415, 48, 90, 18, kFar, kArgbWhite),
        text(L"MAP2", 415, 69, 90, 18, kFar),
        text(L"OFF", 430, 90, 72, 18, kFar),
        box(428, 111, 71, 63),
        line(490, 111, 500, 111),
        line(500, 111, 500, 175),
        line(490, 175, 500, 175),
        line(428, 111, 438, 111),
        line(428, 111, 428, 175),
        line(428, 175, 438, 175),
        text(L"CHART", 429, 114, 70, 50, kNear),
        text(L"TRN", 455, 134, 60, 50, kNear),
        text(L"IMAGE", 434, 154, 70, 50, kNear),
        box(448, 207, 50, 45),
        line(495, 187, 500, 187),
        line(500, 187, 500, 275),
        line(495, 275, 500, 275),
        text(L"RNG", 448, 207, 60, 50, kNear),
        text(L"10.", 435, 232, 80, 20, kCenter),
        box(442, 283, 57, 47),
        line(490, 283, 500, 283),
        line(500, 283, 500, 330),
        line(490, 330, 500, 330),
        line(442, 283, 452, 283),
        line(442, 283, 442, 330),
        line(442, 330, 452, 330),
        text(L"NAV", 455, 287, 60, 50, kNear),
        text(L"SYST", 444, 308, 60, 50, kNear),
        box(442, 337, 57, 45),
        line(490, 337, 500, 337),
        line(500, 337, 500, 382),
        line(490, 382, 500, 382),
        line(442, 337, 452, 337),
        line(442, 337, 442, 382),
        line(442, 382, 452, 382),
        text(L"EDIT", 451, 350, 60, 50, kNear),
        box(442, 390, 57, 48),
        line(490, 390, 500, 390),
        line(500, 390, 500, 438),
        line(490, 438, 500, 438),
        line(442, 390, 452, 390),
        line(442, 390, 442, 438),
        line(442, 438, 452, 438),
        text(L"MAP", 453, 395, 60, 50, kNear),
        text(L"CTRL", 444, 415, 60, 50, kNear),
    };
    EXPECT_TRUE(CallsAre(SoftKeys(), expected));
}

// The range value keeps three characters: 12.5 reads "12.".
TEST_F(NavPage, TheRangeValueIsCutToThreeCharacters) {
    // 5 reads "5.0", 12.5 is cut from "12.5" to "12.", and 0.5 reads "0.5".
    for (const auto& [range, shown] : {std::pair{5.0f, L"5.0"}, {12.5f, L"12."}, {0.5f, L"0.5"}}) {
        SCOPED_TRACE(range);
        simValueCache.zFactor.Set(range);
        EXPECT_TRUE(Contains(SoftKeys(), SoftKeyText(shown, 435, 232, 80, 20, kCenter)));
    }
}

// Without identifiers "SEQ" keeps its boxes and bracket, and nothing is written under it.
TEST_F(NavPage, EmptyWaypointIdentifiersLeaveSeqAlone) {
    SetCacheText(simValueCache.gpsWpNextId, L"");
    SetCacheText(simValueCache.gpsWpPrevId, L"");
    const RecordedCalls calls = SoftKeys();
    EXPECT_TRUE(Contains(calls, SoftKeyText(L"SEQ", 12, 230, 60, 18, kNear)));
    EXPECT_TRUE(Contains(calls, Expect("FillRectangle").Args({13, 251, 52, 60})));
    EXPECT_TRUE(Contains(calls, Expect("DrawLine").Args({9, 220, 9, 320})));
    for (float y : {250.0f, 270.0f}) {
        for (const auto& call : calls) {
            // The waypoint texts are found by their four-argument box at y 250 or 270. They may
            // still be drawn, but they must be empty.
            if (call.op == "DrawString" && call.args.size() == 4 && call.args[1] == y) {
                EXPECT_TRUE(call.text.empty()) << zel::gdiplus::Describe(call);
            }
        }
    }
}

// Whatever the simulator sends, in either layout and any map mode.
TEST_F(NavPage, BadValuesLeaveNoTrace) {
    // The fields the bad-value check corrupts. Several of them, such as the CDI and nav 2 fields,
    // are left unset by SetNavState and start from their defaults.
    const auto fields = testing_support::CacheFieldsNamed({"terrainWarna",
                                                           "decenterY",
                                                           "headingMagneticDeg",
                                                           "apHeadingLockDeg",
                                                           "nav1ObsDeg",
                                                           "nav2ObsDeg",
                                                           "gpsDrivesNav1",
                                                           "hsiCdiNeedleScaled",
                                                           "hsiCdiNeedleValid",
                                                           "nav1Cdi",
                                                           "nav2Cdi",
                                                           "nav2HasNav",
                                                           "windDirectionDeg",
                                                           "magVarDeg",
                                                           "windVelocityKt",
                                                           "zFactor",
                                                           "gpsWpNextId",
                                                           "gpsWpPrevId",
                                                           "zuluHour",
                                                           "zuluMinute",
                                                           "zuluSecond"});
    // Run once centred and once decentred, so both heading instruments meet the bad values.
    for (float decenterY : {0.0f, 1.0f}) {
        SCOPED_TRACE(decenterY);
        testing_support::ExpectBadValuesLeaveNoTrace<Pfd>(
            kPfdSurface,
            [decenterY](PageFixture<Pfd>& page) {
                // Repeats the fixture's set-up for every corrupted value, so each run starts from
                // the same demo state.
                page.PowerUp();
                page.display.screenMode = PFD_PAGE_NAV;
                SetNavState();
                simValueCache.decenterY.Set(decenterY);
            },
            fields);
    }
}

}  // namespace
