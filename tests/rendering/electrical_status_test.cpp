// The ELEC status sub-page: the schematic call for call in both layouts, and the colours of the
// generators and of the battery by the cache.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::CacheFieldsNamed;
using testing_support::CallsAre;
using testing_support::DescribeAll;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::kArgbAmber;
using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

// Colours used only by off generators and a low battery. `kPfdShift` is the translation matrix for
// (−120, +70).
constexpr std::uint32_t kArgbRed = 0xFFC80000;
constexpr std::uint32_t kArgbYellow = 0xFFFFE614;
constexpr std::array<float, 6> kPfdShift{1, 0, 0, 1, -120, 70};
// Feeds the "not a number" state case.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// Every schematic label is regular 18-point Arial, near-aligned in its box.
Expect Label(const wchar_t* text, float x, float y, float w, float h, std::uint32_t argb) {
    return Expect::String(text)
        .Box(x, y, w, h)
        .Argb(argb)
        .Family(L"Arial")
        .Size(18)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(Gdiplus::StringAlignmentNear);
}

Expect GreenLine(float x1, float y1, float x2, float y2) {
    return Expect("DrawLine").Args({x1, y1, x2, y2}).Argb(kArgbGreen).PenWidth(1);
}

Expect GreenPath(std::initializer_list<float> points) {
    return Expect("DrawPath").Args(points).Argb(kArgbGreen).PenWidth(1);
}

// Every element as the schematic draws it with every generator on and the battery normal.
std::vector<Expect> GreenSchematic() {
    std::vector<Expect> calls;
    // Each generator is a disc, a black 60 by 18 backing and its label. GEN 3 and GEN 4 use an
    // 85-high label box, and GEN 1 and GEN 2 use one 18 high.
    struct Generator {
        float discX, discY, backX, backY, labelH;
        const wchar_t* text;
    };
    for (const Generator& g :
         {Generator{247, 120, 262, 151, 18, L"GEN 1"}, Generator{399, 120, 412, 151, 18, L"GEN 2"},
          Generator{247, 18, 262, 51, 85, L"GEN 3"}, Generator{399, 18, 412, 51, 85, L"GEN 4"}}) {
        // Four calls per generator, in this order: disc fill, outline, black backing, then the
        // label drawn over the backing in an 85-wide box.
        calls.push_back(Expect("FillEllipse").Args({g.discX, g.discY, 85, 85}).Argb(kArgbGreen));
        calls.push_back(
            Expect("DrawEllipse").Args({g.discX, g.discY, 85, 85}).Argb(kArgbGreen).PenWidth(1));
        calls.push_back(Expect("FillRectangle").Args({g.backX, g.backY, 60, 18}).Argb(kArgbBlack));
        calls.push_back(Label(g.text, g.backX, g.backY, 85, g.labelH, kArgbGreen));
    }
    // Boxes are framed with the pen, bars filled with the brush; each has its label below.
    struct Framed {
        float frame[4];
        float label[4];
        const wchar_t* text;
    };
    // `op` is compared as a std::string so that contents are compared, not pointers. Only framed
    // boxes expect a pen width, because fills draw with a brush.
    const auto addFramed = [&](const char* op, std::initializer_list<Framed> elements) {
        for (const Framed& e : elements) {
            Expect shape =
                Expect(op).Args({e.frame[0], e.frame[1], e.frame[2], e.frame[3]}).Argb(kArgbGreen);
            if (op == std::string("DrawRectangle")) shape.PenWidth(1);
            calls.push_back(shape);
            calls.push_back(
                Label(e.text, e.label[0], e.label[1], e.label[2], e.label[3], kArgbGreen));
        }
    };
    addFramed("DrawRectangle", {{{187, 20, 61, 30}, {188, 25, 70, 18}, L"PMG 1"},
                                {{483, 20, 64, 30}, {484, 25, 70, 18}, L"PMG 2"},
                                {{340, 125, 50, 50}, {341, 130, 50, 50}, L"PWR RDY"},
                                {{264, 262, 50, 45}, {265, 276, 60, 18}, L"CV 1"},
                                {{413, 262, 50, 45}, {414, 276, 50, 18}, L"CV 2"},
                                {{522, 262, 50, 45}, {523, 276, 50, 18}, L"CV 3"},
                                {{134, 344, 50, 45}, {139, 357, 50, 18}, L"BAT"}});
    addFramed("FillRectangle", {{{129, 90, 80, 8}, {130, 100, 90, 18}, L"NAC IPS"},
                                {{511, 108, 80, 8}, {515, 118, 90, 18}, L"NAC IPS"},
                                {{129, 179, 80, 8}, {135, 190, 80, 18}, L"ENV 1"},
                                {{511, 179, 80, 8}, {548, 190, 80, 18}, L"ENV 2"},
                                {{240, 223, 103, 8}, {240, 233, 80, 18}, L"AC 1"},
                                {{380, 223, 103, 8}, {382, 233, 80, 18}, L"AC 2"},
                                {{240, 323, 103, 8}, {240, 335, 80, 18}, L"DC 1"},
                                {{380, 323, 103, 8}, {380, 335, 80, 18}, L"DC 2"},
                                {{240, 375, 103, 8}, {200, 385, 90, 18}, L"ESS BAT"},
                                {{380, 375, 103, 8}, {380, 385, 80, 18}, L"DC 3"}});
    // The first path is the battery's line, which the state test later finds by its leading
    // points.
    calls.push_back(GreenPath({160, 387, 160, 410, 546, 410, 546, 304}));
    calls.push_back(GreenPath({247, 60, 233, 60, 233, 227, 240, 227}));
    calls.push_back(GreenPath({480, 60, 495, 60, 495, 227, 482, 227}));
    calls.push_back(GreenPath({289, 212, 364, 212, 364, 173}));
    for (const auto& l : std::vector<std::array<float, 4>>{
             {209, 94, 234, 94},
             {209, 182, 234, 182},
             {495, 112, 511, 112},
             {495, 182, 511, 182},
             {546, 186, 546, 262},
             {482, 378, 546, 378},
             {438, 204, 438, 223},
             {289, 204, 289, 223},
             {438, 230, 438, 262},
             {289, 230, 289, 262},
             {438, 305, 438, 323},
             {289, 305, 289, 323},
             {289, 380, 289, 410},
         }) {
        calls.push_back(GreenLine(l[0], l[1], l[2], l[3]));
    }
    // Eighteen 10-pixel dashes every 15 pixels along y 112, from x 233 to x 498.
    for (int i = 0; i < 18; ++i) calls.push_back(GreenLine(233 + 15 * i, 112, 243 + 15 * i, 112));
    // Three dashes at each of y 227, 327 and 378, starting at x 343.
    for (float y : {227, 327, 378}) {
        for (int i = 0; i < 3; ++i) calls.push_back(GreenLine(343 + 15 * i, y, 353 + 15 * i, y));
    }
    // Three vertical dashes at each of x 289 and x 438, starting at y 330.
    for (float x : {289, 438}) {
        for (int i = 0; i < 3; ++i) calls.push_back(GreenLine(x, 330 + 15 * i, x, 340 + 15 * i));
    }
    return calls;
}

// A state in which, per the state cases, all four generators run and the battery is normal. 27.6 V
// is above the 23.0 V low mark, and N1 94 is above 30.
void AllRunning() {
    simValueCache.eng1Alternator.Set(1);
    simValueCache.eng2Alternator.Set(1);
    simValueCache.eng1N1Pct.Set(94);
    simValueCache.eng2N1Pct.Set(94);
    simValueCache.apuGeneratorSwitch.Set(1);
    simValueCache.batteryVoltage.Set(27.6f);
}

// The multi-function display moves the schematic by (-120, +70) and ends the move after it.
TEST(ElectricalStatus, DrawsTheSchematicInBothLayouts) {
    {
        // The CDU layout must draw exactly the untransformed schematic and leave no state behind.
        PageFixture<Tev_Cdu> fx(kCduSurface);
        AllRunning();
        EXPECT_TRUE(
            CallsAre(fx.Draw([](DisplayCanvas& d) { DrawElectricalStatus(d, StatusLayout::Cdu); }),
                     GreenSchematic()));
        EXPECT_TRUE(fx.LeftClean());
    }
    {
        PageFixture<Pfd> fx;
        AllRunning();
        // The PFD layout wraps the same schematic in one translate and one reset, and each call in
        // between must carry that translation.
        std::vector<Expect> expected{Expect("TranslateTransform").Args({-120, 70})};
        for (Expect& call : GreenSchematic()) expected.push_back(call.Transform(kPfdShift));
        expected.push_back(Expect("ResetTransform"));
        EXPECT_TRUE(
            CallsAre(fx.Draw([](DisplayCanvas& d) { DrawElectricalStatus(d, StatusLayout::Pfd); }),
                     expected));
        EXPECT_TRUE(fx.LeftClean());
    }
}

// GEN 1 to GEN 4 on or off, and the battery normal or low.
struct StateCase {
    // The engine and APU inputs written to the cache, the four generators expected to run, and
    // whether the battery shows low.
    const char* what;
    float alternator1, n1First, alternator2, n1Second, apuSwitch, volts;
    std::array<bool, 4> running;
    bool batteryLow;
};

// From the rows: GEN 1 needs alternator 1 and N1 of at least 30, since 29.9 leaves it off. GEN 2
// follows alternator 2. GEN 3 and GEN 4 both follow the APU switch. The battery is low at 23.0 V
// and normal at 23.1. NaN inputs count as running and not low.
const StateCase kStateCases[] = {
    {"N1 29.9", 1, 29.9f, 1, 30, 1, 27.6f, {false, true, true, true}, false},
    {"N1 30", 1, 30, 1, 30, 1, 27.6f, {true, true, true, true}, false},
    {"alternator 2 off", 1, 94, 0, 94, 1, 27.6f, {true, false, true, true}, false},
    {"APU generator off", 1, 94, 1, 94, 0, 27.6f, {true, true, false, false}, false},
    {"battery 23.0", 1, 94, 1, 94, 1, 23.0f, {true, true, true, true}, true},
    {"battery 23.1", 1, 94, 1, 94, 1, 23.1f, {true, true, true, true}, false},
    {"not a number", 1, kNan, 1, kNan, kNan, kNan, {true, true, true, true}, false},
    {"all off", 0, 0, 0, 0, 0, 0, {false, false, false, false}, true},
};

TEST(ElectricalStatus, GeneratorsAndBatteryTakeTheColoursOfTheirState) {
    // Where each generator's disc and backing are drawn, for matching the calls by position.
    struct Disc {
        float x, y;
        const wchar_t* label;
        float labelX, labelY;
    };
    constexpr Disc kDiscs[] = {{247, 120, L"GEN 1", 262, 151},
                               {399, 120, L"GEN 2", 412, 151},
                               {247, 18, L"GEN 3", 262, 51},
                               {399, 18, L"GEN 4", 412, 51}};
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.what);
        PageFixture<Tev_Cdu> fx(kCduSurface);
        simValueCache.eng1Alternator.Set(c.alternator1);
        simValueCache.eng1N1Pct.Set(c.n1First);
        simValueCache.eng2Alternator.Set(c.alternator2);
        simValueCache.eng2N1Pct.Set(c.n1Second);
        simValueCache.apuGeneratorSwitch.Set(c.apuSwitch);
        simValueCache.batteryVoltage.Set(c.volts);
        const RecordedCalls calls =
            fx.Draw([](DisplayCanvas& d) { DrawElectricalStatus(d, StatusLayout::Cdu); });
        // Checked by presence, not order. An off generator has a black fill, a red outline and a
        // red label. An on generator is green throughout. The backing is black either way.
        for (std::size_t i = 0; i < 4; ++i) {
            const Disc& disc = kDiscs[i];
            const bool on = c.running[i];
            SCOPED_TRACE(testing::Message() << "GEN " << i + 1 << (on ? " on" : " off"));
            EXPECT_TRUE(Contains(calls, Expect("FillEllipse")
                                            .Box(disc.x, disc.y, 85, 85)
                                            .Argb(on ? kArgbGreen : kArgbBlack)));
            EXPECT_TRUE(Contains(calls, Expect("DrawEllipse")
                                            .Box(disc.x, disc.y, 85, 85)
                                            .Argb(on ? kArgbGreen : kArgbRed)));
            EXPECT_TRUE(Contains(
                calls,
                Expect("FillRectangle").Box(disc.labelX, disc.labelY, 60, 18).Argb(kArgbBlack)));
            EXPECT_TRUE(
                Contains(calls, Expect::String(disc.label).Argb(on ? kArgbGreen : kArgbRed)));
        }
        // A low battery turns its frame and its line yellow and its label amber.
        const std::uint32_t batteryLine = c.batteryLow ? kArgbYellow : kArgbGreen;
        EXPECT_TRUE(
            Contains(calls, Expect("DrawRectangle").Box(134, 344, 50, 45).Argb(batteryLine)));
        EXPECT_TRUE(Contains(calls, Expect("DrawPath").Box(160, 387, 160, 410).Argb(batteryLine)));
        EXPECT_TRUE(
            Contains(calls, Expect::String(L"BAT").Argb(c.batteryLow ? kArgbAmber : kArgbGreen)));
    }
}

// The PFD chooses the page through fields on its own display object, while the CDU below chooses
// it through the cache.
void PfdElecPage(PageFixture<Pfd>& fx) {
    fx.PowerUp();
    AllRunning();
    fx.display.screenMode = PFD_PAGE_STAT;
    fx.display.statusMode = STATUS_PAGE_ELEC;
}

void CduElecPage(PageFixture<Tev_Cdu>& fx) {
    fx.PowerUp();
    AllRunning();
    simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
    simValueCache.cduStatusMode.Set(STATUS_PAGE_ELEC);
}

// Through the status pages of both displays.
TEST(ElectricalStatus, BadValuesLeaveNoTrace) {
    {
        // First proves that each setup really draws the ELEC page, so the bad-values check cannot
        // pass on a frame that never showed it.
        PageFixture<Pfd> pfd;
        PfdElecPage(pfd);
        ASSERT_TRUE(Contains(pfd.Frame(), Expect::String(L"GEN 1")));
    }
    {
        PageFixture<Tev_Cdu> cdu(kCduSurface);
        CduElecPage(cdu);
        ASSERT_TRUE(Contains(cdu.Frame(), Expect::String(L"GEN 1")));
    }
    // The same six inputs are checked on both displays through their own setups.
    const auto fields = CacheFieldsNamed({"eng1Alternator", "eng2Alternator", "eng1N1Pct",
                                          "eng2N1Pct", "apuGeneratorSwitch", "batteryVoltage"});
    ExpectBadValuesLeaveNoTrace<Pfd>(kPfdSurface, PfdElecPage, fields);
    ExpectBadValuesLeaveNoTrace<Tev_Cdu>(kCduSurface, CduElecPage, fields);
}

}  // namespace
