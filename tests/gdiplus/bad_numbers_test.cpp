// Numbers that no surface can show: a transform or a shape with a value that is not finite or
// lies too far out draws nothing, reports InvalidParameter or ValueOverflow and leaves the
// Graphics as usable as before; a rectangle of negative size fills nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "platform/gdiplus/control_record.h"
#include "tests/gdiplus/drawing_kit.h"

namespace zel::gdiplus::testing {
namespace {

using namespace Gdiplus;

// Quiet NaN and infinity are the two non-finite inputs; every case that uses either expects
// InvalidParameter.
constexpr REAL kNaN = std::numeric_limits<REAL>::quiet_NaN();
constexpr REAL kInf = std::numeric_limits<REAL>::infinity();
// Finite but far out: every case that uses kHuge as a coordinate, size or translation expects
// ValueOverflow.
constexpr REAL kHuge = 1e30F;

// One refused call. The test compares both the call's own return value and the Graphics' last
// status against expected.
struct Case {
    const char* name;
    std::function<Status(DrawingKit&)> call;
    Status expected;
};

// Fills with the white brush so that any pixel reached shows up in CheckArea.
Status FillRect(DrawingKit& kit, REAL x, REAL y, REAL w, REAL h) {
    return kit.graphics().FillRectangle(&kit.white, x, y, w, h);
}

// DrawString with a length of -1 draws up to the terminating null, here the two digits.
Status DrawText(DrawingKit& kit, const RectF& box) {
    return kit.graphics().DrawString(L"88", -1, &kit.arial18, box, &kit.nearFormat, &kit.white);
}

// A triangle with one corner taken from the case, so a NaN or far-out corner reaches the clip
// region through a path.
Status ClipToPath(DrawingKit& kit, const PointF& corner) {
    const PointF polygon[] = {{10, 10}, corner, {10, 90}};
    GraphicsPath path;
    path.AddPolygon(polygon, 3);
    const Region region(&path);
    return kit.graphics().SetClip(&region, CombineModeReplace);
}

// Each name becomes a test name through the instantiation's name generator, so it must stay a
// single identifier with no spaces.
const Case kCases[] = {
    {"RotationByNaN", [](DrawingKit& kit) { return kit.graphics().RotateTransform(kNaN); },
     InvalidParameter},
    {"RotationByInfinity", [](DrawingKit& kit) { return kit.graphics().RotateTransform(-kInf); },
     InvalidParameter},
    {"TranslationByNaN", [](DrawingKit& kit) { return kit.graphics().TranslateTransform(0, kNaN); },
     InvalidParameter},
    {"TranslationFarOut",
     [](DrawingKit& kit) { return kit.graphics().TranslateTransform(kHuge, 0); }, ValueOverflow},
    {"TranslationsAddingUpFarOut",
     [](DrawingKit& kit) {
         // This first status is ignored: only the second call, after which the total shift is 4e6,
         // is compared against ValueOverflow.
         kit.graphics().TranslateTransform(2e6F, 0);
         return kit.graphics().TranslateTransform(2e6F, 0);
     },
     ValueOverflow},
    {"RectangleAtNaN", [](DrawingKit& kit) { return FillRect(kit, kNaN, 10, 20, 20); },
     InvalidParameter},
    {"RectangleOfInfiniteWidth", [](DrawingKit& kit) { return FillRect(kit, 10, 10, kInf, 20); },
     InvalidParameter},
    {"RectangleFarOut", [](DrawingKit& kit) { return FillRect(kit, -kHuge, 10, 20, 20); },
     ValueOverflow},
    {"RectangleInRangeMovedFarOut",
     [](DrawingKit& kit) {
         // The rectangle alone is in range; only after the 2e6 shift does its far edge reach
         // 2.2e6, which the case expects to overflow.
         kit.graphics().TranslateTransform(0, 2e6F);
         return FillRect(kit, 10, 0, 20, 2e5F);
     },
     ValueOverflow},
    {"RectangleOfNegativeHeight", [](DrawingKit& kit) { return FillRect(kit, 10, 60, 20, -40); },
     Ok},
    {"RectangleOfNegativeWidth", [](DrawingKit& kit) { return FillRect(kit, 60, 10, -40, 20); },
     Ok},
    {"LineToNaN",
     [](DrawingKit& kit) {
         // Only the end point is NaN; the start alone does not save the line.
         return kit.graphics().DrawLine(&kit.whitePen1, 10.0F, 10.0F, kNaN, 50.0F);
     },
     InvalidParameter},
    {"LineFarOut",
     [](DrawingKit& kit) {
         // Both coordinates of the end point are 1e30.
         return kit.graphics().DrawLine(&kit.whitePen1, 10.0F, 10.0F, kHuge, kHuge);
     },
     ValueOverflow},
    {"ArcStartingAtNaN",
     [](DrawingKit& kit) {
         // A NaN start angle refuses the whole arc, even with a normal sweep of 90.
         return kit.graphics().DrawArc(&kit.greenPen3, 10, 10, 60, 60, kNaN, 90);
     },
     InvalidParameter},
    {"ArcSweepingInfinity",
     [](DrawingKit& kit) {
         // Here the start angle is 0 and only the sweep is infinite.
         return kit.graphics().DrawArc(&kit.greenPen3, 10, 10, 60, 60, 0, kInf);
     },
     InvalidParameter},
    {"PieStartingAtNaN",
     [](DrawingKit& kit) { return kit.graphics().FillPie(&kit.white, 10, 10, 60, 60, kNaN, 90); },
     InvalidParameter},
    {"EllipseFarOut",
     [](DrawingKit& kit) {
         // A finite origin with a huge width and height still overflows.
         return kit.graphics().FillEllipse(&kit.white, 0.0F, 0.0F, kHuge, kHuge);
     },
     ValueOverflow},
    {"PolygonThroughNaN",
     [](DrawingKit& kit) {
         // One NaN vertex among three refuses the whole polygon.
         const PointF points[] = {{10, 10}, {kNaN, 40}, {10, 70}};
         return kit.graphics().FillPolygon(&kit.white, points, 3);
     },
     InvalidParameter},
    {"TextBoxAtNaN", [](DrawingKit& kit) { return DrawText(kit, RectF(kNaN, 10, 40, 20)); },
     InvalidParameter},
    {"TextBoxFarOut", [](DrawingKit& kit) { return DrawText(kit, RectF(10, 10, kHuge, 20)); },
     ValueOverflow},
    {"ClipThroughNaN", [](DrawingKit& kit) { return ClipToPath(kit, PointF(kNaN, 50)); },
     InvalidParameter},
    {"ClipFarOut", [](DrawingKit& kit) { return ClipToPath(kit, PointF(kHuge, 50)); },
     ValueOverflow},
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class BadNumber : public ::testing::TestWithParam<Case> {};

TEST_P(BadNumber, DrawsNothingReportsItAndLeavesTheGraphicsUsable) {
    // Checks that the refused call reports its status through both channels and that nothing was
    // drawn. For the negative-size rectangles, Ok comes with an empty canvas.
    DrawingKit kit(100, 100);
    EXPECT_EQ(GetParam().call(kit), GetParam().expected);
    EXPECT_EQ(kit.graphics().GetLastStatus(), GetParam().expected);
    EXPECT_EQ(CheckArea(kit.dc(), {0, 0, 100, 100, Coverage::Empty}), "");

    // The next drawing after a reset of the transform lands where it should.
    kit.graphics().ResetTransform();
    // Filling 40 to 60 covers pixels 40 and 60 only half, because pixel centres lie on integers,
    // so only the inner 41 to 59 is required to be full.
    EXPECT_EQ(FillRect(kit, 40, 40, 20, 20), Ok);
    EXPECT_EQ(CheckArea(kit.dc(), {41, 41, 19, 19, Coverage::Full}), "");
    // Rows 0 to 38 must stay empty: a transform left over from the failed call would move this
    // square.
    EXPECT_EQ(CheckArea(kit.dc(), {0, 0, 100, 39, Coverage::Empty}), "");
}

// Each case gets its own test, named by Case::name.
INSTANTIATE_TEST_SUITE_P(Gdiplus, BadNumber, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The record keeps every call as the caller made it, also one that draws nothing.
TEST(BadNumber, RefusedCallsAreRecordedAsMade) {
    // Recording is switched on before the two refused calls, so both land in the record.
    DrawingKit kit(100, 100);
    SetRecording(kit.dc(), true);
    kit.graphics().RotateTransform(kNaN);
    kit.graphics().FillPie(&kit.green, 10, 10, 70, 70, -90, kNaN);
    const std::vector<RecordedCall> calls = TakeRecord(kit.dc());
    // Both calls appear, although neither drew anything.
    ASSERT_EQ(calls.size(), 2u) << Describe(calls);
    EXPECT_EQ(calls[0].op, "RotateTransform");
    // The FillPie record carries the identity transform, because the NaN rotation before it left
    // the transform unchanged.
    EXPECT_TRUE(Expect("FillPie")
                    .Argb(0xFF40FF40)
                    .Box(10, 10, 70, 70)
                    .Transform({1, 0, 0, 1, 0, 0})
                    .Matches(calls[1]))
        << Describe(calls);
}

TEST(BadNumber, PathArcStartingAtNaNIsNotAdded) {
    // The path is checked on its own, with no Graphics involved.
    GraphicsPath path;
    EXPECT_EQ(path.AddArc(10, 10, 60, 60, kNaN, 90), InvalidParameter);
    EXPECT_EQ(path.GetLastStatus(), InvalidParameter);
    // A refused AddArc leaves the path without any points, not a partial figure.
    EXPECT_EQ(path.GetPointCount(), 0);
}

// A start angle of any size is a whole number of turns and a remainder: an arc of a few Bezier
// segments on its ellipse.
TEST(BadNumber, ArcStartingAtAHugeAngleIsDrawnOnItsEllipse) {
    // The ellipse spans 20 to 80, and the 3-pixel pen reaches 1.5 pixels beyond that, from 18.5 to
    // 81.5.
    DrawingKit kit(100, 100);
    EXPECT_EQ(kit.graphics().DrawArc(&kit.greenPen3, 20, 20, 60, 60, kHuge, 90), Ok);
    EXPECT_EQ(CheckArea(kit.dc(), {0, 0, 100, 100, Coverage::Some}), "");
    // Rows 0 to 16 and 83 to 99 lie outside that band, so any pixel drawn there would mean the arc
    // left its ellipse.
    EXPECT_EQ(CheckArea(kit.dc(), {0, 0, 100, 17, Coverage::Empty}), "");
    EXPECT_EQ(CheckArea(kit.dc(), {0, 83, 100, 17, Coverage::Empty}), "");
}

}  // namespace
}  // namespace zel::gdiplus::testing
