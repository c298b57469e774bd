// The gauge as the panel shows it: its pictures, count, tooltips, click areas and the script
// commands that reach them.
#include <stdexcept>

#include "platform/gdiplus/control_record.h"
#include "support/run_script.h"
#include "tests/key_trace/trace_fixture.h"

namespace trace_test {
namespace {

// Colours are packed ARGB with full alpha. CountPixels compares them exactly, so any blended shade
// of these colours is not counted.
constexpr std::uint32_t kDarkGrey = 0xFF333333;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;

// A rectangle in picture pixels. CountPixels scans x from x to x + width - 1 and y from y to y +
// height - 1, so the region must lie inside the picture.
struct Region {
    int x, y, width, height;
};
// Spans the picture's full width of 129 pixels across its top ten rows.
constexpr Region kTitleRow = {0, 0, 129, 10};
constexpr Region kResetArea = {72, 20, 55, 33};
constexpr Region kIcon = {0, 21, 65, 35};

using TraceDisplay = TraceGauge;
using testing_support::ExpectScriptError;
using testing_support::RunOn;

// Counts the pixels in region that equal argb exactly. A result of 0 means the colour is absent
// there, which is how the tests tell the green ON icon from the red OFF icon.
int CountPixels(const zel::gdiplus::Image& picture, Region region, std::uint32_t argb) {
    int count = 0;
    for (int y = region.y; y < region.y + region.height; ++y) {
        for (int x = region.x; x < region.x + region.width; ++x) count += picture.At(x, y) == argb;
    }
    return count;
}

TEST_F(TraceDisplay, ShowsTheBackgroundAndTheLoggingStateIcon) {
    Start();
    const auto& picture = gauge_->picture();
    ASSERT_EQ(picture.width, 129);
    ASSERT_EQ(picture.height, 80);
    EXPECT_EQ(picture.At(0, 0), kDarkGrey);
    EXPECT_GT(CountPixels(picture, kTitleRow, kWhite), 0) << "the title";
    EXPECT_GT(CountPixels(picture, kResetArea, kWhite), 0) << "RST";
    EXPECT_GT(CountPixels(picture, kIcon, kGreen), 0) << "ON";
    EXPECT_EQ(CountPixels(picture, kIcon, kRed), 0);
    // The icon element's picture index follows the logging state: 1 while logging, 0 after one
    // toggle and 1 again after the next.
    EXPECT_EQ(gauge_->elements.Picture(kIconElement), 1u);

    ClickToggle();
    // The click only changes state. The element and the picture are checked after a frame has been
    // drawn.
    host_.Frame();
    EXPECT_EQ(gauge_->elements.Picture(kIconElement), 0u);
    EXPECT_GT(CountPixels(gauge_->picture(), kIcon, kRed), 0) << "OFF";
    EXPECT_EQ(CountPixels(gauge_->picture(), kIcon, kGreen), 0);

    ClickToggle();
    host_.Frame();
    EXPECT_EQ(gauge_->elements.Picture(kIconElement), 1u);
}

TEST_F(TraceDisplay, ShowsTheCountInFiveDigits) {
    Start();
    // The count is zero-padded to five digits, so 42 events read 00042.
    EXPECT_EQ(CountText(), "Events = 00000");
    SendTimes(42, 0x10356);
    // Recording starts after the sends. The record taken below therefore holds only the draw calls
    // made while CountText ran. Contains then finds the white count string in the gauge font and
    // inside its box.
    zel::gdiplus::SetRecording(gauge_->dc(), true);
    EXPECT_EQ(CountText(), "Events = 00042");
    const auto calls = zel::gdiplus::TakeRecord(gauge_->dc());
    EXPECT_TRUE(zel::gdiplus::Contains(calls, zel::gdiplus::Expect::String(L"Events = 00042")
                                                  .Argb(kWhite)
                                                  .Family(L"Glass Gauge")
                                                  .Box(12, 55, 110, 20)))
        << zel::gdiplus::Describe(calls);
}

TEST_F(TraceDisplay, TooltipsNameTheAreasAndTheLastEvent) {
    Start();
    struct Case {
        int x, y;
        std::optional<std::string> tooltip;
    };
    // Tooltip areas reach further than click areas: (10, 15) names Activate here but takes no
    // click in OnlyTheTwoAreasTakeClicks. The counter area reads (null) until an event has been
    // sent. nullopt means no tooltip at that point.
    const Case cases[] = {
        {80, 15, "Reset"}, {126, 52, "Reset"},  {10, 15, "Activate"},   {5, 52, "Activate"},
        {1, 55, "(null)"}, {128, 78, "(null)"}, {68, 30, std::nullopt}, {40, 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(host::Tooltip(*gauge_, c.x, c.y), c.tooltip);
    }
    Send(0x10356);
    // After one send, the counter's tooltip names the last event.
    EXPECT_EQ(CounterTooltip(), "KEY_TOGGLE_WING_FOLD");
}

TEST_F(TraceDisplay, OnlyTheTwoAreasTakeClicks) {
    Start();
    EXPECT_FALSE(host::Click(*gauge_, 68, 30)) << "between the areas";
    EXPECT_FALSE(host::Click(*gauge_, 10, 15)) << "above the toggle area";
    // The trailing 0 passes no left button, so even a point in the toggle area is refused.
    EXPECT_FALSE(host::Click(*gauge_, kToggleX, kToggleY, 0)) << "without the left button";
    EXPECT_TRUE(host::Click(*gauge_, 5, 20));
    EXPECT_TRUE(host::Click(*gauge_, 126, 52));
}

TEST_F(TraceDisplay, ScriptsClickAndPrintTooltipsAndTexts) {
    Start();
    Send(0x10356);
    // Element 2 is the count text. A point without a tooltip prints an empty line. The click at
    // (80, 30) lies in the reset area, so after a frame the count reads zero again.
    EXPECT_EQ(RunOn(host_,
                    "frames 1\n"
                    "print element evtrace 2\n"
                    "print tooltip evtrace 80 15\n"
                    "print tooltip evtrace 50 70\n"
                    "print tooltip evtrace 68 30\n"
                    "click evtrace 80 30\n"
                    "frames 1\n"
                    "print element evtrace 2\n"),
              "Events = 00001\nReset\nKEY_TOGGLE_WING_FOLD\n\nEvents = 00000\n");
}

TEST_F(TraceDisplay, ScriptCommandsRejectWrongArguments) {
    Start();
    const std::pair<const char*, const char*> cases[] = {
        {"click evtrace 68 30\n", "line 1: no click area of evtrace at 68, 30"},
        {"click evtrace 10\n", "line 1: usage: click GAUGE X Y"},
        {"print element evtrace 1\n", "line 1: element 1 of evtrace is no text"},
        {"print tooltip evtrace 1 x\n", "line 1: not a number: 'x'"},
        {"print colour evtrace\n", "line 1: nothing to print as 'colour'"},
        {"print element nogauge 2\n", "line 1: no gauge nogauge"},
    };
    for (const auto& [script, message] : cases) ExpectScriptError(host_, script, message);
}

}  // namespace
}  // namespace trace_test
