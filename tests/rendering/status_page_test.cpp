// The STAT page frames of the multi-function display and of the control and display unit: the
// canvas, the sub-page of the status selector, the status menu over it and, on the display, the
// screen-mode menu on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/menu_calls.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::kCduStatusMenu;
using testing_support::kPfdStatusMenu;
using testing_support::PageFixture;
using testing_support::RecordedCalls;
using testing_support::ScreenMenu;
using testing_support::StatusMenu;
using zel::gdiplus::Expect;

constexpr std::int16_t kStatPage = PFD_PAGE_STAT;

// Success when `calls` end with exactly `tail`.
::testing::AssertionResult EndsWith(const RecordedCalls& calls, const std::vector<Expect>& tail) {
    if (calls.size() < tail.size()) return CallsAre(calls, tail);
    return CallsAre(
        RecordedCalls(calls.end() - static_cast<std::ptrdiff_t>(tail.size()), calls.end()), tail);
}

// The calls of a menu appear once, one after the other, starting at `at`.
bool MenuAt(const RecordedCalls& calls, std::size_t at, const std::vector<Expect>& menu) {
    if (at + menu.size() > calls.size()) return false;
    return std::equal(menu.begin(), menu.end(), calls.begin() + static_cast<std::ptrdiff_t>(at),
                      [](const Expect& e, const auto& call) { return e.Matches(call); });
}

// How often the calls of a menu appear, one after the other.
std::size_t MenuCount(const RecordedCalls& calls, const std::vector<Expect>& menu) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < calls.size(); ++at) count += MenuAt(calls, at, menu) ? 1 : 0;
    return count;
}

class PfdStatusPage : public ::testing::Test {
  protected:
    PfdStatusPage() {
        fx.PowerUp();
        fx.display.screenMode = kStatPage;
    }
    PageFixture<Pfd> fx;
};

// Each sub-page has the status menu of its selector drawn once over it, then the screen-mode
// menu on top.
TEST_F(PfdStatusPage, EachSubPageEndsWithItsStatusMenuThenTheScreenModeMenu) {
    for (std::int16_t status = STATUS_PAGE_FUEL; status <= STATUS_PAGE_ELEC; ++status) {
        SCOPED_TRACE(status);
        fx.display.statusMode = status;
        const RecordedCalls calls = fx.Frame();
        auto tail = StatusMenu(kPfdStatusMenu, status, status);
        const auto screen = ScreenMenu(kStatPage);
        tail.insert(tail.end(), screen.begin(), screen.end());
        EXPECT_TRUE(EndsWith(calls, tail));
        EXPECT_EQ(MenuCount(calls, StatusMenu(kPfdStatusMenu, status, status)), 1u);
        EXPECT_TRUE(fx.LeftClean());
    }
}

TEST_F(PfdStatusPage, AStatusSelectorOutsideTheSubPagesShowsTheScreenModeMenuOnly) {
    for (std::int16_t status : {5, -1, 32767}) {
        SCOPED_TRACE(status);
        fx.display.statusMode = status;
        std::vector<Expect> expected = {ClearCall(), BlackCanvasCall(512, 512), ClearCall(),
                                        BlackCanvasCall(512, 512)};
        const auto screen = ScreenMenu(kStatPage);
        expected.insert(expected.end(), screen.begin(), screen.end());
        EXPECT_TRUE(CallsAre(fx.Frame(), expected));
    }
}

class CduStatusPage : public ::testing::Test {
  protected:
    CduStatusPage() {
        fx.PowerUp();
        simValueCache.tevCduScreenMode.Set(CDU_PAGE_STAT);
    }
    PageFixture<Tev_Cdu> fx{kCduSurface};
};

// The FUEL sub-page draws the status menu first, then the refuel menu, then the fuel schematic;
// the other four draw the menu last. The menu is drawn once on each.
TEST_F(CduStatusPage, EachSubPageHasTheUnitsStatusMenuOnce) {
    for (std::int16_t status = STATUS_PAGE_FUEL; status <= STATUS_PAGE_ELEC; ++status) {
        SCOPED_TRACE(status);
        simValueCache.cduStatusMode.Set(status);
        const RecordedCalls calls = fx.Frame();
        const auto menu = StatusMenu(kCduStatusMenu, status, status);
        EXPECT_EQ(MenuCount(calls, menu), 1u);
        if (status == STATUS_PAGE_FUEL) {
            // After the frame's and the page's canvases.
            EXPECT_TRUE(MenuAt(calls, 6, menu)) << zel::gdiplus::Describe(calls);
        } else {
            EXPECT_TRUE(EndsWith(calls, menu));
        }
        EXPECT_TRUE(fx.LeftClean());
    }
}

TEST_F(CduStatusPage, AStatusSelectorOutsideTheSubPagesLeavesTheBlackCanvas) {
    for (std::int16_t status : {5, -1, -32768}) {
        SCOPED_TRACE(status);
        simValueCache.cduStatusMode.Set(status);
        EXPECT_TRUE(CallsAre(fx.Frame(),
                             {ClearCall(), BlackCanvasCall(512, 512), ClearCall(),
                              BlackCanvasCall(708, 512), ClearCall(), BlackCanvasCall(708, 512)}));
    }
}

}  // namespace
