// The SYST page: the operator layer's title and fourteen framed labels, the maintenance layer's
// four framed labels and its fold check list with the arrows of the steps done, and the menu
// that ends every layer.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::kArgbGreen;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using zel::gdiplus::Expect;

// Tests the SYST page by recording the drawing calls of one frame and comparing them with an
// expected list built from tables. Button and Step entries hold the geometry, AddButton and
// AddArrow turn one entry into its expected calls, and OperatorLayer and MaintenanceLayer assemble
// a whole layer from them. The SystemPage fixture powers up a Pfd page fixture on the SYST screen.
// PageIs picks the layer, draws a frame, checks that the menu's own calls form the tail, cuts them
// off and compares the rest. SetFold writes the four cache fields that the fold check list reads,
// so tests call it before PageIs.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr int kNear = Gdiplus::StringAlignmentNear;
constexpr int kCenter = Gdiplus::StringAlignmentCenter;
constexpr int kFar = Gdiplus::StringAlignmentFar;

// One framed label: left, right, top and bottom are the bracket edges, box is the text rectangle
// as x, y, width, height, and alignment is the string alignment passed to GreenText.
struct Button {
    const wchar_t* label;
    float left, right, top, bottom;
    float box[4];
    int alignment;
};

// The first seven entries are the left column with near alignment and the last seven the right
// column with far alignment; AddButton is applied to them in this order.
constexpr Button kOperatorButtons[] = {
    {L"CDU\nB/U", 15, 65, 63, 102, {20, 65, 42, 38}, kNear},
    {L"CARGO\nHOOKS", 15, 90, 118, 157, {20, 120, 70, 38}, kNear},
    {L"EAPS/\nEXDEF\nCTRL", 15, 85, 163, 218, {20, 165, 70, 52}, kNear},
    {L"DCL\nCTRL", 15, 70, 228, 267, {20, 230, 60, 38}, kNear},
    {L"MSN\nDATA\nLOAD", 15, 75, 275, 330, {20, 277, 60, 52}, kNear},
    {L"PWR\nASSR\nTEST", 15, 75, 333, 385, {20, 333, 60, 52}, kNear},
    {L"RTB\nDATA\nCOLL", 15, 75, 388, 445, {20, 390, 60, 52}, kNear},
    {L"AVNCS\nPWR\nSEL", 425, 500, 48, 105, {425, 50, 70, 52}, kFar},
    {L"PRES\nSYST\nSTAT", 435, 500, 108, 162, {425, 109, 70, 52}, kFar},
    {L"WYPT\nFPLN\nERASE", 425, 500, 165, 220, {425, 165, 70, 52}, kFar},
    {L"BFWS", 435, 500, 230, 268, {435, 242, 60, 16}, kFar},
    {L"PRE\nFLT\nTEST", 440, 500, 276, 330, {445, 278, 48, 52}, kFar},
    {L"SYST\nLOG\nOFF", 440, 500, 334, 388, {445, 335, 50, 52}, kFar},
    {L"MAINT\nLAYER", 425, 500, 398, 437, {425, 400, 70, 38}, kFar},
};

// The first entry has the same geometry as the operator layer's first entry, and the fourth the
// same as its fourth; only their labels differ.
constexpr Button kMaintenanceButtons[] = {
    {L"FLT\nRDY", 15, 65, 63, 102, {20, 65, 42, 38}, kNear},
    {L"FULL\nSTOW", 15, 80, 118, 157, {20, 120, 70, 38}, kNear},
    {L"ROTOR\nLOCK", 15, 90, 170, 215, {20, 175, 70, 52}, kNear},
    {L"FOLD\nHORIZ", 15, 85, 228, 267, {20, 230, 60, 38}, kNear},
};

// One line of the fold check list; box[1] also gives the row at which that step's arrow is
// translated.
struct Step {
    const wchar_t* label;
    float box[4];
};

// Rows start at y 120 and sit 16 px apart. Text starts at x 165, to the right of the arrow, whose
// outline runs 17 px from x 145.
constexpr Step kSteps[] = {
    {L"LOCK ROTOR", {165, 120, 120, 16}},        {L"FOLD BLADES", {165, 136, 120, 16}},
    {L"LOWER NACELLES", {165, 152, 160, 16}},    {L"STOW WING", {165, 168, 110, 16}},
    {L"SEQUENCE COMPLETE", {165, 184, 200, 16}},
};

// Only size and alignment vary between callers: 16 for labels, 18 for the centred title.
Expect GreenText(const wchar_t* text, const float (&box)[4], float size, int alignment) {
    return Expect::String(text)
        .Box(box[0], box[1], box[2], box[3])
        .Argb(kArgbGreen)
        .Family(L"Arial")
        .Size(size)
        .Style(Gdiplus::FontStyleRegular)
        .Alignment(alignment);
}

// Opening and closing square brackets, each a path of its own in the 1 px green pen.
void AddButton(std::vector<Expect>& calls, const Button& b) {
    // Opening bracket as four points: top edge from 10 px inside, down the left edge, then back 10
    // px along the bottom; for "CDU\nB/U" that is (25,63) (15,63) (15,102) (25,102).
    calls.push_back(
        Expect("DrawPath")
            .Argb(kArgbGreen)
            .PenWidth(1)
            .Args({b.left + 10, b.top, b.left, b.top, b.left, b.bottom, b.left + 10, b.bottom}));
    // The closing bracket mirrors it from 10 px left of the right edge, so "CDU\nB/U" gives
    // (55,63) (65,63) (65,102) (55,102).
    calls.push_back(Expect("DrawPath")
                        .Argb(kArgbGreen)
                        .PenWidth(1)
                        .Args({b.right - 10, b.top, b.right, b.top, b.right, b.bottom, b.right - 10,
                               b.bottom}));
    // The label is expected only after both brackets, at size 16 with the entry's own alignment.
    calls.push_back(GreenText(b.label, b.box, 16, b.alignment));
}

// The arrow's outline, moved to the step's row at x 145 and moved back.
void AddArrow(std::vector<Expect>& calls, float y) {
    // The outline is in local coordinates, so the FillPath expectation also checks that the
    // recorded matrix carries the (145, y) translation; ResetTransform must follow, or the step
    // text drawn next would be shifted too.
    calls.push_back(Expect("TranslateTransform").Args({145, y}));
    calls.push_back(Expect("FillPath")
                        .Argb(kArgbGreen)
                        .Args({0, 4, 10, 4, 10, 0, 17, 6, 10, 13, 10, 9, 0, 9})
                        .Transform({1, 0, 0, 1, 145, y}));
    calls.push_back(Expect("ResetTransform"));
}

// Title first, centred at size 18, then the fourteen labels in table order.
std::vector<Expect> OperatorLayer() {
    std::vector<Expect> calls = {
        ClearCall(), BlackCanvasCall(512, 512),
        GreenText(L"SYSTEM LAYER OPERATOR", {175, 60, 164, 40}, 18, kCenter)};
    for (const Button& b : kOperatorButtons) AddButton(calls, b);
    return calls;
}

// arrows[i] decides whether step i gets an arrow, and it is indexed without a bounds check, so it
// needs at least as many entries as kSteps. An arrow is expected just before its own step text.
std::vector<Expect> MaintenanceLayer(const std::vector<bool>& arrows) {
    std::vector<Expect> calls = {ClearCall(), BlackCanvasCall(512, 512)};
    for (const Button& b : kMaintenanceButtons) AddButton(calls, b);
    calls.push_back(GreenText(L"FLT RDY to FULL STOW", {165, 80, 200, 16}, 16, kNear));
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        if (arrows[i]) AddArrow(calls, kSteps[i].box[1]);
        calls.push_back(GreenText(kSteps[i].label, kSteps[i].box, 16, kNear));
    }
    return calls;
}

class SystemPage : public ::testing::Test {
  protected:
    // Power-up comes first, then the SYST screen is selected; every test starts from this state.
    SystemPage() {
        fx.PowerUp();
        fx.display.screenMode = PFD_PAGE_SYST;
    }

    // The frame minus its prologue and the menu, which must close it with SYST marked.
    ::testing::AssertionResult PageIs(std::int16_t layer, const std::vector<Expect>& page) {
        // Sets the layer being tested before the frame is drawn, because the frame reads it.
        fx.display.systemMode = layer;
        RecordedCalls calls = fx.Frame();
        // A fixture that is not left clean fails at once, before any call comparison.
        if (!fx.LeftClean()) return ::testing::AssertionFailure() << "the page left a trace";
        // Draws the menu by itself to get the reference calls that must close the frame.
        const RecordedCalls menu = fx.Draw([](DisplayCanvas& d) { DrawScreenModeMenu(d, 4); });
        // Requires at least the menu plus two calls, so that the tail slice below cannot start
        // before begin().
        if (calls.size() < menu.size() + 2) {
            return ::testing::AssertionFailure() << zel::gdiplus::Describe(calls);
        }
        const RecordedCalls tail(calls.end() - static_cast<long>(menu.size()), calls.end());
        // Compares the tail and the menu by their Describe text rather than call by call.
        if (zel::gdiplus::Describe(tail) != zel::gdiplus::Describe(menu)) {
            return ::testing::AssertionFailure() << "the menu does not end the page:\n"
                                                 << zel::gdiplus::Describe(calls);
        }
        std::vector<Expect> expected = {ClearCall(), BlackCanvasCall(512, 512)};
        expected.insert(expected.end(), page.begin(), page.end());
        // With the menu cut off, the remaining calls must be exactly the clear and the black
        // canvas followed by the layer's calls.
        calls.erase(calls.end() - static_cast<long>(menu.size()), calls.end());
        return CallsAre(calls, expected);
    }

    // locked is stored as 1 or 0. blades goes to foldingWingLeftPct, trim to aileronTrimPct and
    // wing to wingFold.
    void SetFold(bool locked, float bladesPct, float trimPct, float wingPct) {
        simValueCache.proprotorLock.Set(locked ? 1 : 0);
        simValueCache.foldingWingLeftPct.Set(bladesPct);
        simValueCache.aileronTrimPct.Set(trimPct);
        simValueCache.wingFold.Set(wingPct);
    }

    PageFixture<Pfd> fx;
};

// Left-column labels aligned left, right-column labels aligned right, every line of a label in
// its one box from the box's top.
TEST_F(SystemPage, TheOperatorLayerShowsItsTitleAndFourteenFramedLabels) {
    EXPECT_TRUE(PageIs(SYSTEM_LAYER_OPERATOR, OperatorLayer()));
}

TEST_F(SystemPage, TheMaintenanceLayerShowsItsFourButtonsAndTheFoldCheckList) {
    // Locked, blades 100, trim 0 and wing 100: the fully stowed state, with all five arrows
    // expected.
    SetFold(true, 100, 0, 100);
    EXPECT_TRUE(PageIs(SYSTEM_LAYER_MAINT, MaintenanceLayer({true, true, true, true, true})));
}

TEST_F(SystemPage, AnyOtherLayerLeavesTheBlackCanvasUnderTheMenu) {
    // Each of these values must give an empty page: only the clear, the black canvas and the menu.
    for (std::int16_t layer : {5, -1, 1}) {
        SCOPED_TRACE(layer);
        EXPECT_TRUE(PageIs(layer, {}));
    }
}

// Each step by its own condition, strictly, and false for a value that is not a number.
TEST_F(SystemPage, EachStepShowsItsArrowWhileItsOwnConditionHolds) {
    struct Case {
        const char* what;
        bool locked;
        float blades, trim, wing;
        std::vector<bool> arrows;
    };
    // Read from the rows: blades and wing at exactly 97 give no arrow while 97.001 does; trim at
    // exactly 1 turns the third arrow off while 0.999 keeps it. NaN leaves only the lock arrow,
    // because every comparison with NaN is false.
    const Case cases[] = {
        {"flight ready", false, 0, 0, 0, {false, false, false, false, false}},
        {"fully stowed", true, 100, 0, 100, {true, true, true, true, true}},
        {"wing stowed, rotor free", false, 100, 0, 100, {false, true, false, true, false}},
        {"blades and wing at 97 exactly", true, 97, 0, 97, {true, false, true, false, false}},
        {"just above 97", true, 97.001f, 0, 97.001f, {true, true, true, true, true}},
        {"trim at 1 exactly", true, 100, 1, 0, {true, true, false, false, false}},
        {"trim just below 1", true, 100, 0.999f, 0, {true, true, true, false, false}},
        {"blades folding, trim out", true, 50, 90, 0, {true, false, false, false, false}},
        {"not a number", true, kNan, kNan, kNan, {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four fields are set for every case, so no value carries over from the case before.
        SetFold(c.locked, c.blades, c.trim, c.wing);
        EXPECT_TRUE(PageIs(SYSTEM_LAYER_MAINT, MaintenanceLayer(c.arrows)));
    }
}

// The labels hold line breaks ("MAINT\nLAYER", "FLT\nRDY"); the record text still has one line a
// call, each beginning with its call's name.
TEST_F(SystemPage, ItsRecordTextHasOneLineACall) {
    for (std::int16_t layer : {SYSTEM_LAYER_OPERATOR, SYSTEM_LAYER_MAINT}) {
        SCOPED_TRACE(layer);
        fx.display.systemMode = layer;
        const RecordedCalls calls = fx.Frame();
        // Asserts that a label with an embedded newline is really drawn, so the line count below
        // actually tests the escaping.
        ASSERT_TRUE(Contains(
            calls, Expect::String(layer == SYSTEM_LAYER_MAINT ? L"FLT\nRDY" : L"MAINT\nLAYER")));
        std::istringstream text(zel::gdiplus::Describe(calls));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        // A raw newline inside a label would split its call's text, giving more lines than calls.
        ASSERT_EQ(lines.size(), calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // Each line must begin with its call's name and "(", which also proves that no label
            // line starts a line of its own.
            EXPECT_TRUE(lines[i].starts_with(calls[i].op + "(")) << lines[i];
        }
    }
}

TEST_F(SystemPage, BadValuesLeaveNoTrace) {
    // The setup lambda puts the page on the maintenance layer with the rotor locked, blades 100,
    // trim 0 and wing 40; the four named fields are those the fold check list reads.
    testing_support::ExpectBadValuesLeaveNoTrace<Pfd>(
        kPfdSurface,
        [](PageFixture<Pfd>& page) {
            page.PowerUp();
            page.display.screenMode = PFD_PAGE_SYST;
            page.display.systemMode = SYSTEM_LAYER_MAINT;
            simValueCache.proprotorLock.Set(1);
            simValueCache.foldingWingLeftPct.Set(100.0f);
            simValueCache.aileronTrimPct.Set(0.0f);
            simValueCache.wingFold.Set(40.0f);
        },
        testing_support::CacheFieldsNamed(
            {"proprotorLock", "foldingWingLeftPct", "aileronTrimPct", "wingFold"}));
}

}  // namespace
