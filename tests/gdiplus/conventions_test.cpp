// GDI+ conventions, checked on the pixels they produce: pixel centres on integer coordinates, ray
// angles for arcs, transforms in prepend order, aliased clip regions, and text placement.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/gdiplus/drawing_kit.h"

namespace zel::gdiplus::testing {
namespace {

using namespace Gdiplus;
using enum Coverage;

// A drawing and the coverage that each listed area must have afterwards.
struct Case {
    const char* name;
    std::function<void(DrawingKit&)> draw;
    std::vector<Area> areas;
};

// The polygon's top corners (129, 220) and (383, 220) match the arc's ends. On the circle centred
// at (256, 300) with radius 150, the angle 212 gives (128.8, 220.5) and 328 gives (383.2, 220.5),
// so the arc closes a dome over the polygon.
void ClipToDome(DrawingKit& kit) {
    const Point polygon[] = {{106, 410}, {106, 260}, {129, 220},
                             {383, 220}, {406, 260}, {406, 410}};
    // FillModeAlternate applies to the two figures, the closed polygon and the arc added after it.
    GraphicsPath path(FillModeAlternate);
    path.AddPolygon(polygon, 6);
    path.AddArc(106, 150, 300, 300, 212, 116);
    Region region(&path);
    kit.graphics().SetClip(&region, CombineModeReplace);
    // A fill of the whole canvas shows exactly the clip region.
    kit.graphics().FillRectangle(&kit.white, 0, 0, 512, 512);
}

// Each vertex is 144 degrees on from the previous one, so the edges cross and enclose a central
// pentagon twice. Under the alternate fill, that pentagon stays empty.
void FillPentagram(DrawingKit& kit) {
    PointF star[5];
    for (int k = 0; k < 5; ++k) {
        // Starting at -90 puts the first vertex straight above the centre, at (300, 220).
        const double angle = (-90.0 + 144.0 * k) * 3.14159265358979 / 180.0;
        star[k] = PointF(static_cast<REAL>(300 + 80 * std::cos(angle)),
                         static_cast<REAL>(300 + 80 * std::sin(angle)));
    }
    // FillPolygon uses the alternate fill mode here, so the central pentagon is left unfilled.
    kit.graphics().FillPolygon(&kit.white, star, 5);
}

// Integer edges fall on pixel centres. For example, the rectangle from 10 to 20 covers pixels 10
// and 20 by half and pixels 11 to 19 fully.
const Case kCases[] = {
    {"RectangleEdgesOnIntegersAreHalfCovered",
     [](DrawingKit& kit) { kit.graphics().FillRectangle(&kit.white, 10, 10, 10, 10); },
     {{10, 11, 1, 9, Half},
      {20, 11, 1, 9, Half},
      {11, 10, 9, 1, Half},
      {11, 20, 9, 1, Half},
      {11, 11, 9, 9, Full},
      {9, 8, 1, 14, Empty},
      {21, 8, 1, 14, Empty}}},
    {"RectangleOutlineSpansXToXPlusWidth",
     [](DrawingKit& kit) { kit.graphics().DrawRectangle(&kit.whitePen1, 10, 10, 20, 10); },
     {{10, 10, 1, 11, Full},
      {30, 10, 1, 11, Full},
      {10, 10, 21, 1, Full},
      {10, 20, 21, 1, Full},
      {11, 11, 19, 9, Empty},
      {9, 8, 1, 14, Empty},
      {31, 8, 1, 14, Empty}}},
    {"ArcEndsOnTheRaysOfItsAngles",
     [](DrawingKit& kit) { kit.graphics().DrawArc(&kit.greenPen3, 106, 150, 300, 300, 212, 116); },
     {{127, 219, 3, 3, Some},
      {382, 219, 3, 3, Some},
      {255, 149, 3, 3, Some},
      {117, 234, 5, 5, Empty},
      {390, 234, 5, 5, Empty},
      {240, 440, 32, 15, Empty}}},
    {"ArcOnAWideBoxMeasuresTheRayAngle",
     [](DrawingKit& kit) { kit.graphics().DrawArc(&kit.greenPen3, 100, 300, 200, 100, 0, 45); },
     {{243, 393, 3, 3, Some}, {250, 391, 3, 3, Some}, {231, 396, 3, 3, Empty}}},
    {"RotationOfNinetyDegreesAboutAPoint",
     [](DrawingKit& kit) {
         // Transforms are prepended, so the rectangle is rotated first, giving x from -4 to 0 and
         // y from 0 to 20. It is then shifted to x from 96 to 100 and y from 100 to 120, which
         // half-covers columns 96 and 100.
         kit.graphics().TranslateTransform(100, 100);
         kit.graphics().RotateTransform(90);
         kit.graphics().FillRectangle(&kit.white, 0, 0, 20, 4);
         // The reset keeps the transform from leaking into the area checks.
         kit.graphics().ResetTransform();
     },
     {{97, 101, 3, 19, Full},
      {96, 101, 1, 19, Half},
      {100, 101, 1, 19, Half},
      {102, 96, 30, 4, Empty},
      {96, 122, 5, 5, Empty}}},
    {"ClipOfAPolygonAndAnArcTakesWholePixels",
     ClipToDome,
     {{250, 155, 12, 20, Full},
      {250, 140, 12, 8, Empty},
      {200, 300, 100, 100, Full},
      {100, 412, 300, 10, Empty},
      {60, 200, 44, 200, Empty},
      {100, 140, 312, 280, Aliased}}},
    {"PieFillsClockwiseFromItsStartRay",
     [](DrawingKit& kit) { kit.graphics().FillPie(&kit.white, 100, 100, 100, 100, 0, 90); },
     {{155, 155, 20, 20, Full}, {120, 160, 20, 20, Empty}, {160, 120, 20, 20, Empty}}},
    {"EllipseFillsItsBox",
     [](DrawingKit& kit) { kit.graphics().FillEllipse(&kit.white, 300, 100, 100, 50); },
     {{340, 115, 20, 20, Full}, {300, 100, 6, 6, Empty}, {394, 144, 6, 6, Empty}}},
    {"PolygonFillAlternatesInsideOverlaps",
     FillPentagram,
     {{295, 295, 10, 10, Empty}, {299, 232, 2, 6, Full}}},
    {"RightAlignedTextEndsOneSixthEmBeforeTheEdge",
     [](DrawingKit& kit) {
         // Far alignment ends the text short of the box edge at 180, so columns from 178 on stay
         // empty.
         kit.graphics().DrawString(L"88", -1, &kit.arial18, RectF(100, 10, 80, 20), &kit.farFormat,
                                   &kit.white);
     },
     {{150, 10, 28, 20, Some}, {178, 0, 40, 40, Empty}, {100, 10, 45, 20, Empty}}},
    {"TextIsClippedToItsBox",
     [](DrawingKit& kit) {
         // Both the overlong first line and the second line fall outside the 60 by 20 box, and
         // nothing may show to its right, left or below.
         kit.graphics().DrawString(L"WWWWWWWW\nWWWW", -1, &kit.arial18, RectF(100, 50, 60, 20),
                                   &kit.nearFormat, &kit.white);
     },
     {{100, 50, 60, 20, Some},
      {160, 40, 60, 60, Empty},
      {100, 70, 60, 40, Empty},
      {60, 40, 40, 60, Empty}}},
    {"TextStartsAtTheTopEdgeAfterTheLeftPadding",
     [](DrawingKit& kit) {
         // The top two rows and the first three columns of the box stay empty before the glyph.
         kit.graphics().DrawString(L"H", -1, &kit.arial18, RectF(100, 100, 50, 30), &kit.nearFormat,
                                   &kit.white);
     },
     {{100, 100, 50, 2, Empty}, {100, 100, 3, 30, Empty}, {103, 102, 10, 6, Some}}},
    {"TextWrapsAtTheBoxWidth",
     [](DrawingKit& kit) {
         // The box is too narrow for "ABC DEF", so the text breaks at the space and "DEF" falls on
         // a second line from y 172.
         kit.graphics().DrawString(L"ABC DEF", -1, &kit.arial18, RectF(100, 150, 60, 60),
                                   &kit.nearFormat, &kit.white);
     },
     {{100, 150, 60, 20, Some}, {100, 172, 60, 18, Some}}},
    // Twelve E's break into three lines of four. GDI+ adds no hyphen where it breaks a word, and
    // advances lines by Arial's line spacing (2355/2048 em, 18.4 px): the third line's capitals
    // (11 px tall on a baseline 14.5 px below the top) stand at 140.8 to 151.8.
    {"WrappedLinesAdvanceByTheLineSpacingWithoutAHyphen",
     [](DrawingKit& kit) {
         // Fifty-five pixels hold four E's at this size, so twelve make the three lines described
         // above.
         kit.graphics().DrawString(L"EEEEEEEEEEEE", -1, &kit.arial16, RectF(10, 100, 55, 80),
                                   &kit.nearFormat, &kit.white);
     },
     {{10, 104, 55, 11, Some},
      {10, 122, 55, 11, Some},
      {10, 141, 55, 11, Some},
      {10, 139, 55, 1, Empty},
      {10, 152, 55, 1, Empty},
      {57, 100, 8, 52, Empty}}},
};

// Prints the case by name when gtest reports a failure.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class Convention : public ::testing::TestWithParam<Case> {};

TEST_P(Convention, DrawsTheExpectedPixels) {
    // A fresh 512 by 512 canvas for each case, so earlier cases leave no pixels or transform
    // behind.
    DrawingKit kit(512, 512);
    GetParam().draw(kit);
    // CheckArea returns an empty string when the area matches and a description otherwise. The
    // area's rectangle is added to the message to tell failures apart.
    for (const Area& area : GetParam().areas) {
        EXPECT_EQ(CheckArea(kit.dc(), area), "") << "area (" << area.x << ", " << area.y << ", "
                                                 << area.width << ", " << area.height << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Gdiplus, Convention, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same string and box for every font, so that the pixel counts are comparable.
void DrawWith(DrawingKit& kit, const Font& font) {
    kit.graphics().DrawString(L"QX 40", -1, &font, RectF(10, 10, 200, 40), &kit.nearFormat,
                              &kit.white);
}

TEST(FontFallback, MissingFamilyDrawsAsTheGenericSansSerifAtTheSameSize) {
    // Three separate canvases of the same size, one per font, compared pixel by pixel.
    DrawingKit quartz(220, 60), sans(220, 60), arial(220, 60);
    DrawWith(quartz, quartz.quartz26);
    DrawWith(sans, sans.sans26);
    DrawWith(arial, arial.arial26);
    // The missing family still draws text, so the two comparisons below are not between two blank
    // canvases.
    EXPECT_EQ(CheckArea(quartz.dc(), {10, 10, 200, 40, Some}), "");
    EXPECT_EQ(DifferingPixels(quartz.dc(), sans.dc()), 0);
    // Arial's pixels differ from the generic sans-serif's, so the fallback is not Arial.
    EXPECT_GT(DifferingPixels(arial.dc(), sans.dc()), 0);
}

}  // namespace
}  // namespace zel::gdiplus::testing
