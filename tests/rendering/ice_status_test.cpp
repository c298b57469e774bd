// The ICE sub-page: the aircraft, blades, label column and readouts in both layouts, every
// heated part in the colour of its heater, the mode labels and the outside air temperature.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/rendering/status_sub_page.h"

namespace {

using Gdiplus::GraphicsPath;
using testing_support::CallsAre;
using testing_support::DrawSubPage;
using testing_support::JoinedPointArgs;
using testing_support::kArgbGreen;
using testing_support::kArgbRed;
using testing_support::kArgbWhite;
using testing_support::LayoutName;
using testing_support::PathArgs;
using testing_support::PathArgsOf;
using testing_support::RecordedCalls;
using testing_support::Text;
using testing_support::Texts;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;

using Transform = std::array<float, 6>;
// Each expected call carries the transform in effect when the call is made, so a
// TranslateTransform is expected under this identity and the ResetTransform that follows it still
// carries the shift it undoes.
constexpr Transform kIdentity = {1, 0, 0, 1, 0, 0};
// Fed to the heater switches to check that a value that is not a number counts as on.
const float kNan = std::numeric_limits<float>::quiet_NaN();

// The cache holds the outside air temperature in degrees Rankine, so the tests state it in
// Fahrenheit and convert: 59 F becomes 518.67 R.
float Rankine(float fahrenheit) {
    return fahrenheit + 459.67f;
}

// A mixed state: engine 1 and proprotor 1 heated, engine 2 and proprotor 2 not, wing and
// windshield on, pitot off, automatic mode, sea-level standard air (59 F).
void SetHeaters() {
    // The picture expects the second mode entry, "AUTO OFF ON", in white with this value, and the
    // mode test whitens entry i only for mode i, so this mode is 1.
    simValueCache.antiIceAuto.Set(ANTI_ICE_AUTO);
    simValueCache.eng1AntiIce.Set(1);
    simValueCache.eng2AntiIce.Set(0);
    simValueCache.prop1DeiceSwitch.Set(1);
    simValueCache.prop2DeiceSwitch.Set(0);
    simValueCache.structuralDeiceSwitch.Set(1);
    simValueCache.pitotHeat.Set(0);
    simValueCache.panelAntiIceSwitch.Set(1);
    // 59 F gives (59 - 32) x 0.5556 = 15.0012, which the page shows as "15".
    simValueCache.standardAtmTempRankine.Set(Rankine(59));
}

// Tests that vary one field pass a set-up that calls SetHeaters first and then overrides just that
// field, so every other heater stays in the mixed state.
RecordedCalls DrawIce(StatusLayout layout, const std::function<void()>& setUp = SetHeaters) {
    return DrawSubPage(layout, DrawIceStatus, setUp);
}

// shiftX and shiftY are the translation the PFD wraps around the aircraft drawing (zero for the
// CDU). hubs are the two rotor centres, each given as x, y. column holds the x, y, width and
// height of the eleven label texts, in drawing order.
struct IceLayoutCase {
    StatusLayout layout;
    float shiftX, shiftY;
    float hubs[2][2];
    float column[11][4];
};

// The PFD hubs are the CDU hubs moved by the PFD shift (175 - 100 = 75, 201 + 30 = 231), because
// the blades are drawn after a ResetTransform under their own translation.
const IceLayoutCase kLayouts[] = {
    {StatusLayout::Pfd,
     -100,
     30,
     {{75, 231}, {365, 231}},
     {{510, 140, 110, 16},
      {495, 156, 130, 16},
      {540, 172, 80, 16},
      {560, 205, 60, 16},
      {533, 221, 90, 16},
      {560, 261, 60, 16},
      {533, 277, 90, 16},
      {558, 316, 100, 16},
      {534, 332, 150, 16},
      {545, 368, 100, 16},
      {534, 384, 150, 16}}},
    {StatusLayout::Cdu,
     0,
     0,
     {{175, 201}, {465, 201}},
     {{602, 160, 110, 16},
      {582, 176, 130, 16},
      {626, 192, 80, 16},
      {650, 225, 60, 16},
      {618, 241, 90, 16},
      {649, 282, 60, 16},
      {617, 298, 90, 16},
      {643, 339, 100, 16},
      {619, 355, 150, 16},
      {630, 404, 100, 16},
      {619, 420, 150, 16}}},
};

// Checks the operation, colour and box only, so fills with the same box and colour but a different
// transform also match.
Expect Fill(const char* op, std::uint32_t argb, std::initializer_list<float> box) {
    return Expect(op).Argb(argb).Args(box);
}
// Every outline on this page is expected in the 1 px green pen.
Expect Stroke(const char* op, std::initializer_list<float> args) {
    return Expect(op).Argb(kArgbGreen).PenWidth(1).Args(args);
}

// The whole picture of SetHeaters in drawing order; the paths by their kind and colour (their
// points are checked on their own).
std::vector<Expect> IcePicture(const IceLayoutCase& c) {
    // For the CDU no TranslateTransform or ResetTransform is expected at all, and shift stays the
    // identity because both offsets are zero.
    const bool shifted = c.layout == StatusLayout::Pfd;
    const Transform shift = {1, 0, 0, 1, c.shiftX, c.shiftY};
    std::vector<Expect> calls;
    // Each expected call is tagged with the transform it must be recorded under, so a part drawn
    // outside the PFD's translation fails even when its arguments match.
    const auto add = [&](Expect call, const Transform& transform) {
        calls.push_back(call.Transform(transform));
    };
    if (shifted) add(Expect("TranslateTransform").Args({c.shiftX, c.shiftY}), kIdentity);
    // The first nine of the seventeen paths in IcePaths, drawn as green outlines. Only the kind
    // and colour of a path are checked here; its points are compared by PathArgs.
    for (int i = 0; i < 9; ++i) add(Expect("DrawPath").Argb(kArgbGreen).PenWidth(1), shift);
    // The first two FillPath calls are the engine inlets: red for engine 1, which is heated, and
    // green for engine 2, which is not. The inlet test relies on this order.
    add(Expect("FillPath").Argb(kArgbRed), shift);
    add(Expect("FillPath").Argb(kArgbGreen), shift);
    add(Fill("FillEllipse", kArgbGreen, {160, 186, 30, 30}), shift);
    add(Fill("FillEllipse", kArgbGreen, {450, 186, 30, 30}), shift);
    add(Expect("FillPath").Argb(kArgbRed), shift);
    add(Expect("FillPath").Argb(kArgbRed), shift);
    // The shift is undone before the blades, which place themselves from the already shifted hubs.
    if (shifted) add(Expect("ResetTransform"), shift);
    // Each rotor is drawn three times, at 0, 120 and 240 degrees. Every pass starts fresh with
    // translate, rotate and reset, so the rotations never add up.
    for (int k = 0; k < 3; ++k) {
        // Degrees to radians, since acos(-1) is pi. For k = 1, a is about 2.094, with cos -0.5 and
        // sin 0.866.
        const float a = 120.0f * k * std::acos(-1.0f) / 180;
        const float cosA = std::cos(a);
        const float sinA = std::sin(a);
        const std::uint32_t heated[2] = {kArgbRed, kArgbGreen};
        // Rotor 1's root spans x 10..45 and its blade 33..127. Rotor 2 is the mirror image, at
        // -45..-10 and -127..-33, so the boxes alone tell the rotors apart.
        const float roots[2] = {10, -45};
        const float blades[2] = {33, -127};
        for (int rotor = 0; rotor < 2; ++rotor) {
            const float hx = c.hubs[rotor][0];
            const float hy = c.hubs[rotor][1];
            // The GDI+ matrix order is m11, m12, m21, m22, dx, dy: the rotation applied inside the
            // translation to the hub.
            const Transform turned = {cosA, sinA, -sinA, cosA, hx, hy};
            add(Expect("TranslateTransform").Args({hx, hy}), kIdentity);
            // The rotation is recorded while only the hub translation is in effect.
            add(Expect("RotateTransform").Args({120.0f * k}), {1, 0, 0, 1, hx, hy});
            // The blade root is green whatever the heater state; only the outer blade takes its
            // rotor's heater colour (red when heated).
            add(Fill("FillRectangle", kArgbGreen, {roots[rotor], -8, 35, 15}), turned);
            add(Fill("FillRectangle", heated[rotor], {blades[rotor], -8, 94, 26}), turned);
            add(Expect("ResetTransform"), turned);
        }
    }
    // The rest of the aircraft, the labels and the readouts are drawn under the shift again.
    if (shifted) add(Expect("TranslateTransform").Args({c.shiftX, c.shiftY}), kIdentity);
    add(Stroke("DrawEllipse", {160, 186, 30, 30}), shift);
    add(Stroke("DrawEllipse", {450, 186, 30, 30}), shift);
    add(Expect("FillPath").Argb(kArgbGreen), shift);
    for (const auto& head : {std::array<float, 2>{296, 61}, {307, 48}, {321, 48}, {332, 61}}) {
        add(Fill("FillEllipse", kArgbGreen, {head[0], head[1], 13, 13}), shift);
    }
    add(Fill("FillRectangle", kArgbRed, {278, 91, 9, 28}), shift);
    add(Fill("FillRectangle", kArgbRed, {352, 91, 9, 28}), shift);
    add(Expect("FillPath").Argb(kArgbRed), shift);
    add(Expect("FillPath").Argb(kArgbRed), shift);
    add(Expect("DrawPath").Argb(kArgbGreen).PenWidth(1), shift);
    add(Stroke("DrawLine", {252, 374, 389, 374}), shift);
    add(Stroke("DrawLine", {252, 419, 389, 419}), shift);
    add(Stroke("DrawLine", {237, 396, 252, 396}), shift);
    add(Stroke("DrawLine", {389, 396, 404, 396}), shift);
    add(Stroke("DrawRectangle", {237, 369, 15, 56}), shift);
    add(Stroke("DrawRectangle", {389, 369, 15, 56}), shift);
    // The texts must match exactly as the page draws them.
    const wchar_t* column[] = {L"ALL MODES", L"AUTO OFF ON", L"MANUAL",  L"PRTR",
                               L"OVERIDE",   L"WING",        L"OVERIDE", L"PITOT",
                               L"OVERIDE",   L"ENGINE",      L"OVERIDE"};
    // Under SetHeaters only "AUTO OFF ON" and "WING" are white. "PRTR" and "ENGINE" stay green
    // because only one of each pair is heated, and "PITOT" because pitot heat is off.
    const bool white[] = {false, true,  false, false, false, true,
                          false, false, false, false, false};
    for (int i = 0; i < 11; ++i) {
        const float* b = c.column[i];
        add(Text(column[i], b[0], b[1], b[2], b[3], 16, white[i] ? kArgbWhite : kArgbGreen), shift);
    }
    add(Text(L"OAT", 160, 365, 70, 18, 18), shift);
    // The outside air temperature readout: 15 for the 59 F of SetHeaters.
    add(Text(L"15", 175, 383, 60, 18, 18), shift);
    add(Text(L"BLADE", 420, 365, 80, 18, 18), shift);
    add(Text(L"HEAT", 425, 383, 70, 18, 18), shift);
    // Blade heat reads "OFF" because proprotor 2's switch is off; "ON" needs both.
    add(Text(L"OFF", 425, 401, 70, 18, 18), shift);
    if (shifted) add(Expect("ResetTransform"), shift);
    return calls;
}

// The outlines, inlets, leading edges, dome, windshield and symbol, built here from their lines
// and arcs.
std::vector<std::vector<float>> IcePaths() {
    // Builds a path from straight pieces only. PathArgsOf flattens a GraphicsPath into the same
    // argument list as a recorded path call, so the two compare directly.
    const auto lines = [](std::initializer_list<std::array<float, 4>> pieces) {
        return PathArgsOf([&](GraphicsPath& p) {
            for (const auto& l : pieces) p.AddLine(l[0], l[1], l[2], l[3]);
        });
    };
    // The order must match the order of the seventeen path calls in IcePicture: nine drawn
    // outlines, then the filled shapes, then the last drawn path.
    return {
        PathArgsOf([](GraphicsPath& p) {
            p.AddLine(197, 160, 287, 170);
            p.AddLine(287, 170, 287, 98);
            // GDI+ joins each new piece to the end of the open figure. The arc's ends at y 78 (40
            // + 76 / 2) are therefore linked to the side lines ending at y 98, and its box, x
            // 287..352, meets those lines exactly.
            p.AddArc(287, 40, 65, 76, 180, 180);
            p.AddLine(352, 98, 352, 170);
            p.AddLine(352, 170, 442, 160);
        }),
        PathArgsOf([](GraphicsPath& p) {
            p.AddLine(272, 168, 272, 159);
            // A quarter arc, from 180 to 270 degrees, running from the left of the box to its top.
            p.AddArc(272, 143, 30, 30, 180, 90);
        }),
        PathArgsOf([](GraphicsPath& p) {
            p.AddArc(338, 143, 30, 30, 270, 90);
            p.AddLine(368, 159, 368, 168);
        }),
        lines({{193, 223, 272, 234}, {287, 234, 287, 305}, {287, 305, 295, 375}}),
        PathArgsOf([](GraphicsPath& p) {
            p.AddArc(272, 275, 30, 30, 90, 90);
            p.AddLine(272, 282, 272, 234);
        }),
        lines({{448, 223, 368, 234}, {353, 234, 353, 305}, {353, 305, 345, 375}}),
        PathArgsOf([](GraphicsPath& p) {
            p.AddLine(368, 234, 368, 282);
            p.AddArc(338, 275, 30, 30, 0, 90);
        }),
        PathArgsOf([](GraphicsPath& p) {
            // The top half of one circle and the bottom half of another, 40 px lower. GDI+ joins
            // the right ends, (200, 165) to (200, 205), and the closing line runs up the left side
            // from y 205 back to 165.
            p.AddArc(150, 140, 50, 50, 180, 180);
            p.AddArc(150, 180, 50, 50, 0, 180);
            p.AddLine(150, 205, 150, 165);
        }),
        PathArgsOf([](GraphicsPath& p) {
            p.AddArc(442, 140, 50, 50, 180, 180);
            p.AddArc(442, 180, 50, 50, 0, 180);
            p.AddLine(442, 205, 442, 165);
        }),
        PathArgsOf([](GraphicsPath& p) {
            p.AddArc(160, 146, 32, 30, 180, 180);
            p.AddLine(192, 170, 160, 170);
        }),
        PathArgsOf([](GraphicsPath& p) {
            p.AddArc(450, 146, 32, 30, 180, 180);
            p.AddLine(482, 170, 450, 170);
        }),
        JoinedPointArgs({{287, 170}, {287, 186}, {210, 178}, {210, 162}}),
        JoinedPointArgs({{352, 170}, {352, 186}, {429, 178}, {429, 162}}),
        PathArgsOf([](GraphicsPath& p) {
            p.AddArc(310, 25, 20, 20, 180, 180);
            p.AddLine(330, 40, 310, 40);
        }),
        JoinedPointArgs({{297, 81}, {318, 81}, {318, 100}, {290, 100}}),
        JoinedPointArgs({{322, 81}, {343, 81}, {350, 100}, {322, 100}}),
        JoinedPointArgs({{275, 419}, {275, 401}, {365, 401}, {365, 419}}),
    };
}

// The same SetHeaters state is drawn in both layouts. Path points are checked apart from the call
// sequence; they are identical for the two layouts because the PFD shift lives in the transform,
// not in the points.
TEST(IceStatus, EachLayoutDrawsTheAircraftBladesLabelsAndReadouts) {
    for (const IceLayoutCase& c : kLayouts) {
        SCOPED_TRACE(LayoutName(c.layout));
        const RecordedCalls calls = DrawIce(c.layout);
        EXPECT_TRUE(CallsAre(calls, IcePicture(c)));
        EXPECT_EQ(PathArgs(calls), IcePaths());
    }
}

// Each proprotor's three heated blade parts follow its own switch; "PRTR" and the blade heat
// need both. A switch that is not a number counts as on.
TEST(IceStatus, EachProprotorsBladesFollowTheirOwnHeater) {
    struct Case {
        float prop1, prop2;
        std::uint32_t blades1, blades2, prtr;
        const wchar_t* bladeHeat;
    };
    const Case cases[] = {
        {1, 0, kArgbRed, kArgbGreen, kArgbGreen, L"OFF"},
        {0, 1, kArgbGreen, kArgbRed, kArgbGreen, L"OFF"},
        {0, 0, kArgbGreen, kArgbGreen, kArgbGreen, L"OFF"},
        {1, 1, kArgbRed, kArgbRed, kArgbWhite, L"ON"},
        {kNan, 1, kArgbRed, kArgbRed, kArgbWhite, L"ON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prop1 << " " << c.prop2);
        const RecordedCalls calls = DrawIce(StatusLayout::Cdu, [&] {
            SetHeaters();
            simValueCache.prop1DeiceSwitch.Set(c.prop1);
            simValueCache.prop2DeiceSwitch.Set(c.prop2);
        });
        // One match for each of the three blade positions. The transform is left unchecked, so all
        // rotations count.
        EXPECT_EQ(Count(calls, Fill("FillRectangle", c.blades1, {33, -8, 94, 26})), 3u);
        EXPECT_EQ(Count(calls, Fill("FillRectangle", c.blades2, {-127, -8, 94, 26})), 3u);
        EXPECT_TRUE(Contains(calls, Expect::String(L"PRTR").Argb(c.prtr)));
        // The blade-heat word is the last text the page draws.
        EXPECT_EQ(Texts(calls).back(), c.bladeHeat);
    }
}

// The inlets follow their engine's anti-ice; "ENGINE" is white only with both on.
TEST(IceStatus, EachInletFollowsItsEnginesAntiIce) {
    struct Case {
        float eng1, eng2;
        std::uint32_t inlet1, inlet2, label;
    };
    const Case cases[] = {
        {1, 0, kArgbRed, kArgbGreen, kArgbGreen},
        {0, 1, kArgbGreen, kArgbRed, kArgbGreen},
        {1, 1, kArgbRed, kArgbRed, kArgbWhite},
        {0, kNan, kArgbGreen, kArgbRed, kArgbGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eng1 << " " << c.eng2);
        const RecordedCalls calls = DrawIce(StatusLayout::Cdu, [&] {
            SetHeaters();
            simValueCache.eng1AntiIce.Set(c.eng1);
            simValueCache.eng2AntiIce.Set(c.eng2);
        });
        // Colours of the FillPath calls in drawing order; the first two are the inlets.
        std::vector<std::uint32_t> fills;
        for (const auto& call : calls) {
            if (call.op == "FillPath") fills.push_back(call.argb);
        }
        // Stops the case here if fewer than two fills were drawn, before indexing.
        ASSERT_GE(fills.size(), 2u);
        EXPECT_EQ(fills[0], c.inlet1);
        EXPECT_EQ(fills[1], c.inlet2);
        EXPECT_TRUE(Contains(calls, Expect::String(L"ENGINE").Argb(c.label)));
    }
}

// The mode entries are white by "AntiIce_Auto"; a value outside the three whitens none. No
// entry carries a mark.
TEST(IceStatus, TheAntiIceModeWhitensItsEntry) {
    const wchar_t* entries[] = {L"ALL MODES", L"AUTO OFF ON", L"MANUAL"};
    // Modes 3 and -1 match no entry index, so all three entries are expected green.
    for (std::int16_t mode : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(mode);
        const RecordedCalls calls = DrawIce(StatusLayout::Pfd, [&] {
            SetHeaters();
            simValueCache.antiIceAuto.Set(mode);
        });
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Contains(
                calls, Expect::String(entries[i]).Argb(i == mode ? kArgbWhite : kArgbGreen)));
        }
    }
}

// (F - 32) x 0.5556 as "%2.0f" in three places: -10 keeps its first two characters.
TEST(IceStatus, OutsideAirTemperatureIsShownInCelsius) {
    struct Case {
        float fahrenheit;
        const wchar_t* shown;
    };
    // 14 F gives -10.0008, formatted as "-10" and cut to "-1". 32 F gives 0, padded to " 0". 212 F
    // gives 100.008, formatted as "100" and cut to "10".
    for (const Case& c : {Case{59, L"15"}, Case{14, L"-1"}, Case{32, L" 0"}, Case{212, L"10"}}) {
        SCOPED_TRACE(c.fahrenheit);
        const RecordedCalls calls = DrawIce(StatusLayout::Cdu, [&] {
            SetHeaters();
            simValueCache.standardAtmTempRankine.Set(Rankine(c.fahrenheit));
        });
        EXPECT_TRUE(Contains(calls, Text(c.shown, 175, 383, 60, 18, 18)));
    }
}

// The cache fields the bad-value check corrupts one by one, starting from the SetHeaters state.
std::vector<testing_support::CacheFieldRef> IceFields() {
    return testing_support::CacheFieldsNamed({
        "antiIceAuto",
        "eng1AntiIce",
        "eng2AntiIce",
        "prop1DeiceSwitch",
        "prop2DeiceSwitch",
        "structuralDeiceSwitch",
        "pitotHeat",
        "panelAntiIceSwitch",
        "standardAtmTempRankine",
    });
}

TEST(IceStatus, BadValuesLeaveNoTrace) {
    testing_support::ExpectSubPageBadValuesLeaveNoTrace(STATUS_PAGE_ICE, SetHeaters, IceFields());
}

}  // namespace
