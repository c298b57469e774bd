// The FCS sub-page: the schematic in the unit's coordinates, the same picture shifted on the
// multi-function displays, and the hydraulic readouts cut to their fields.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/rendering/status_sub_page.h"

namespace {

using testing_support::CallsAre;
using testing_support::DrawSubPage;
using testing_support::JoinedPointArgs;
using testing_support::kArgbGreen;
using testing_support::PathArgs;
using testing_support::PathArgsOf;
using testing_support::RecordedCalls;
using testing_support::RoundedBoxArgs;
using testing_support::Text;
using testing_support::Texts;
using zel::gdiplus::Expect;

using Transform = std::array<float, 6>;
// The six values follow GDI+'s matrix order (m11, m12, m21, m22, dx, dy), so this one leaves the
// unit's coordinates unchanged.
constexpr Transform kIdentity = {1, 0, 0, 1, 0, 0};
// A shift of -120 in x and +30 in y, the same as the TranslateTransform the displays record before
// the picture.
constexpr Transform kPfdShift = {1, 0, 0, 1, -120, 30};

float Rankine(float fahrenheit) {
    return fahrenheit + 459.67f;
}

// System 1 over its field (432000 psf), its oil at 122 F, reservoir full; system 2 ordinary.
void SetHydraulics() {
    // System 1's pressure is written as "%4.0f", so its six digits are cut to "4320". System 2's
    // 3000 fits its field and shows as "3000".
    simValueCache.hydraulic1PressurePsf.Set(432000);
    // 122 F gives (122 - 32) x 0.556 - 2.3 = 47.74, which reads "48". System 2's 150 F gives
    // 63.31, which reads "63".
    simValueCache.eng1OilTempRankine.Set(Rankine(122));
    // The reservoirs read 100 x 6.58 = 658 and 50 x 6.58 = 329.
    simValueCache.hydraulic1ReservoirPct.Set(100);
    simValueCache.hydraulic2PressurePsf.Set(3000);
    simValueCache.eng2OilTempRankine.Set(Rankine(150));
    simValueCache.hydraulic2ReservoirPct.Set(50);
}

Expect Label(const wchar_t* text, float x, float y, float w, float h) {
    // Puts the schematic's text expectations under their own name; the result is exactly Text's.
    return Text(text, x, y, w, h);
}
Expect Stroke(const char* op, std::initializer_list<float> args) {
    // Every stroke in the schematic is green with a 1-pixel pen, so only the operation and its
    // arguments vary.
    return Expect(op).Argb(kArgbGreen).PenWidth(1).Args(args);
}
// A path, by its first line.
Expect PathFrom(float x1, float y1, float x2, float y2) {
    // Box on a path compares its first line, so this identifies the path by that line; FcsPaths
    // checks the full geometry.
    return Expect("DrawPath").Argb(kArgbGreen).PenWidth(1).Box(x1, y1, x2, y2);
}

// The picture in the unit's coordinates, in drawing order.
std::vector<Expect> FcsPicture(const Transform& transform) {
    // The list is in drawing order and is compared call for call, so a reordered or extra call
    // fails the test. The key labels come first, then the centre unit, the two feeds, the two
    // supplies, the actuator, and the system boxes 1, 3 and 2.
    std::vector<Expect> calls = {
        Label(L"HYD1", 648, 172, 60, 18),
        Label(L"HYD2", 648, 234, 60, 18),
        Label(L"HYD3", 648, 290, 60, 18),
        Label(L"UTIL", 656, 327, 60, 18),
        Label(L"OPEN", 640, 347, 60, 18),
        Label(L"CLOSE", 635, 367, 70, 18),
        Label(L"FCS", 660, 390, 60, 18),
        Label(L"RATE", 648, 410, 65, 18),
        Label(L"ATT", 660, 430, 60, 18),
        Label(L"FCC", 340, 85, 60, 18),
        Label(L"HYD3", 335, 240, 60, 18),
        PathFrom(336, 331, 329, 276),
        Stroke("DrawRectangle", {350, 112, 20, 20}),
        Stroke("DrawRectangle", {350, 140, 20, 20}),
        Stroke("DrawRectangle", {350, 168, 20, 20}),
        Stroke("DrawEllipse", {348, 200, 22, 22}),
        // left feed, then right feed
        Stroke("DrawLine", {215, 148, 318, 160}),
        Stroke("DrawLine", {216, 204, 318, 216}),
        Stroke("DrawRectangle", {221, 157, 11, 33}),
        Stroke("DrawPath", {311, 215, 311, 202, 276, 198, 276, 210}),
        Stroke("DrawPath", {273, 210, 273, 197, 238, 193, 238, 206}),
        Stroke("DrawLine", {507, 148, 404, 160}),
        Stroke("DrawLine", {506, 204, 404, 216}),
        Stroke("DrawRectangle", {490, 157, 11, 33}),
        Stroke("DrawPath", {446, 210, 446, 198, 411, 202, 411, 215}),
        Stroke("DrawPath", {484, 206, 484, 193, 449, 197, 449, 210}),
        // supply 1, then supply 2
        Label(L"HYD1", 165, 240, 60, 18),
        PathFrom(216, 156, 216, 215),
        Stroke("DrawRectangle", {165, 148, 11, 33}),
        Stroke("DrawRectangle", {182, 148, 11, 33}),
        Stroke("DrawRectangle", {199, 148, 11, 33}),
        Stroke("DrawEllipse", {175, 200, 25, 25}),
        Stroke("DrawArc", {175, 115, 24, 50, 180, 180}),
        Stroke("DrawRectangle", {203, 130, 106, 8}),
        Stroke("DrawRectangle", {130, 130, 42, 8}),
        Label(L"HYD2", 510, 240, 60, 18),
        PathFrom(562, 156, 562, 215),
        Stroke("DrawRectangle", {511, 148, 11, 33}),
        Stroke("DrawRectangle", {528, 148, 11, 33}),
        Stroke("DrawRectangle", {545, 148, 11, 33}),
        Stroke("DrawEllipse", {521, 200, 25, 25}),
        Stroke("DrawArc", {521, 115, 24, 50, 180, 180}),
        Stroke("DrawRectangle", {412, 130, 106, 8}),
        Stroke("DrawRectangle", {548, 130, 42, 8}),
        // actuator
        Stroke("DrawLine", {300, 331, 422, 331}),
        Stroke("DrawLine", {300, 368, 422, 368}),
        Stroke("DrawLine", {287, 350, 301, 350}),
        Stroke("DrawLine", {422, 350, 436, 350}),
        Stroke("DrawRectangle", {287, 326, 14, 46}),
        Stroke("DrawRectangle", {422, 326, 14, 46}),
        Stroke("DrawPath", {320, 368, 320, 354, 403, 354, 403, 368}),
        // system boxes 1, 3, 2
        Label(L"HYD1", 170, 383, 60, 18),
        PathFrom(246, 417, 246, 438),
        Stroke("DrawLine", {142, 428, 246, 428}),
        Stroke("DrawLine", {205, 428, 205, 451}),
        Label(L"4320", 170, 408, 70, 16),
        Label(L"48", 150, 431, 70, 16),
        Label(L"\u00B0C", 175, 431, 32, 16),
        Label(L"658", 210, 431, 80, 16),
        Label(L"HYD3", 335, 383, 60, 18),
        PathFrom(410, 417, 410, 438),
        Stroke("DrawLine", {306, 428, 410, 428}),
        Stroke("DrawLine", {366, 428, 366, 451}),
        Label(L"HYD2", 500, 383, 60, 18),
        PathFrom(574, 417, 574, 438),
        Stroke("DrawLine", {470, 428, 574, 428}),
        Stroke("DrawLine", {530, 428, 530, 451}),
        Label(L"3000", 500, 408, 70, 16),
        Label(L"63", 480, 431, 70, 16),
        Label(L"\u00B0C", 505, 431, 32, 16),
        Label(L"329", 537, 431, 80, 16),
    };
    // Each expectation is mapped through the given matrix, so this one list serves both the
    // identity case and the shifted case.
    for (Expect& call : calls) call.Transform(transform);
    return calls;
}

// Every path of the picture, in drawing order, built here from its lines and arcs.
std::vector<std::vector<float>> FcsPaths() {
    // This has one entry per DrawPath call in FcsPicture, in the same order, 11 in all. The first
    // path is built from its lines and arcs, the open paths from joined points, and the frames
    // through RoundedBoxArgs.
    return {
        PathArgsOf([](Gdiplus::GraphicsPath& p) {
            p.AddLine(336, 331, 329, 276);
            p.AddArc(318, 262, 14, 14, 90, 90);
            p.AddLine(318, 268, 318, 145);
            p.AddArc(318, 137, 14, 14, 180, 90);
            p.AddLine(329, 137, 329, 98);
            p.AddArc(329, 61, 64, 76, 180, 180);
            p.AddLine(393, 98, 393, 137);
            p.AddArc(390, 137, 14, 14, 270, 90);
            p.AddLine(404, 145, 404, 268);
            p.AddArc(390, 262, 14, 14, 0, 90);
            p.AddLine(393, 276, 386, 331);
        }),
        JoinedPointArgs({{311, 215}, {311, 202}, {276, 198}, {276, 210}}),
        JoinedPointArgs({{273, 210}, {273, 197}, {238, 193}, {238, 206}}),
        JoinedPointArgs({{446, 210}, {446, 198}, {411, 202}, {411, 215}}),
        JoinedPointArgs({{484, 206}, {484, 193}, {449, 197}, {449, 210}}),
        RoundedBoxArgs(160, 140, 216, 231, 32, 156, 215),
        RoundedBoxArgs(506, 140, 562, 231, 32, 156, 215),
        JoinedPointArgs({{320, 368}, {320, 354}, {403, 354}, {403, 368}}),
        RoundedBoxArgs(142, 404, 246, 451, 26, 417, 438),
        RoundedBoxArgs(306, 404, 410, 451, 26, 417, 438),
        RoundedBoxArgs(470, 404, 574, 451, 26, 417, 438),
    };
}

TEST(FcsStatus, TheUnitDrawsTheSchematicInItsOwnCoordinates) {
    // On the unit the recorded calls must equal the picture exactly, with no transform calls
    // around it.
    const RecordedCalls calls = DrawSubPage(StatusLayout::Cdu, DrawFcsStatus, SetHydraulics);
    EXPECT_TRUE(CallsAre(calls, FcsPicture(kIdentity)));
    // CallsAre identifies each path only by its first line, so its full geometry is compared here.
    EXPECT_EQ(PathArgs(calls), FcsPaths());
}

// The same calls, under a shift of 120 to the left and 30 down; the key labels fall beyond the
// display's right edge.
TEST(FcsStatus, TheDisplaysDrawTheSameSchematicShifted) {
    const RecordedCalls calls = DrawSubPage(StatusLayout::Pfd, DrawFcsStatus, SetHydraulics);
    // The shifted picture must be bracketed by the translation before it and ResetTransform after
    // it, so the shift ends where the picture does.
    std::vector<Expect> shifted = {Expect("TranslateTransform").Args({-120, 30})};
    for (const Expect& call : FcsPicture(kPfdShift)) shifted.push_back(call);
    shifted.push_back(Expect("ResetTransform"));
    EXPECT_TRUE(CallsAre(calls, shifted));
}

// Pressure "%4.0f" in five places, temperature (F - 32) x 0.556 - 2.3 as "%2.0f" in three,
// reservoir x 6.58 as "%3.0f" in four.
TEST(FcsStatus, ReadoutsAreCutToTheirFields) {
    struct Case {
        float pressure;
        float fahrenheit;
        float reservoir;
        std::vector<std::wstring> shown;
    };
    // The cases exercise the field cuts: 9999 fits, and 0 is padded to "   0". At 216 F the
    // temperature computes to 100.004, cut to "10", and at 18.2 F to -9.97, shown as "-10" and cut
    // to "-1". A reservoir of 152 gives 1000.16, cut to "100".
    const Case cases[] = {
        {432000, 122, 100, {L"4320", L"48", L"\u00B0C", L"658"}},
        {9999, 216, 0, {L"9999", L"10", L"\u00B0C", L"  0"}},
        {0, 18.2f, 152, {L"   0", L"-1", L"\u00B0C", L"100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fahrenheit);
        const RecordedCalls calls = DrawSubPage(StatusLayout::Cdu, DrawFcsStatus, [&] {
            SetHydraulics();
            simValueCache.hydraulic1PressurePsf.Set(c.pressure);
            simValueCache.eng1OilTempRankine.Set(Rankine(c.fahrenheit));
            simValueCache.hydraulic1ReservoirPct.Set(c.reservoir);
        });
        const std::vector<std::wstring> texts = Texts(calls);
        // The slice below reads texts 14 to 17, so there must be at least 18 texts.
        ASSERT_GE(texts.size(), 18u);
        // Fourteen labels come before system 1's readouts: the nine key labels, two in the centre
        // unit, the two supplies' labels and the box's own "HYD1". The next four texts are its
        // pressure, temperature, unit and reservoir.
        EXPECT_EQ(std::vector<std::wstring>(texts.begin() + 14, texts.begin() + 18), c.shown);
    }
}

// Oil at 586.67 R (127 F): (127 - 32) x 0.556 - 2.3 = 50.52 reads "51" in both systems' boxes
// (the exact 5/9 would give 50.48, "50").
TEST(FcsStatus, TheTemperatureTakesItsMultiplierAsWritten) {
    const RecordedCalls calls = DrawSubPage(StatusLayout::Cdu, DrawFcsStatus, [] {
        SetHydraulics();
        // The same temperature goes into both engine fields, so both system boxes must read "51".
        simValueCache.eng1OilTempRankine.Set(586.67f);
        simValueCache.eng2OilTempRankine.Set(586.67f);
    });
    // The positions are the temperature fields of system 1's and system 2's boxes, and Describe
    // prints every recorded call if either check fails.
    EXPECT_TRUE(Contains(calls, Text(L"51", 150, 431, 70, 16))) << zel::gdiplus::Describe(calls);
    EXPECT_TRUE(Contains(calls, Text(L"51", 480, 431, 70, 16))) << zel::gdiplus::Describe(calls);
}

// The four hydraulic fields plus the two oil temperatures the FCS page reads, which are exactly
// the fields SetHydraulics sets.
std::vector<testing_support::CacheFieldRef> HydraulicFields() {
    return testing_support::CacheFieldsNamed({
        "hydraulic1PressurePsf",
        "hydraulic2PressurePsf",
        "hydraulic1ReservoirPct",
        "hydraulic2ReservoirPct",
        "eng1OilTempRankine",
        "eng2OilTempRankine",
    });
}

TEST(FcsStatus, BadValuesLeaveNoTrace) {
    // The shared bad-value check is run for the FCS page with SetHydraulics as its baseline and
    // the fields listed above.
    testing_support::ExpectSubPageBadValuesLeaveNoTrace(STATUS_PAGE_FCS, SetHydraulics,
                                                        HydraulicFields());
}

}  // namespace
