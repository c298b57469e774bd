// The ENG sub-page: columns, oil boxes, dials and lines in both layouts, the dial colours at
// their limits, the oil level bar, the dial sweeps and the number formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/rendering/status_sub_page.h"

namespace {

using testing_support::CallsAre;
using testing_support::DrawSubPage;
using testing_support::kArgbAmber;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbRed;
using testing_support::kArgbWhite;
using testing_support::kArgbYellow;
using testing_support::LayoutName;
using testing_support::PathArgs;
using testing_support::RecordedCalls;
using testing_support::RoundedBoxArgs;
using testing_support::Slice;
using testing_support::Text;
using testing_support::Texts;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

// Adding 459.67 turns Fahrenheit into Rankine, the unit of the oil and MGT temperature fields, so
// 150 F is stored as 609.67 and 1400 F as 1859.67.
constexpr float kRankineOfFahrenheitZero = 459.67f;
// The degree sign and C form the unit label drawn after each temperature value in the columns, the
// oil boxes and under the MGT label.
const std::wstring kDegrees = L"\u00B0C";

float Rankine(float fahrenheit) {
    return fahrenheit + kRankineOfFahrenheitZero;
}

// A quiet flight: 40 and 60 psi of oil, both oils at 150 F, tanks half full, 300 and 310 pph,
// and every dial at a value of its own.
void SetCruise() {
    // Pressures are stored in pounds per square foot and divide by 144 to give the readings the
    // layouts expect: 5760 / 144 = 40 psi (" 40") and 8640 / 144 = 60 psi (" 60").
    simValueCache.eng1OilPressurePsf.Set(5760);
    simValueCache.eng2OilPressurePsf.Set(8640);
    // With both oils at 150 F, every oil temperature reads " 66" on the displays and "66" on the
    // unit, where the field is two characters.
    simValueCache.eng1OilTempRankine.Set(Rankine(150));
    simValueCache.eng2OilTempRankine.Set(Rankine(150));
    // Half-full tanks set the black mask over the level bar to half its height: 85 x 0.5 = 42.5 on
    // the display and 80 x 0.5 = 40 on the unit.
    simValueCache.eng1OilQuantityPct.Set(50);
    simValueCache.eng2OilQuantityPct.Set(50);
    simValueCache.eng1FuelFlowPph.Set(300);
    simValueCache.eng2FuelFlowPph.Set(310);
    // The expected sweeps in kLayouts give these values distinct angles: thrust turns 0.8 degrees
    // per unit (100 -> 80, 110 -> 88), while rpm, torque and N1 turn 2.2 per percent (90 -> 198,
    // 50 -> 110, 85 -> 187).
    simValueCache.prop1ThrustScaled.Set(100);
    simValueCache.prop1MaxRpmPct.Set(90);
    simValueCache.prop2ThrustScaled.Set(110);
    simValueCache.eng1TorquePct.Set(50);
    simValueCache.eng2TorquePct.Set(60);
    simValueCache.eng1N1Pct.Set(80);
    simValueCache.eng2N1Pct.Set(85);
    // 1400 F is shown as " 760" on both MGT dials, and its pie sweeps 191.535 degrees in both
    // layouts.
    simValueCache.eng1EgtRankine.Set(Rankine(1400));
    simValueCache.eng2EgtRankine.Set(Rankine(1400));
}

// Every engine test draws through this, so cases that leave setUp at its default get the cruise
// values, and the others call SetCruise first and then change one field.
RecordedCalls DrawEngine(StatusLayout layout, const std::function<void()>& setUp = SetCruise) {
    return DrawSubPage(layout, DrawEngineStatus, setUp);
}

// A rounded frame of the right-edge form: its edge line from (x, from) down to (x, to).
Expect Frame(float x, float from, float to) {
    // Box matches the path's first line, its right edge: for the display's left column {10, 110,
    // 84, 306} that runs from (84, 117) down to (84, 298).
    return Expect("DrawPath").Argb(kArgbGreen).PenWidth(1).Box(x, from, x, to);
}
// Used for the oil level bar's three calls, which are a green fill of the whole bar, a black mask
// over the empty top part and a green outline.
Expect Rectangle(const char* op, std::uint32_t argb, float x, float y, float w, float h) {
    return Expect(op).Argb(argb).Args({x, y, w, h});
}
Expect Line(float x1, float y1, float x2, float y2) {
    // Every separator line on the page is green with a 1-pixel pen, so only the end points vary
    // between cases.
    return Expect("DrawLine").Argb(kArgbGreen).PenWidth(1).Args({x1, y1, x2, y2});
}

// One dial's expected draw calls: the pie and scale arc boxed at (x, y), the value frame, and the
// value text placed at textX, textY. On the display, frameX, frameY = x + 35, y + 3 and textY = y
// + 10.
struct DialRow {
    float x, y;
    float frameX, frameY;
    float textX, textY;
    // The pie's sweep in degrees from angle 0, measured against a 220-degree scale arc.
    float sweep;
    // The text expected in the value box for the cruise values; the three-character widths carry
    // their leading space.
    const wchar_t* shown;
};

struct EngineLayoutCase {
    // Each entry holds the expected calls and positions for one layout; only the position and
    // scale of the drawing differ between the two layouts.
    StatusLayout layout;
    std::vector<Expect> leftSide;  // the left column, its two oil boxes and the middle box
    // Width and height of each dial's pie and scale arc: 70 on the display and 76 on the unit.
    float diameter;
    // The white scale arc is 2 pixels wide on the display and 1 on the unit.
    float scalePenWidth;
    // The dials follow SetCruise's order: the two thrust dials with the rpm dial between them,
    // then the torque, N1 and MGT pairs, engine 1 before engine 2.
    DialRow dials[9];
    std::vector<Expect> labels;  // of the dials
    std::vector<Expect> lines;   // the last calls
    int columns[2][4];           // left, top, right, bottom of the column frames
    int boxes[5][4];             // of the oil boxes: left two, middle, right two
};

// The left side lists 12 column calls followed by three oil boxes of five calls each (the frame
// and four texts), 27 in all. The unit writes temperatures as "66" and the display as " 66".
const EngineLayoutCase kLayouts[] = {
    {StatusLayout::Pfd,
     {Frame(84, 117, 298),
      Rectangle("FillRectangle", kArgbGreen, 17, 135, 15, 85),
      Rectangle("FillRectangle", kArgbBlack, 17, 135, 15, 42.5f),
      Rectangle("DrawRectangle", kArgbGreen, 17, 135, 15, 85),
      Text(L"OIL", 32, 114, 50, 16),
      Text(L" 40", 40, 140, 50, 16),
      Text(L"PSI", 43, 156, 50, 16),
      Text(L" 66", 40, 185, 50, 16),
      Text(kDegrees, 45, 201, 35, 16),
      Text(L"LVL", 12, 223, 50, 16),
      Text(L" 300", 25, 260, 65, 16),
      Text(L"FF PPH", 17, 280, 80, 16),
      Frame(92, 328, 365),
      Text(L" 40", 17, 330, 50, 16),
      Text(L"PSI", 57, 330, 50, 16),
      Text(L" 66", 17, 350, 50, 16),
      Text(kDegrees, 54, 350, 35, 16),
      Frame(92, 430, 470),
      Text(L" 40", 17, 430, 50, 16),
      Text(L"PSI", 57, 430, 50, 16),
      Text(L" 66", 17, 450, 50, 16),
      Text(kDegrees, 54, 450, 35, 16),
      Frame(258, 430, 470),
      Text(L" 50", 183, 430, 50, 16),
      Text(L"PSI", 223, 430, 50, 16),
      Text(L" 66", 183, 450, 50, 16),
      Text(kDegrees, 220, 450, 35, 16)},
     70,
     2,
     {{98, 85, 133, 88, 146, 95, 80, L"100"},
      {198, 35, 233, 38, 246, 45, 198, L" 90"},
      {263, 85, 298, 88, 312, 95, 88, L"110"},
      {108, 175, 143, 178, 157, 185, 110, L" 50"},
      {253, 175, 288, 178, 303, 185, 132, L" 60"},
      {108, 265, 143, 268, 156, 275, 176, L" 80"},
      {253, 265, 288, 268, 301, 275, 187, L" 85"},
      {108, 355, 143, 358, 152, 365, 191.535f, L" 760"},
      {253, 355, 288, 358, 298, 365, 191.535f, L" 760"}},
     {Text(L"NP", 120, 158, 35, 16), Text(L"NR", 218, 108, 35, 16), Text(L"NP", 285, 158, 35, 16),
      Text(L"TRQ", 208, 200, 42, 16), Text(L"NG", 212, 290, 35, 16), Text(L"MGT", 205, 380, 42, 16),
      Text(kDegrees, 213, 394, 35, 16)},
     {Line(10, 245, 84, 245), Line(364, 245, 438, 245), Line(44, 380, 44, 417),
      Line(56, 380, 56, 417), Line(390, 380, 390, 417), Line(402, 380, 402, 417),
      Line(92, 443, 176, 443), Line(92, 455, 176, 455), Line(260, 443, 355, 443),
      Line(260, 455, 355, 455)},
     {{10, 110, 84, 306}, {364, 110, 438, 306}},
     {{10, 315, 92, 378},
      {10, 417, 92, 483},
      {176, 417, 258, 483},
      {356, 315, 438, 378},
      {356, 417, 438, 483}}},
    {StatusLayout::Cdu,
     {Frame(134, 57, 238),
      Rectangle("FillRectangle", kArgbGreen, 65, 75, 15, 80),
      Rectangle("FillRectangle", kArgbBlack, 65, 75, 15, 40),
      Rectangle("DrawRectangle", kArgbGreen, 65, 75, 15, 80),
      Text(L"OIL", 85, 55, 48, 16),
      Text(L" 40", 87, 85, 70, 16),
      Text(L"PSI", 90, 101, 48, 16),
      Text(L"66", 87, 125, 70, 16),
      Text(kDegrees, 95, 140, 32, 16),
      Text(L"LVL", 62, 160, 48, 16),
      Text(L" 300", 72, 195, 90, 16),
      Text(L"FF PPH", 65, 216, 70, 16),
      Frame(142, 268, 305),
      Text(L" 40", 67, 270, 70, 16),
      Text(L"PSI", 105, 270, 50, 16),
      Text(L"66", 67, 286, 70, 16),
      Text(kDegrees, 110, 286, 50, 16),
      Frame(142, 360, 400),
      Text(L" 40", 67, 363, 70, 16),
      Text(L"PSI", 105, 363, 50, 16),
      Text(L"66", 67, 380, 70, 16),
      Text(kDegrees, 110, 380, 50, 16),
      Frame(393, 360, 400),
      Text(L" 50", 318, 363, 70, 16),
      Text(L"PSI", 354, 363, 50, 16),
      Text(L"66", 320, 380, 70, 16),
      Text(kDegrees, 356, 380, 50, 16)},
     76,
     1,
     {{170, 22, 208, 28, 221, 35, 80, L"100"},
      {300, 22, 338, 28, 351, 35, 198, L" 90"},
      {430, 22, 468, 28, 481, 35, 88, L"110"},
      {170, 112, 208, 118, 221, 125, 110, L" 50"},
      {430, 112, 468, 118, 481, 125, 132, L" 60"},
      {170, 202, 208, 208, 221, 215, 176, L" 80"},
      {430, 202, 468, 208, 481, 215, 187, L" 85"},
      {170, 292, 208, 298, 216, 305, 191.535f, L" 760"},
      {430, 292, 468, 298, 476, 305, 191.535f, L" 760"}},
     {Text(L"NP", 195, 100, 32, 16), Text(L"NR", 325, 100, 32, 16), Text(L"NP", 455, 100, 32, 16),
      Text(L"TRQ", 320, 130, 48, 16), Text(L"NG", 325, 220, 32, 16), Text(L"MGT", 320, 300, 48, 16),
      Text(kDegrees, 330, 316, 32, 16)},
     {Line(60, 185, 134, 185), Line(564, 185, 638, 185), Line(94, 320, 94, 347),
      Line(106, 320, 106, 347), Line(590, 320, 590, 347), Line(602, 320, 602, 347),
      Line(142, 373, 311, 373), Line(142, 385, 311, 385), Line(393, 373, 556, 373),
      Line(393, 385, 556, 385)},
     {{60, 50, 134, 246}, {564, 50, 638, 246}},
     {{60, 255, 142, 318},
      {60, 347, 142, 413},
      {311, 347, 393, 413},
      {556, 255, 638, 318},
      {556, 347, 638, 413}}},
};

// Order is checked where it is fixed (the left side first, the lines last, the path geometry in
// sequence), and the dials and labels are checked anywhere in between, with an exact total count.
TEST(EngineStatus, EachLayoutPlacesColumnsBoxesDialsAndLines) {
    for (const EngineLayoutCase& c : kLayouts) {
        SCOPED_TRACE(LayoutName(c.layout));
        const RecordedCalls calls = DrawEngine(c.layout);
        // The first leftSide.size() recorded calls must match this list one for one and in order.
        EXPECT_TRUE(CallsAre(Slice(calls, 0, c.leftSide.size()), c.leftSide));
        for (const DialRow& dial : c.dials) {
            SCOPED_TRACE(testing::Message() << "dial at " << dial.x << ", " << dial.y);
            const float d = c.diameter;
            // The pie always starts at angle 0; only its sweep follows the value.
            EXPECT_TRUE(Contains(
                calls,
                Expect("FillPie").Argb(kArgbGreen).Args({dial.x, dial.y, d, d, 0, dial.sweep})));
            // The white scale arc sweeps 220 degrees whatever the value, so the pie's sweep shows
            // how far the value lies along the scale.
            EXPECT_TRUE(Contains(calls, Expect("DrawArc")
                                            .Argb(kArgbWhite)
                                            .PenWidth(c.scalePenWidth)
                                            .Args({dial.x, dial.y, d, d, 0, 220})));
            // Each value frame is 58 by 30 with a 1-pixel pen in both layouts, even though the
            // dial diameters differ.
            EXPECT_TRUE(Contains(calls, Expect("DrawRectangle")
                                            .Argb(kArgbGreen)
                                            .PenWidth(1)
                                            .Args({dial.frameX, dial.frameY, 58, 30})));
            EXPECT_TRUE(Contains(calls, Text(dial.shown, dial.textX, dial.textY, 45, 16)));
        }
        for (const Expect& label : c.labels) EXPECT_TRUE(Contains(calls, label));
        // The lines must be the final calls, and in this order, so nothing may be drawn after the
        // separators.
        EXPECT_TRUE(CallsAre(Slice(calls, calls.size() - c.lines.size(), c.lines.size()), c.lines));
        // Column frames rounded 8 with the edge line from 7 below the top, oil boxes 13.
        const auto column = [](const int(&f)[4]) {
            // With the display's left column {10, 110, 84, 306}, the edge line runs from 117 to
            // 298, the same as Frame(84, 117, 298). The 16 is the corner size that goes with a
            // radius of 8.
            return RoundedBoxArgs(f[0], f[1], f[2], f[3], 16, f[1] + 7, f[3] - 8);
        };
        const auto box = [](const int(&f)[4]) {
            // With the display's first box {10, 315, 92, 378}, the edge line runs from 328 to 365,
            // matching Frame(92, 328, 365).
            return RoundedBoxArgs(f[0], f[1], f[2], f[3], 26, f[1] + 13, f[3] - 13);
        };
        // The paths come in drawing order: the left column, its two boxes, the middle box, then
        // the right column and its two boxes. The middle box is therefore drawn before engine 2's
        // side.
        EXPECT_EQ(PathArgs(calls),
                  (std::vector<std::vector<float>>{
                      column(c.columns[0]), box(c.boxes[0]), box(c.boxes[1]), box(c.boxes[2]),
                      column(c.columns[1]), box(c.boxes[3]), box(c.boxes[4])}));
        // Two columns of 12 calls, five oil boxes of 5, seven dial labels, nine dials of 4.
        EXPECT_EQ(calls.size(), 2 * 12 + 5 * 5 + 7 + 9 * 4 + c.lines.size());
    }
}

// The right side mirrors the left with engine 2's values, after the middle box.
TEST(EngineStatus, TheRightSideShowsEngineTwo) {
    struct Case {
        StatusLayout layout;
        // Engine 2's column from its frame to the flow label, then its two oil boxes, in drawing
        // order.
        std::vector<Expect> column;
    };
    // The bar and text positions differ from the left side's by offsets of their own, so each is
    // listed rather than derived from the left side.
    const Case cases[] = {
        {StatusLayout::Pfd,
         {Frame(438, 117, 298),
          Rectangle("FillRectangle", kArgbGreen, 417, 135, 15, 85),
          Rectangle("FillRectangle", kArgbBlack, 417, 135, 15, 42.5f),
          Rectangle("DrawRectangle", kArgbGreen, 417, 135, 15, 85),
          Text(L"OIL", 386, 114, 50, 16),
          Text(L" 60", 371, 140, 50, 16),
          Text(L"PSI", 374, 156, 50, 16),
          Text(L" 66", 371, 185, 50, 16),
          Text(kDegrees, 375, 201, 35, 16),
          Text(L"LVL", 402, 223, 50, 16),
          Text(L" 310", 375, 260, 65, 16),
          Text(L"FF PPH", 370, 280, 80, 16),
          Frame(438, 328, 365),
          Text(L" 60", 362, 330, 50, 16),
          Text(L"PSI", 402, 330, 50, 16),
          Text(L" 66", 362, 350, 50, 16),
          Text(kDegrees, 404, 350, 35, 16),
          Frame(438, 430, 470),
          Text(L" 60", 362, 430, 50, 16),
          Text(L"PSI", 402, 430, 50, 16),
          Text(L" 66", 362, 450, 50, 16),
          Text(kDegrees, 404, 450, 35, 16)}},
        {StatusLayout::Cdu,
         {Frame(638, 57, 238),
          Rectangle("FillRectangle", kArgbGreen, 618, 75, 15, 80),
          Rectangle("FillRectangle", kArgbBlack, 618, 75, 15, 40),
          Rectangle("DrawRectangle", kArgbGreen, 618, 75, 15, 80),
          Text(L"OIL", 588, 55, 46, 16),
          Text(L" 60", 574, 87, 70, 16),
          Text(L"PSI", 576, 103, 46, 16),
          Text(L"66", 574, 125, 70, 16),
          Text(kDegrees, 578, 140, 32, 16),
          Text(L"LVL", 605, 160, 48, 16),
          Text(L" 310", 580, 195, 90, 16),
          Text(L"FF PPH", 570, 216, 70, 16),
          Frame(638, 268, 305),
          Text(L" 60", 562, 270, 70, 16),
          Text(L"PSI", 602, 270, 50, 16),
          Text(L"66", 562, 285, 70, 16),
          Text(kDegrees, 607, 285, 50, 16),
          Frame(638, 360, 400),
          Text(L" 60", 563, 363, 70, 16),
          Text(L"PSI", 603, 363, 50, 16),
          Text(L"66", 563, 380, 70, 16),
          Text(kDegrees, 606, 380, 50, 16)}},
    };
    // Engine 1's column of 12 calls plus three oil boxes of 5 (two on the left and the middle box)
    // come first, so engine 2's column starts at call 27.
    constexpr std::size_t kLeftSide = 12 + 5 + 5 + 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(LayoutName(c.layout));
        const RecordedCalls calls = DrawEngine(c.layout);
        EXPECT_TRUE(CallsAre(Slice(calls, kLeftSide, c.column.size()), c.column));
    }
}

// NG: amber above 98, red above 100; MGT: amber above 766, red above 852. The colour takes the
// pie, the value and the value frame (yellow pen for amber); NaN stays green. The MGT cases
// are the Rankine temperatures whose conversion lands on 766 exactly, on the float after it,
// and on the floats just below and above 852. Each engine's dial follows its own value.
TEST(EngineStatus, NgAndMgtDialsTakeTheColourOfTheirLimits) {
    // Selects the first index of dials below: the N1 pair or the EGT pair.
    enum Dial { kNg, kMgt };
    struct Case {
        const char* what;
        Dial dial;
        // An N1 percentage for NG and a Rankine temperature for MGT, stored directly into the
        // engine's field.
        float value;
        const wchar_t* shown;  // none for NaN, whose spelling is the C library's
        // The colour expected for both the pie and the value text.
        std::uint32_t fill;
        // The pen colour of the value frame: yellow when the fill is amber, otherwise the same as
        // the fill.
        std::uint32_t frame;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // "NG 98.5" shows " 98" and yet turns amber, because the colour is judged on the value itself,
    // not on the rounded text. 98 stays green and 100 stays amber, so each limit is crossed only
    // by values strictly above it.
    const Case cases[] = {
        {"NG 98", kNg, 98, L" 98", kArgbGreen, kArgbGreen},
        {"NG 98.5", kNg, 98.5f, L" 98", kArgbAmber, kArgbYellow},
        {"NG 100", kNg, 100, L"100", kArgbAmber, kArgbYellow},
        {"NG 100.1", kNg, 100.1f, L"100", kArgbRed, kArgbRed},
        {"NG NaN", kNg, nan, nullptr, kArgbGreen, kArgbGreen},
        {"MGT 766", kMgt, 1870.35974f, L" 766", kArgbGreen, kArgbGreen},
        {"MGT above 766", kMgt, 1870.35986f, L" 766", kArgbAmber, kArgbYellow},
        {"MGT below 852", kMgt, 2025.14734f, L" 852", kArgbAmber, kArgbYellow},
        {"MGT above 852", kMgt, 2025.14746f, L" 852", kArgbRed, kArgbRed},
        {"MGT NaN", kMgt, nan, nullptr, kArgbGreen, kArgbGreen},
    };
    struct EngineDial {
        // A pointer to member, so one case can set either engine's field on the global cache.
        CachedFloat SimValueCache::*field;
        // The display positions of the dial's pie box and the x of its value text; they match the
        // N1 and MGT rows of the display entry in kLayouts.
        float x, y, textX;
    };
    const EngineDial dials[2][2] = {
        {{&SimValueCache::eng1N1Pct, 108, 265, 156}, {&SimValueCache::eng2N1Pct, 253, 265, 301}},
        {{&SimValueCache::eng1EgtRankine, 108, 355, 152},
         {&SimValueCache::eng2EgtRankine, 253, 355, 298}},
    };
    for (const Case& c : cases) {
        for (int engine = 0; engine < 2; ++engine) {
            SCOPED_TRACE(testing::Message() << c.what << " on engine " << engine + 1);
            const EngineDial& dial = dials[c.dial][engine];
            // The other engine's dial of the same kind keeps its cruise value (N1 85 or 1400 F),
            // which is inside its limits.
            const EngineDial& other = dials[c.dial][1 - engine];
            // The changed field is set after SetCruise so that it overrides the cruise value.
            const RecordedCalls calls = DrawEngine(StatusLayout::Pfd, [&] {
                SetCruise();
                (simValueCache.*dial.field).Set(c.value);
            });
            EXPECT_TRUE(
                Contains(calls, Expect("FillPie").Argb(c.fill).Box(dial.x, dial.y, 70, 70)));
            EXPECT_TRUE(Contains(
                calls,
                Expect("DrawRectangle").Argb(c.frame).Args({dial.x + 35, dial.y + 3, 58, 30})));
            Expect value = Expect("DrawString").Argb(c.fill).Box(dial.textX, dial.y + 10, 45, 16);
            // For NaN only the position and colour are checked, since the printed text depends on
            // the C library.
            if (c.shown != nullptr) value.Text(c.shown);
            EXPECT_TRUE(Contains(calls, value));
            EXPECT_TRUE(
                Contains(calls, Expect("FillPie").Argb(kArgbGreen).Box(other.x, other.y, 70, 70)));
        }
    }
}

// The bar is green up to the level; the black mask above it only while part of it is empty.
TEST(EngineStatus, OilLevelBarShowsTheLevelFromTheBottom) {
    struct Case {
        float level;
        float mask;  // 0: no mask
    };
    // The mask height is 85 x (1 - level / 100): 0 gives 85 and 50 gives 42.5. A level of 100 or
    // more, or NaN, draws no mask at all, rather than a mask of zero or negative height.
    const Case cases[] = {
        {0, 85}, {50, 42.5f}, {100, 0}, {150, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const RecordedCalls calls = DrawEngine(StatusLayout::Pfd, [&] {
            SetCruise();
            simValueCache.eng1OilQuantityPct.Set(c.level);
        });
        std::vector<Expect> bar = {Rectangle("FillRectangle", kArgbGreen, 17, 135, 15, 85)};
        // The mask is expected only when its height is positive, and without it the outline
        // follows the fill directly.
        if (c.mask > 0) bar.push_back(Rectangle("FillRectangle", kArgbBlack, 17, 135, 15, c.mask));
        bar.push_back(Rectangle("DrawRectangle", kArgbGreen, 17, 135, 15, 85));
        // The slice starts at 1 to skip the column frame path, which is the first call.
        EXPECT_TRUE(CallsAre(Slice(calls, 1, bar.size()), bar));
    }
}

// A sweep past the scale (or past a whole turn) is drawn as it comes; a negative one runs
// counter-clockwise.
TEST(EngineStatus, DialsSweepByTheirValueWhateverItsSizeOrSign) {
    struct Case {
        CachedFloat SimValueCache::*field;
        float value;
        float x, y;
        float sweep;
    };
    // Rpm 200 x 2.2 = 440 passes a whole turn, torque 163.7 x 2.2 = 360.14 just passes one, and
    // thrust -50 x 0.8 = -40 runs backwards. The recorded sweep is expected unclamped in each
    // case.
    const Case cases[] = {
        {&SimValueCache::prop1MaxRpmPct, 200, 198, 35, 440},
        {&SimValueCache::eng2TorquePct, 163.7f, 253, 175, 360.14f},
        {&SimValueCache::prop1ThrustScaled, -50, 98, 85, -40},
        {&SimValueCache::eng1N1Pct, 0, 108, 265, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const RecordedCalls calls = DrawEngine(StatusLayout::Pfd, [&] {
            SetCruise();
            (simValueCache.*c.field).Set(c.value);
        });
        // No colour is given, so only the pie's box and sweep are compared, whatever colour the
        // new value produces.
        EXPECT_TRUE(Contains(calls, Expect("FillPie").Args({c.x, c.y, 70, 70, 0, c.sweep})));
    }
}

// Temperatures: "%3.0f" on the displays, "%2.0f" cut to two characters on the unit; fuel
// flow: "%4.0f" with room for five characters only in the unit's engine-1 column.
TEST(EngineStatus, NumbersAreCutToTheirLayoutsFields) {
    struct Case {
        StatusLayout layout;
        float fahrenheit;
        float flow;
        std::vector<std::wstring> leftColumn;
        // Engine 2's flow, which is held to four characters even where engine 1's field is wider.
        Expect rightFlow;
    };
    // 10000 pph reads "1000" everywhere except the unit's engine-1 column, which shows all five
    // digits. 211.1 F reads "100" on the display but "10" on the unit, where the temperature is
    // cut to two characters.
    const Case cases[] = {
        {StatusLayout::Pfd,
         150,
         10000,
         {L"OIL", L" 40", L"PSI", L" 66", kDegrees, L"LVL", L"1000", L"FF PPH"},
         Text(L"1000", 375, 260, 65, 16)},
        {StatusLayout::Cdu,
         150,
         10000,
         {L"OIL", L" 40", L"PSI", L"66", kDegrees, L"LVL", L"10000", L"FF PPH"},
         Text(L"1000", 580, 195, 90, 16)},
        {StatusLayout::Pfd,
         211.1f,
         300,
         {L"OIL", L" 40", L"PSI", L"100", kDegrees, L"LVL", L" 300", L"FF PPH"},
         Text(L" 300", 375, 260, 65, 16)},
        {StatusLayout::Cdu,
         211.1f,
         300,
         {L"OIL", L" 40", L"PSI", L"10", kDegrees, L"LVL", L" 300", L"FF PPH"},
         Text(L" 300", 580, 195, 90, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << LayoutName(c.layout) << " " << c.fahrenheit);
        const RecordedCalls calls = DrawEngine(c.layout, [&] {
            SetCruise();
            simValueCache.eng1OilTempRankine.Set(Rankine(c.fahrenheit));
            // Both engines get the same temperature and flow, so the right column's flow can be
            // compared with the left one's under the same input.
            simValueCache.eng2OilTempRankine.Set(Rankine(c.fahrenheit));
            simValueCache.eng1FuelFlowPph.Set(c.flow);
            simValueCache.eng2FuelFlowPph.Set(c.flow);
        });
        // The first 12 calls are engine 1's column, and Texts keeps only their strings, eight of
        // them.
        EXPECT_EQ(Texts(Slice(calls, 0, 12)), c.leftColumn);
        EXPECT_TRUE(Contains(calls, c.rightFlow));
    }
}

// The cache fields the ENG page reads, which are exactly those SetCruise sets. They are passed by
// name to the shared bad-value check.
std::vector<testing_support::CacheFieldRef> EngineFields() {
    return testing_support::CacheFieldsNamed({
        "eng1OilPressurePsf",
        "eng2OilPressurePsf",
        "eng1OilTempRankine",
        "eng2OilTempRankine",
        "eng1OilQuantityPct",
        "eng2OilQuantityPct",
        "eng1FuelFlowPph",
        "eng2FuelFlowPph",
        "prop1ThrustScaled",
        "prop1MaxRpmPct",
        "prop2ThrustScaled",
        "eng1TorquePct",
        "eng2TorquePct",
        "eng1N1Pct",
        "eng2N1Pct",
        "eng1EgtRankine",
        "eng2EgtRankine",
    });
}

TEST(EngineStatus, BadValuesLeaveNoTrace) {
    // The shared check is run for the ENG page with the cruise values as its baseline and the
    // fields listed above.
    testing_support::ExpectSubPageBadValuesLeaveNoTrace(STATUS_PAGE_ENG, SetCruise, EngineFields());
}

}  // namespace
