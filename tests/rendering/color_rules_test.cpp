// The colour rules of the engine and fuel readouts, their brushes and pens, and the rounded
// outline of the status sub-page boxes.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::PageFixture;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct RuleCase {
    float value;
    PaletteColor colour;
};

// Red above the second limit, amber above the first, green at or below it and for not a number.
TEST(ColourRules, LimitColourTurnsAmberAndRedAboveItsLimits) {
    const RuleCase cases[] = {{96, PALETTE_GREEN},  {98, PALETTE_GREEN},  {98.01f, PALETTE_AMBER},
                              {99, PALETTE_AMBER},  {100, PALETTE_AMBER}, {100.01f, PALETTE_RED},
                              {101, PALETTE_RED},   {kInf, PALETTE_RED},  {-kInf, PALETTE_GREEN},
                              {kNaN, PALETTE_GREEN}};
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LimitColor(c.value, 98, 100), c.colour);
    }
}

TEST(ColourRules, LowLimitColourIsAmberBelowItsLimitOnly) {
    const RuleCase cases[] = {{179.9f, PALETTE_AMBER},
                              {180, PALETTE_GREEN},
                              {1e30f, PALETTE_GREEN},
                              {-kInf, PALETTE_AMBER},
                              {kNaN, PALETTE_GREEN}};
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LowLimitColor(c.value, 180), c.colour);
    }
}

// Green from the upper limit up, amber from the lower one, red below it; not a number is green.
TEST(ColourRules, QuantityColourHasItsLimitsInTheUpperBand) {
    struct Case {
        float quantity;
        float low;
        float high;
        PaletteColor colour;
    };
    const Case cases[] = {
        {316, 158, 316, PALETTE_GREEN}, {315.9f, 158, 316, PALETTE_AMBER},
        {158, 158, 316, PALETTE_AMBER}, {157.9f, 158, 316, PALETTE_RED},
        {200, 100, 200, PALETTE_GREEN}, {100, 100, 200, PALETTE_AMBER},
        {99.9f, 100, 200, PALETTE_RED}, {kNaN, 100, 200, PALETTE_GREEN},
        {-kInf, 100, 200, PALETTE_RED}, {kInf, 100, 200, PALETTE_GREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        EXPECT_EQ(QuantityColor(c.quantity, c.low, c.high), c.colour);
    }
}

// Green draws with the display's dimmable brush; amber outlines with the yellow pen.
TEST(ColourRules, EachColourHasItsBrushAndPen) {
    PageFixture<Pfd> fx;
    const DisplayCanvas& d = fx.display;
    EXPECT_EQ(RuleBrush(d, PALETTE_GREEN), d.greenBrush.get());
    EXPECT_EQ(RuleBrush(d, PALETTE_AMBER), d.amberBrush.get());
    EXPECT_EQ(RuleBrush(d, PALETTE_RED), d.redBrush.get());
    EXPECT_EQ(RulePen(d, PALETTE_GREEN), d.greenPen1.get());
    EXPECT_EQ(RulePen(d, PALETTE_AMBER), d.yellowPen1.get());
    EXPECT_EQ(RulePen(d, PALETTE_RED), d.redPen1.get());
}

struct Point {
    float x;
    float y;
};

// Whether `wanted` appear among the recorded path points in this order (others may lie between).
::testing::AssertionResult HasPointsInOrder(const std::vector<float>& args,
                                            const std::vector<Point>& wanted) {
    std::size_t next = 0;
    for (std::size_t i = 0; i + 1 < args.size() && next < wanted.size(); i += 2) {
        const Point& p = wanted[next];
        if (std::abs(args[i] - p.x) < 0.01f && std::abs(args[i + 1] - p.y) < 0.01f) ++next;
    }
    if (next == wanted.size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "point " << next << " (" << wanted[next].x << ", "
                                         << wanted[next].y << ") not found in order";
}

// The edge line, then each quarter arc from its start to its end, clockwise from the corner that
// the line runs into; the path stays open and in scratchPath for the caller.
TEST(RoundedBoxPath, IsTheEdgeLineThenTheFourCornersClockwise) {
    struct Case {
        RoundedBox box;
        std::size_t pointCount;
        std::vector<Point> points;
    };
    // Box 50, 204 - 136, 310 with corners of 16 (radius 8).
    const Case cases[] = {
        {{50, 204, 136, 310, 16, RoundedEdge::Left, 302, 216},
         18,
         {{50, 302},
          {50, 216},  // edge line, upwards
          {50, 212},
          {58, 204},  // top left
          {128, 204},
          {136, 212},  // top right
          {136, 302},
          {128, 310},  // bottom right
          {58, 310},
          {50, 302}}},  // bottom left
        {{50, 204, 136, 310, 16, RoundedEdge::Right, 216, 302},
         17,  // the bottom right arc starts where the line ends: one point for both
         {{136, 216},
          {136, 302},  // edge line, downwards
          {128, 310},  // bottom right
          {58, 310},
          {50, 302},  // bottom left
          {50, 212},
          {58, 204},  // top left
          {128, 204},
          {136, 212}}},  // top right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.edge == RoundedEdge::Left ? "left edge" : "right edge");
        PageFixture<Pfd> fx;
        DisplayCanvas& d = fx.display;
        RoundedBoxPath(d, c.box);
        d.graphics->DrawPath(d.greenPen1.get(), d.scratchPath.get());
        const auto calls = fx.Take();
        ASSERT_EQ(calls.size(), 1u);
        // The line's two points and four arcs of one start point and three Bezier points each.
        EXPECT_EQ(calls[0].args.size(), 2 * c.pointCount);
        EXPECT_TRUE(HasPointsInOrder(calls[0].args, c.points));
        d.scratchPath->Reset();
    }
}

// A path left in scratchPath by an earlier step is dropped first.
TEST(RoundedBoxPath, StartsFromAnEmptyPath) {
    PageFixture<Pfd> fx;
    DisplayCanvas& d = fx.display;
    d.scratchPath->AddLine(0, 0, 1, 1);
    RoundedBoxPath(d, {15, 55, 76, 119, 16, RoundedEdge::Left, 113, 64});
    d.graphics->DrawPath(d.greenPen1.get(), d.scratchPath.get());
    const auto calls = fx.Take();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_GE(calls[0].args.size(), 4u);
    EXPECT_EQ(calls[0].args[0], 15);
    EXPECT_EQ(calls[0].args[1], 113);
    d.scratchPath->Reset();
}

}  // namespace
