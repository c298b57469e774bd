// The drawing-call record: what each call keeps, and the transform and clip in force.
#include <gtest/gtest.h>

#include "platform/gdiplus/control_record.h"
#include "tests/gdiplus/drawing_kit.h"

namespace zel::gdiplus::testing {
namespace {

using namespace Gdiplus;

// Tests the record of drawing calls kept for a device context. SetUp switches recording on, each
// test draws through the kit's Graphics, and Take drains the calls made since the last Take.
// Checks use Expect matchers through Contains or Count. Describe gives the one-line-per-call text
// form, which appears in failure messages and is compared whole in the text-form tests. Each
// recorded call holds its arguments and colour, pen width, font and format where these apply, and
// the transform and clip in force when the call was made.
class Record : public ::testing::Test {
  protected:
    void SetUp() override { SetRecording(kit_.dc(), true); }
    std::vector<RecordedCall> Take() { return TakeRecord(kit_.dc()); }
    Graphics& g() { return kit_.graphics(); }

    DrawingKit kit_{512, 512};
};

TEST_F(Record, KeepsTextWithItsBrushBoxFontAndFormat) {
    g().DrawString(L"FLIR*", -1, &kit_.arial18, RectF(230, 8, 55, 20), &kit_.nearFormat,
                   &kit_.white);
    // A length of 3 limits the text to "123"; the last check shows the uncounted "4" is not kept.
    g().DrawString(L"1234", 3, &kit_.arial18, RectF(10, 10, 40, 20), &kit_.farFormat, &kit_.green);
    const auto calls = Take();
    EXPECT_TRUE(Contains(calls, Expect::String(L"FLIR*").Argb(0xFFFFFFFF).Box(230, 8, 55, 20)))
        << Describe(calls);
    // The record keeps both the family that was asked for and the family that was actually used.
    EXPECT_TRUE(Contains(calls, Expect::String(L"FLIR*")
                                    .Family(L"Arial")
                                    .Resolved("Liberation Sans")
                                    .Size(18)
                                    .Style(FontStyleRegular)
                                    .Alignment(StringAlignmentNear)))
        << Describe(calls);
    EXPECT_TRUE(
        Contains(calls, Expect::String(L"123").Argb(0xFF40FF40).Alignment(StringAlignmentFar)))
        << Describe(calls);
    EXPECT_FALSE(Contains(calls, Expect::String(L"1234")));
}

// "Quartz" is not available, so the record keeps that name as asked and resolves it to the same
// family that the generic sans serif resolves to.
TEST_F(Record, MissingFamilyIsKeptAsAskedAndAsResolved) {
    g().DrawString(L"A", 1, &kit_.quartz26, RectF(0, 0, 50, 30), &kit_.nearFormat, &kit_.white);
    g().DrawString(L"B", 1, &kit_.sans26, RectF(0, 0, 50, 30), &kit_.nearFormat, &kit_.white);
    const auto calls = Take();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].family, L"Quartz");
    EXPECT_FALSE(calls[0].resolvedFamily.empty());
    EXPECT_EQ(calls[0].resolvedFamily, calls[1].resolvedFamily);
    EXPECT_EQ(calls[0].fontSize, 26.0f);
}

TEST_F(Record, KeepsColoursWithAlphaAndPenWidths) {
    SolidBrush brush(Color(255, 64, 255, 64));
    // The record holds the brush's colour at the time of the call: alpha 196 is 0xC4, which gives
    // 0xC440FF40.
    brush.SetColor(Color(196, 64, 255, 64));
    g().FillRectangle(&brush, 0, 0, 512, 512);
    g().DrawLine(&kit_.greenPen3, 1, 2, 3, 4);
    // The arguments are the bounding box and then the start and sweep angles, kept as passed.
    g().DrawArc(&kit_.whitePen1, 106, 150, 300, 300, 212, 116);
    const auto calls = Take();
    EXPECT_TRUE(Contains(calls, Expect("FillRectangle").Argb(0xC440FF40).Args({0, 0, 512, 512})))
        << Describe(calls);
    EXPECT_TRUE(Contains(calls, Expect("DrawLine").Argb(0xFF40FF40).PenWidth(3).Args({1, 2, 3, 4})))
        << Describe(calls);
    EXPECT_TRUE(Contains(calls, Expect("DrawArc").PenWidth(1).Args({106, 150, 300, 300, 212, 116})))
        << Describe(calls);
}

TEST_F(Record, KeepsTheTransformInForce) {
    g().TranslateTransform(256, 300);
    // After a 90 degree turn the matrix is {0, 1, -1, 0} and the offset stays 256, 300, as the
    // expected transform below shows.
    g().RotateTransform(90);
    g().FillRectangle(&kit_.white, -10, 0, 20, 4);
    // After the reset, calls are recorded with the identity matrix {1, 0, 0, 1, 0, 0}.
    g().ResetTransform();
    g().FillRectangle(&kit_.white, 0, 0, 1, 1);
    const auto calls = Take();
    EXPECT_TRUE(Contains(
        calls, Expect("FillRectangle").Box(-10, 0, 20, 4).Transform({0, 1, -1, 0, 256, 300})))
        << Describe(calls);
    EXPECT_TRUE(
        Contains(calls, Expect("FillRectangle").Box(0, 0, 1, 1).Transform({1, 0, 0, 1, 0, 0})))
        << Describe(calls);
}

TEST_F(Record, KeepsTheClipInForceUntilReset) {
    const Point window[] = {{112, 325}, {400, 325}, {400, 475}, {112, 475}};
    GraphicsPath path(FillModeAlternate);
    path.AddPolygon(window, 4);
    Region region(&path);
    g().SetClip(&region, CombineModeReplace);
    g().DrawLine(&kit_.whitePen1, 0, 0, 500, 500);
    g().ResetClip();
    g().DrawLine(&kit_.whitePen1, 0, 500, 500, 0);
    const auto calls = Take();
    EXPECT_TRUE(Contains(calls, Expect("SetClip").Args(
                                    {CombineModeReplace, 112, 325, 400, 325, 400, 475, 112, 475})))
        << Describe(calls);
    // The clip bounds are x, y, width and height: 400 - 112 gives 288, and 475 - 325 gives 150.
    EXPECT_TRUE(Contains(calls, Expect("DrawLine")
                                    .Box(0, 0, 500, 500)
                                    .Clip("region alternate bounds (112, 325, 288, 150)")))
        << Describe(calls);
    EXPECT_TRUE(Contains(calls, Expect("DrawLine").Box(0, 500, 500, 0).Clip("none")))
        << Describe(calls);
}

// The second line starts at (20, 0), not at (10, 0), and the recorded figure joins the two lines
// into four points.
TEST_F(Record, PathsJoinALineToAFigureThatEndsElsewhere) {
    GraphicsPath path(FillModeAlternate);
    path.AddLine(0, 0, 10, 0);
    path.AddLine(20, 0, 20, 10);
    g().DrawPath(&kit_.whitePen1, &path);
    path.Reset();
    path.AddLine(0.0f, 0.0f, 50.0f, 0.0f);
    // The arc's box has its centre at (150, 50) and a radius of 50. It starts at 180 degrees, at
    // (100, 50), and a 90 degree sweep ends at (150, 0). The checks below expect both points.
    path.AddArc(100, 0, 100, 100, 180, 90);
    g().FillPath(&kit_.white, &path);
    const auto calls = Take();
    EXPECT_TRUE(Contains(calls, Expect("DrawPath").Args({0, 0, 10, 0, 20, 0, 20, 10})))
        << Describe(calls);
    ASSERT_EQ(calls.size(), 2u);
    // The first six values are the line from (0, 0) to (50, 0), then the join to the arc's start
    // at (100, 50).
    const std::vector<float> start(calls[1].args.begin(), calls[1].args.begin() + 6);
    EXPECT_EQ(start, (std::vector<float>{0, 0, 50, 0, 100, 50}));
    EXPECT_FLOAT_EQ(calls[1].args.end()[-2], 150);
    EXPECT_FLOAT_EQ(calls[1].args.end()[-1], 0);
}

TEST_F(Record, TextFormIsOneLineACallWithAllItKept) {
    const Font bold(L"Arial", 18, FontStyleBold, UnitPixel);
    StringFormat centred(0, 0);
    centred.SetAlignment(StringAlignmentCenter);
    centred.SetLineAlignment(StringAlignmentFar);
    g().DrawString(L"FLIR*", -1, &bold, RectF(230, 8, 55, 20), &centred, &kit_.white);
    g().TranslateTransform(10, 20);
    GraphicsPath path(FillModeAlternate);
    const Point box[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    path.AddPolygon(box, 4);
    const Region region(&path);
    g().SetClip(&region, CombineModeReplace);
    g().DrawLine(&kit_.greenPen3, 1.5f, 2.0f, 3.0f, 4.0f);
    g().ResetClip();
    g().ResetTransform();
    // Each line shows the state in force before its call. SetClip still shows "clip none", and
    // ResetClip still shows the region. The clip bounds are in device space: the box (0, 0, 100,
    // 50) under a translation of (10, 20) gives (10, 20, 100, 50).
    EXPECT_EQ(Describe(Take()),
              "DrawString(230, 8, 55, 20) argb FFFFFFFF text \"FLIR*\" font \"Arial\" 18 bold -> "
              "\"Liberation Sans\" align center, line far transform identity clip none\n"
              "TranslateTransform(10, 20) transform identity clip none\n"
              "SetClip(0, M 0, 0 L 100, 0 L 100, 50 L 0, 50 Z) transform [1, 0, 0, 1, 10, 20] clip "
              "none\n"
              "DrawLine(1.5, 2, 3, 4) argb FF40FF40 pen 3 transform [1, 0, 0, 1, 10, 20] "
              "clip region alternate bounds (10, 20, 100, 50)\n"
              "ResetClip() transform [1, 0, 0, 1, 10, 20] "
              "clip region alternate bounds (10, 20, 100, 50)\n"
              "ResetTransform() transform [1, 0, 0, 1, 10, 20] clip none\n");
}

// Each point with its kind: a figure's start, a line's end, a Bezier point; Z closes a figure.
TEST_F(Record, TextFormGivesEachPathPointItsKind) {
    GraphicsPath path(FillModeAlternate);
    path.AddLine(0.0f, 0.0f, 50.0f, 0.0f);
    path.AddArc(100, 10, 100, 100, 180, 90);
    g().FillPath(&kit_.white, &path);
    const PointF triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    g().FillPolygon(&kit_.white, triangle, 3);
    g().SetClip(RectF(1, 2, 3, 4), CombineModeIntersect);
    // The arc starts at (100, 60). Its control points lie 27.614 from the start, which is radius
    // 50 times about 0.5523: 60 - 27.614 gives 32.3858, and 100 + 27.614 gives 122.386. A
    // rectangle clip is recorded as its mode and a closed path, so (1, 2, 3, 4) gives the corners
    // up to (4, 6).
    EXPECT_EQ(Describe(Take()),
              "FillPath(M 0, 0 L 50, 0 L 100, 60 B 100, 32.3858 B 122.386, 10 B 150, 10) argb "
              "FFFFFFFF transform identity clip none\n"
              "FillPolygon(M 0, 0 L 10, 0 L 0, 10 Z) argb FFFFFFFF transform identity clip none\n"
              "SetClip(1, M 1, 2 L 4, 2 L 4, 6 L 1, 6 Z) transform identity clip none\n");
}

// A text stays on its call's line: what would end the line or the quotes is escaped, and so
// is the escape character itself.
TEST_F(Record, TextFormEscapesWhatWouldBreakTheLine) {
    const struct {
        const wchar_t* text;
        const char* written;
    } cases[] = {
        {L"FLT\nRDY", R"(FLT\nRDY)"},
        {L"C:\\PANEL", R"(C:\\PANEL)"},
        {L"\"QUOTED\"", R"(\"QUOTED\")"},
        {L"A\rB\tC", R"(A\rB\tC)"},
        {L"\x01\x1F\x7F", R"(\x01\x1F\x7F)"},
        {L"\u0085\u2028\u2029", R"(\u0085\u2028\u2029)"},
        {L"12\u00B0 \u00B1", "12\u00B0 \u00B1"},
    };
    for (const auto& c : cases) {
        g().DrawString(c.text, -1, &kit_.arial18, RectF(0, 0, 100, 20), &kit_.nearFormat,
                       &kit_.white);
        const std::string line = Describe(Take());
        SCOPED_TRACE(line);
        EXPECT_NE(line.find(std::string(" text \"") + c.written + "\" font "), std::string::npos);
        // The only newline is the one that ends the call's line.
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        EXPECT_EQ(line.find('\r'), std::string::npos);
    }
}

TEST_F(Record, TakingEmptiesItAndSwitchingOffStopsIt) {
    g().Clear(Color(0, 0, 0, 0));
    // Clear with a fully transparent colour is recorded with ARGB 0; the second Take shows the
    // first one emptied the record.
    EXPECT_EQ(Count(Take(), Expect("Clear").Argb(0)), 1u);
    EXPECT_TRUE(Take().empty());
    SetRecording(kit_.dc(), false);
    g().Clear(Color(0, 0, 0, 0));
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace zel::gdiplus::testing
