// The comparison passes what the system's GDI+ draws differently (no antialiasing, text a pixel
// higher, arcs as segments) and catches one wrong digit of a readout. (Digits whose glyphs differ
// by one short stroke only, 5 and 6 at this size, stay under the tolerance.)
#include "tests/windows/picture_diff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/gdiplus/control_image.h"
#include "tests/gdiplus/drawing_kit.h"

namespace {

using zel::gdiplus::Image;
using zel::gdiplus::testing::DrawingKit;

// One frame's drawing options. The defaults draw the reference, and each field changes one way the
// system draws differently.
struct Drawing {
    std::wstring readout = L"8500";
    float textTop = 20;
    bool antialiased = true;
    int arcSegments = 0;  // 0: a true arc
};

// Draws a 160 × 120 picture over black: the readout at x 20 in white, then a 3-pixel green half
// ellipse.
Image Draw(const Drawing& drawing) {
    DrawingKit kit(160, 120);
    Gdiplus::Graphics& g = kit.graphics();
    g.Clear(Gdiplus::Color(255, 0, 0, 0));
    if (!drawing.antialiased) {
        g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
        // Both lines are needed: edges and text alike lose their antialiasing, as they do under
        // Wine.
        g.SetTextRenderingHint(Gdiplus::TextRenderingHintSingleBitPerPixelGridFit);
    }
    g.DrawString(drawing.readout.c_str(), -1, &kit.arial18, Gdiplus::PointF(20, drawing.textTop),
                 &kit.nearFormat, &kit.white);
    if (drawing.arcSegments == 0) {
        g.DrawArc(&kit.greenPen3, 60.0f, 40.0f, 90.0f, 70.0f, 180.0f, 180.0f);
    } else {
        for (int i = 0; i < drawing.arcSegments; ++i) {
            auto at = [&](int k) {
                // Angles run from π to 2π over the same box as DrawArc. k 0 gives (60, 75), half
                // the segments give the top (105, 40), and k equal to arcSegments gives (150, 75).
                const double angle = M_PI * (1.0 + static_cast<double>(k) / drawing.arcSegments);
                return Gdiplus::PointF(static_cast<float>(105 + 45 * std::cos(angle)),
                                       static_cast<float>(75 + 35 * std::sin(angle)));
            };
            g.DrawLine(&kit.greenPen3, at(i), at(i + 1));
        }
    }
    return zel::gdiplus::CopyImage(kit.dc());
}

struct Case {
    const char* name;
    Drawing other;
    bool passes;
};

// The first five entries must pass under kGroupLimit. The last three change one digit and must
// fail, even when combined with all three of the system's ways.
const Case kCases[] = {
    {"same frame", {}, true},
    {"no antialiasing", {.antialiased = false}, true},
    {"text one pixel higher", {.textTop = 19}, true},
    {"arc as twelve segments", {.arcSegments = 12}, true},
    {"all three at once", {.textTop = 19, .antialiased = false, .arcSegments = 12}, true},
    {"last digit wrong", {.readout = L"8501"}, false},
    {"first digit wrong", {.readout = L"1500"}, false},
    {"last digit wrong, drawn as the system does",
     {.readout = L"8501", .textTop = 19, .antialiased = false, .arcSegments = 12},
     false},
};

TEST(PictureCompareTest, PassesTheSystemsWaysAndCatchesAWrongDigit) {
    const Image reference = Draw({});
    for (const Case& c : kCases) {
        // The variant goes first, because the tolerance lets the first picture's text stand
        // higher. That is why the text-higher case uses 19 against the reference's 20.
        const auto difference = windows_run::Compare(Draw(c.other), reference);
        EXPECT_EQ(difference.largestGroup <= windows_run::kGroupLimit, c.passes)
            << c.name << ": largest group " << difference.largestGroup;
    }
}

TEST(PictureCompareTest, PicturesOfOtherSizesDiffer) {
    // Both pictures are opaque black, so only their size can set them apart.
    Image small{2, 2, std::vector<std::uint32_t>(4, 0xFF000000u)};
    Image large{3, 2, std::vector<std::uint32_t>(6, 0xFF000000u)};
    EXPECT_FALSE(windows_run::Compare(small, large).sameSize);
    EXPECT_TRUE(windows_run::Compare(small, small).sameSize);
}

}  // namespace
