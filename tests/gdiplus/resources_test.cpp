// Surfaces, resources, Clear and FillRectangle of the GDI+ stand-in.
#include <gtest/gtest.h>

#include "platform/gdiplus/control_gdiplus.h"
#include "platform/gdiplus/control_record.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

using namespace Gdiplus;
namespace host = zel::gdiplus;

// Tests the GDI+ layer directly: a surface's size and starting pixels, Clear and FillRectangle
// results, the settings kept by brushes, fonts, formats and paths, and the status each failing
// call reports. The Surface fixture opens a fresh 40 x 30 device context for each test and deletes
// it in TearDown, and sets up fonts once per suite. Pixels are read back as 32-bit ARGB values.
class Surface : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { host::InitFonts(); }
    void TearDown() override { host::DeleteDeviceContext(dc_); }

    HDC dc_ = host::CreateDeviceContext(40, 30);
};

TEST_F(Surface, StartsTransparentWithItsSize) {
    EXPECT_EQ(host::Width(dc_), 40);
    EXPECT_EQ(host::Height(dc_), 30);
    EXPECT_EQ(host::Pixel(dc_, 0, 0), 0u);
    EXPECT_EQ(host::Pixel(dc_, 39, 29), 0u);
    // A zero width gives no device context.
    EXPECT_EQ(host::CreateDeviceContext(0, 10), nullptr);
}

TEST_F(Surface, ClearReplacesPixelsAndFillComposites) {
    Graphics graphics(dc_);
    ASSERT_EQ(graphics.GetLastStatus(), Ok);
    EXPECT_EQ(graphics.Clear(Color(255, 10, 20, 30)), Ok);
    // Clear replaces pixels rather than blending them: half-transparent red overwrites the opaque
    // colour and leaves 0x80FF0000.
    EXPECT_EQ(graphics.Clear(Color(128, 255, 0, 0)), Ok);
    EXPECT_EQ(host::Pixel(dc_, 5, 5), 0x80FF0000u);

    SolidBrush brush(Color(255, 0, 0, 255));
    EXPECT_EQ(graphics.FillRectangle(&brush, 10, 10, 5, 5), Ok);
    EXPECT_EQ(host::Pixel(dc_, 10, 10), 0xFF0000FFu);
    EXPECT_EQ(host::Pixel(dc_, 14, 14), 0xFF0000FFu);
    // A 5 x 5 fill at (10, 10) covers up to (14, 14), so (15, 15) keeps the cleared colour.
    EXPECT_EQ(host::Pixel(dc_, 15, 15), 0x80FF0000u);
}

TEST_F(Surface, BrushColourChangesAndNullBrushFails) {
    Graphics graphics(dc_);
    SolidBrush brush(Color(255, 64, 255, 64));
    EXPECT_EQ(brush.SetColor(Color(196, 64, 255, 64)), Ok);
    Color colour;
    EXPECT_EQ(brush.GetColor(&colour), Ok);
    EXPECT_EQ(colour.GetValue(), Color::MakeARGB(196, 64, 255, 64));
    EXPECT_EQ(brush.GetColor(nullptr), InvalidParameter);
    // GetLastStatus reports the last failure once and then goes back to Ok.
    EXPECT_EQ(brush.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(brush.GetLastStatus(), Ok);
    EXPECT_EQ(graphics.FillRectangle(nullptr, RectF(0, 0, 5, 5)), InvalidParameter);
    // The failed fill leaves the pixel as it was.
    EXPECT_EQ(host::Pixel(dc_, 1, 1), 0u);
}

TEST_F(Surface, QualitySettersKeepTheirModes) {
    Graphics graphics(dc_);
    EXPECT_EQ(graphics.SetTextRenderingHint(TextRenderingHintAntiAlias), Ok);
    EXPECT_EQ(graphics.SetCompositingMode(CompositingModeSourceOver), Ok);
    EXPECT_EQ(graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic), Ok);
    EXPECT_EQ(graphics.SetSmoothingMode(SmoothingModeAntiAlias), Ok);
    EXPECT_EQ(graphics.GetTextRenderingHint(), TextRenderingHintAntiAlias);
    EXPECT_EQ(graphics.GetInterpolationMode(), InterpolationModeHighQualityBicubic);
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingModeAntiAlias);
    EXPECT_EQ(graphics.SetSmoothingMode(SmoothingModeInvalid), InvalidParameter);
}

TEST(Fonts, ArialIsLiberationSansAndMissingFamiliesFallBack) {
    host::InitFonts();
    FontFamily arial(L"Arial");
    EXPECT_TRUE(arial.IsAvailable());
    FontFamily quartz(L"Quartz");
    EXPECT_FALSE(quartz.IsAvailable());
    // The family itself reports not found, yet a Font made with that name falls back to another
    // family and succeeds.
    EXPECT_EQ(quartz.GetLastStatus(), FontFamilyNotFound);
    ASSERT_NE(FontFamily::GenericSansSerif(), nullptr);
    EXPECT_TRUE(FontFamily::GenericSansSerif()->IsAvailable());

    Font fallback(L"Quartz", 26, FontStyleRegular, UnitPixel);
    EXPECT_EQ(fallback.GetLastStatus(), Ok);
    EXPECT_TRUE(fallback.IsAvailable());
    EXPECT_EQ(fallback.GetSize(), 26.0f);
    Font bold(&arial, 18, FontStyleBold, UnitPixel);
    EXPECT_EQ(bold.GetStyle(), FontStyleBold);
    EXPECT_EQ(bold.GetUnit(), UnitPixel);
    Font invalid(&arial, 0, FontStyleRegular, UnitPixel);
    EXPECT_EQ(invalid.GetLastStatus(), InvalidParameter);
}

TEST(Formats, AlignmentAndPathsKeepTheirSettings) {
    StringFormat format(0, 0);
    EXPECT_EQ(format.GetAlignment(), StringAlignmentNear);
    EXPECT_EQ(format.SetAlignment(StringAlignmentFar), Ok);
    EXPECT_EQ(format.GetAlignment(), StringAlignmentFar);
    // 7 is outside the StringAlignment values, so the setter rejects it.
    EXPECT_EQ(format.SetAlignment(static_cast<StringAlignment>(7)), InvalidParameter);

    GraphicsPath path(FillModeAlternate);
    EXPECT_EQ(path.GetFillMode(), FillModeAlternate);
    EXPECT_EQ(path.Reset(), Ok);
    EXPECT_EQ(path.GetPointCount(), 0);
}

TEST_F(Surface, FailedCallsReportTheirStatusAndDrawNothing) {
    Graphics graphics(dc_);
    Pen pen(Color(255, 255, 255, 255), 1);
    EXPECT_EQ(graphics.DrawArc(&pen, 0, 0, 0, 10, 0, 90), InvalidParameter);
    EXPECT_EQ(graphics.DrawLine(nullptr, 0, 0, 10, 10), InvalidParameter);
    EXPECT_EQ(graphics.DrawString(L"X", 1, nullptr, RectF(0, 0, 20, 20), nullptr, nullptr),
              InvalidParameter);
    // Rectangle clips with the union mode are rejected as not implemented.
    EXPECT_EQ(graphics.SetClip(Rect(0, 0, 5, 5), CombineModeUnion), NotImplemented);
    EXPECT_EQ(graphics.GetLastStatus(), NotImplemented);
    EXPECT_EQ(graphics.GetLastStatus(), Ok);
    // The check samples a diagonal: y = x * 29 / 39 runs from (0, 0) to (39, 29), and none of the
    // failed calls may have drawn.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(host::Pixel(dc_, x, x * 29 / 39), 0u);

    // A Graphics bound to no device context fails on creation and on every call.
    Graphics unbound(nullptr);
    EXPECT_EQ(unbound.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(unbound.Clear(Color(255, 0, 0, 0)), InvalidParameter);
}

}  // namespace
