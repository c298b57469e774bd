// The backup display: its instruments call for call, the flap stretch, the pointer's turn, the
// hydraulic notes and the numbers that do not fit their fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/gdiplus/control_image.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CacheFieldsNamed;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::kArgbBlack;
using testing_support::kArgbWhite;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

// Quiet NaN as a float. Every comparison with it is false, so in the hydraulic cases it raises no
// note. Printed, it reads "nan", and the two-character flap field keeps "na" of that.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Every instrument at a plain value and no hydraulic failure.
void Cruise() {
    // The page expectations below follow from these values. The NP pies sweep 0.8 degrees per unit
    // (100 gives 80, 90 gives 72), and the NR and torque pies sweep 2.2 (84 gives 184.8, 78 gives
    // 171.6, 70 gives 154). Both hydraulic pressures sit above 3000, so no HYD FAIL note is drawn.
    simValueCache.nacellesRotation.Set(45);
    simValueCache.flapsLeftAngleDeg.Set(20);
    simValueCache.prop1ThrustScaled.Set(100);
    simValueCache.prop2ThrustScaled.Set(90);
    simValueCache.prop1MaxRpmPct.Set(84);
    simValueCache.eng1TorquePct.Set(78);
    simValueCache.eng2TorquePct.Set(70);
    simValueCache.fuelTotalLbs.Set(6030);
    simValueCache.eng1FuelFlowPph.Set(520);
    simValueCache.eng2FuelFlowPph.Set(530);
    simValueCache.hydraulic1PressurePsf.Set(3050);
    simValueCache.hydraulic2PressurePsf.Set(3050);
}

class BackupDisplay : public ::testing::Test {
  protected:
    // The cruise values are set after PowerUp, so each test starts from the full cruise picture
    // and changes only the fields it is about.
    BackupDisplay() {
        fx.PowerUp();
        Cruise();
    }

    // Records only the calls of DrawBackupDisplay, not a whole frame, so the expected page below
    // begins with the nacelle dial and holds no clear or canvas call.
    RecordedCalls Page() {
        return fx.Draw([](DisplayCanvas& d) { DrawBackupDisplay(d); });
    }

    PageFixture<Tev_Backup> fx{kBackupSurface};
};

Expect Text(const wchar_t* text, float x, float y, float w, float h, float size,
            Gdiplus::StringAlignment alignment, std::uint32_t argb = kArgbWhite) {
    return Expect::String(text)
        .Box(x, y, w, h)
        .Argb(argb)
        .Family(L"Arial")
        .Size(size)
        .Alignment(alignment);
}
Expect Value(const wchar_t* text, float x, float y, float w, float h,
             std::uint32_t argb = kArgbWhite) {
    return Text(text, x, y, w, h, 18, Gdiplus::StringAlignmentCenter, argb);
}
Expect Caption(const wchar_t* text, float x, float y, float w, float h, float size = 14,
               std::uint32_t argb = kArgbWhite) {
    return Text(text, x, y, w, h, size, Gdiplus::StringAlignmentNear, argb);
}
Expect WhiteLine(float x1, float y1, float x2, float y2) {
    return Expect("DrawLine").Args({x1, y1, x2, y2}).Argb(kArgbWhite).PenWidth(1);
}
Expect Frame(float x, float y, float w, float h, std::uint32_t argb = kArgbWhite) {
    return Expect("DrawRectangle").Args({x, y, w, h}).Argb(argb).PenWidth(1);
}
// A value pie shares the 45-by-45 box of its Scale arc and starts at angle 0. Only the sweep
// changes with the value, measured against the scale's fixed 220 degrees.
Expect Pie(float x, float y, float sweep, std::uint32_t argb = kArgbWhite) {
    return Expect("FillPie").Args({x, y, 45, 45, 0, sweep}).Argb(argb);
}
Expect Scale(float x, float y, std::uint32_t argb = kArgbWhite) {
    return Expect("DrawArc").Args({x, y, 45, 45, 0, 220}).Argb(argb).PenWidth(1);
}

TEST_F(BackupDisplay, DrawsEveryInstrumentInOrder) {
    // This is the pointer's transform for a nacelle angle of 45. The page turns by minus the
    // angle, and since a positive GDI+ turn runs clockwise on the downward y axis, the negative
    // turn lifts the pointer. The six numbers are cos, sin, -sin, cos and the pivot (15, 65), as
    // TurnedAbout(15, 65, -45) gives.
    const std::array<float, 6> turned{std::cos(-45 * 3.14159265f / 180),
                                      std::sin(-45 * 3.14159265f / 180),
                                      -std::sin(-45 * 3.14159265f / 180),
                                      std::cos(-45 * 3.14159265f / 180),
                                      15,
                                      65};
    // Numbers are padded to their field width: three characters for the dials (" 45", " 84", while
    // "100" fills it) and five for the fuel total (" 6030"). The fuel flows are captions drawn at
    // size 18.
    const std::vector<Expect> page = {
        // Nacelle dial.
        Expect("DrawPath").Box(45, 65, 15, 65).Argb(kArgbWhite).PenWidth(1),
        WhiteLine(60, 65, 70, 65),
        WhiteLine(15, 12, 15, 22),
        WhiteLine(53, 44, 61, 39),
        WhiteLine(8, 22, 7, 12),
        Value(L" 45", 5, 46, 40, 20),
        Expect("TranslateTransform").Args({15, 65}),
        Expect("RotateTransform").Args({-45}),
        Expect("FillPolygon").Args({33, -5, 45, 0, 33, 5}).Argb(kArgbWhite).Transform(turned),
        Expect("ResetTransform"),
        // Flap.
        Value(L"20", 15, 200, 36, 20),
        Frame(14, 198, 34, 24),
        Caption(L"FLAP", 6, 225, 70, 20),
        // Dials: NP, NR on its white field, NP, torque 1 and 2.
        Value(L"100", 114, 107, 40, 20),
        Pie(95, 102, 80),
        Caption(L"NP", 110, 150, 28, 20),
        Frame(118, 107, 36, 18),
        Scale(95, 102),
        Expect("FillRectangle").Args({165, 85, 72, 53}).Argb(kArgbWhite),
        Value(L" 84", 192, 92, 40, 20, kArgbBlack),
        Pie(173, 88, 184.8f, kArgbBlack),
        Caption(L"NR", 186, 138, 28, 20),
        Frame(196, 92, 36, 18, kArgbBlack),
        Scale(173, 88, kArgbBlack),
        Value(L" 90", 268, 107, 40, 20),
        Pie(249, 102, 72),
        Caption(L"NP", 265, 150, 28, 20),
        Frame(272, 107, 36, 18),
        Scale(249, 102),
        Value(L" 78", 150, 182, 40, 20),
        Pie(131, 178, 171.6f),
        Caption(L"ENG TRQ", 180, 210, 70, 40),
        Frame(154, 182, 36, 18),
        Scale(131, 178),
        Value(L" 70", 233, 182, 40, 20),
        Pie(214, 178, 154),
        Frame(237, 182, 36, 18),
        Scale(214, 178),
        // Fuel.
        WhiteLine(130, 27, 165, 27),
        WhiteLine(223, 27, 260, 27),
        Value(L" 6030", 159, 17, 70, 20),
        Caption(L"520", 86, 21, 40, 20, 18),
        Caption(L"FEED", 84, 47, 70, 20),
        Expect("DrawPath").Box(82, 30, 82, 38).Argb(kArgbWhite).PenWidth(1),
        Caption(L"530", 265, 21, 40, 20, 18),
        Caption(L"FEED", 263, 47, 70, 20),
        Expect("DrawPath").Box(261, 30, 261, 38).Argb(kArgbWhite).PenWidth(1),
        Caption(L"USABLE FUEL", 143, 38, 132, 20),
        // Fault tab.
        Expect("FillRectangle").Args({281, 182, 26, 60}).Argb(kArgbWhite),
        Caption(L"FAULT", 290, 185, 12, 55, 10, kArgbBlack),
    };
    EXPECT_TRUE(CallsAre(Page(), page));
    EXPECT_TRUE(fx.LeftClean());
}

// Each FEED frame runs round its rectangle with corners of radius 8.
TEST_F(BackupDisplay, FeedFramesAreRoundedRectangles) {
    const RecordedCalls calls = Page();
    struct Outline {
        float left, top, right, bottom;
    };
    for (const Outline& o : {Outline{82, 16, 126, 46}, Outline{261, 16, 304, 46}}) {
        SCOPED_TRACE(o.left);
        const auto path = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
            // Picks each frame's path by its first point, (left, 30), where its straight edge
            // starts.
            return call.op == "DrawPath" && call.args[0] == o.left && call.args[1] == 30;
        });
        ASSERT_NE(path, calls.end());
        // The bounds start beyond any coordinate, so the first point sets them. The args hold x, y
        // pairs, and the loop bound skips an unpaired last value.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (std::size_t i = 0; i + 1 < path->args.size(); i += 2) {
            minX = std::min(minX, path->args[i]);
            maxX = std::max(maxX, path->args[i]);
            minY = std::min(minY, path->args[i + 1]);
            maxY = std::max(maxY, path->args[i + 1]);
        }
        EXPECT_FLOAT_EQ(minX, o.left);
        EXPECT_FLOAT_EQ(maxX, o.right);
        EXPECT_FLOAT_EQ(minY, o.top);
        EXPECT_FLOAT_EQ(maxY, o.bottom);
        // The edge line, four arcs of one start and three Bezier points each.
        EXPECT_EQ(path->args.size(), 2u * (2 + 4 * 4));
    }
}

// The cases fit a shown value of 40 + (flap - 40) × 3.3 above 40. So 50 gives 73, and 60 gives
// 106, whose first two characters "10" fill the field. NaN prints "nan" and shows "na", and 40
// itself is shown unchanged.
TEST_F(BackupDisplay, FlapAboveFortyIsStretchedAndCutToItsField) {
    struct Case {
        float flap;
        const wchar_t* shown;
    } const cases[] = {{40, L"40"}, {50, L"73"}, {60, L"10"}, {kNan, L"na"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flap);
        simValueCache.flapsLeftAngleDeg.Set(c.flap);
        EXPECT_TRUE(Contains(Page(), Value(c.shown, 15, 200, 36, 20)));
    }
}

// Notes 1 and 2 appear while their own pressure is below 3000: 2999 raises one, 3000 none. A NaN
// pressure compares false and raises nothing. Of these cases, only 1000 with 2999 raises note 3.
TEST_F(BackupDisplay, HydraulicNotesBelowTheirPressures) {
    struct Case {
        float hyd1, hyd2;
        bool note1, note2, note3;
    } const cases[] = {
        {3000, 3000, false, false, false}, {2999, 3000, true, false, false},
        {3000, 2999, false, true, false},  {1000, 3000, true, false, false},
        {1000, 2999, true, true, true},    {kNan, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hyd1 << " " << c.hyd2);
        simValueCache.hydraulic1PressurePsf.Set(c.hyd1);
        simValueCache.hydraulic2PressurePsf.Set(c.hyd2);
        const RecordedCalls calls = Page();
        const auto note = [](const wchar_t* text, float y) {
            return Text(text, 8, y, 65, 40, 14, Gdiplus::StringAlignmentCenter);
        };
        EXPECT_EQ(Contains(calls, note(L"HYD 1 FAIL", 84)), c.note1);
        EXPECT_EQ(Contains(calls, note(L"HYD 2 FAIL", 118)), c.note2);
        EXPECT_EQ(Contains(calls, note(L"HYD 3 FAIL", 152)), c.note3);
    }
}

// The field holds five characters, as " 6030" shows. 100000 keeps its first five, which read like
// the value 10000.
TEST_F(BackupDisplay, FuelOfSixDigitsShowsItsFirstFive) {
    simValueCache.fuelTotalLbs.Set(100000);
    EXPECT_TRUE(Contains(Page(), Value(L"10000", 159, 17, 70, 20)));
}

// The pointer stands on the pivot (15, 65): to the right at 0 degrees, straight up at 90.
TEST_F(BackupDisplay, NacellePointerTurnsUpWithTheAngle) {
    // The tip points lie inside the triangle (33, -5), (45, 0), (33, 5) drawn about the pivot. At
    // angle 0, the local point (36, -2) lands on (51, 63); turned by -90, the local point (36, 0)
    // lands on (15, 29). Each case's away point is the other case's tip.
    struct Case {
        float angle;
        int tipX, tipY;    // inside the pointer
        int awayX, awayY;  // where the other angle's pointer stands
    } const cases[] = {{0, 51, 63, 15, 29}, {90, 15, 29, 51, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        simValueCache.nacellesRotation.Set(c.angle);
        // Clearing to black before each draw means the away pixel reads black unless this frame
        // painted it. The pixels are then read back from the device context the page was drawn
        // onto.
        fx.display.graphics->Clear(Gdiplus::Color(0xFF000000));
        DrawBackupDisplay(fx.display);
        const zel::gdiplus::Image picture = zel::gdiplus::CopyImage(fx.dc());
        EXPECT_EQ(picture.At(c.tipX, c.tipY), kArgbWhite);
        EXPECT_EQ(picture.At(c.awayX, c.awayY), kArgbBlack);
    }
}

// A plain TEST, since the check builds its own fixtures. The set-up adds a stretched flap and low
// hydraulic pressures so that the reference frame holds those calls too. Five bad values times
// thirteen fields, plus the all-fields round, make 70 spoiled frames.
TEST(BackupDisplayFrame, BadValuesLeaveNoTrace) {
    ExpectBadValuesLeaveNoTrace<Tev_Backup>(
        kBackupSurface,
        [](PageFixture<Tev_Backup>& fx) {
            fx.PowerUp();
            Cruise();
            simValueCache.flapsLeftAngleDeg.Set(50);
            simValueCache.hydraulic1PressurePsf.Set(2500);
            simValueCache.hydraulic2PressurePsf.Set(1000);
        },
        CacheFieldsNamed({"masterBattery", "nacellesRotation", "flapsLeftAngleDeg",
                          "prop1ThrustScaled", "prop2ThrustScaled", "prop1MaxRpmPct",
                          "eng1TorquePct", "eng2TorquePct", "fuelTotalLbs", "eng1FuelFlowPph",
                          "eng2FuelFlowPph", "hydraulic1PressurePsf", "hydraulic2PressurePsf"}));
}

}  // namespace
