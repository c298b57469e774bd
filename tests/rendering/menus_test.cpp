// The page-selection menus: labels, marks, highlights, boxes, brackets and arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module_core/values/value_cache.h"
#include "tests/rendering/call_sequence.h"
#include "rendering/frame/page.h"
#include "tests/rendering/display_on_surface.h"
#include "tests/rendering/menu_calls.h"

namespace {

using testing_support::CallsAre;
using testing_support::DisplayOnSurface;
using testing_support::kArgbDimGreen;
using testing_support::kCduStatusMenu;
using testing_support::kPfdStatusMenu;
using testing_support::ScreenMenu;
using testing_support::StatusMenu;

// Every selector the menus may get: the five entries, and values that select none.
constexpr int kSelectors[] = {0, 1, 2, 3, 4, 7, -1};

TEST(ScreenModeMenu, MarksAndWhitensTheSelectedPageOnItsBlackBox) {
    for (int page : kSelectors) {
        SCOPED_TRACE(page);
        DisplayOnSurface<Pfd> pfd;
        DrawScreenModeMenu(pfd.display, static_cast<std::int16_t>(page));
        EXPECT_TRUE(CallsAre(pfd.Take(), ScreenMenu(page)));
    }
}

TEST(StatusModeMenu, MarksAndWhitensTheSelectedSubPageBesideItsBracketAndArrows) {
    for (int status : kSelectors) {
        SCOPED_TRACE(status);
        DisplayOnSurface<Pfd> pfd;
        DrawStatusModeMenu(pfd.display, static_cast<std::int16_t>(status));
        EXPECT_TRUE(CallsAre(pfd.Take(), StatusMenu(kPfdStatusMenu, status, status)));
    }
}

// The mark follows the argument; the white label follows the unit's own cached sub-page.
TEST(CduStatusModeMenu, WhitensTheCachedSubPageAndMarksTheGivenOne) {
    struct Case {
        int mark;
        std::int16_t cached;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {4, 4}, {1, 3}, {7, 7}, {-1, -1}, {3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mark << " " << c.cached);
        simValueCache.cduStatusMode.Set(c.cached);
        DisplayOnSurface<Tev_Cdu> cdu(708, 512);
        DrawCduStatusModeMenu(cdu.display, static_cast<std::int16_t>(c.mark));
        EXPECT_TRUE(CallsAre(cdu.Take(), StatusMenu(kCduStatusMenu, c.mark, c.cached)));
    }
    simValueCache.cduStatusMode.Set(0);
}

// A display dimmed to brightness 1 dims its green labels and nothing else: the white label, the
// black boxes and the green pens keep their full alpha.
TEST(Menus, OnADimmedDisplayOnlyTheGreenLabelsAreDimmed) {
    simValueCache.avionicsBusOn.Set(1);
    simValueCache.pfd2Offnightday.Set(1.0f);
    DisplayOnSurface<Pfd> pfd;
    pfd.display.displayNumber = 2;
    pfd.display.screenMode = 7;  // no page: the frame sets the brightness and ends
    RenderDisplay(pfd.display);
    pfd.Take();
    DrawScreenModeMenu(pfd.display, 3);
    DrawStatusModeMenu(pfd.display, 1);
    auto expected = ScreenMenu(3, kArgbDimGreen);
    for (auto& call : StatusMenu(kPfdStatusMenu, 1, 1, kArgbDimGreen)) expected.push_back(call);
    EXPECT_TRUE(CallsAre(pfd.Take(), expected));
    simValueCache.avionicsBusOn.Set(0);
    simValueCache.pfd2Offnightday.Set(0.0f);
}

}  // namespace
