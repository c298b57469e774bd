// The NAV and SYST pages through the panel host, as a pilot uses them: a bezel button pressed on
// the aircraft's panel changes what the display's next frame shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "platform/gdiplus/control_record.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/frame_record.h"

namespace {

using testing_support::kArgbBlack;
using testing_support::kArgbGreen;
using testing_support::kArgbWhite;
using zel::gdiplus::Contains;
using zel::gdiplus::Count;
using zel::gdiplus::Expect;
using zel::gdiplus::RecordedCall;

// Display 1's bezel buttons.
constexpr ID32 kTop5 = 0x11115;
constexpr ID32 kLeft3 = 0x11123;
constexpr ID32 kRight1 = 0x11131;
constexpr ID32 kRight3 = 0x11133;
constexpr ID32 kRight4 = 0x11134;

class NavAndSystKeys : public ::testing::Test {
  protected:
    NavAndSystKeys() : pfd1(host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1")) {
        host.sim().aircraft().Set("ELECTRICAL AVIONICS BUS VOLTAGE", 0, *host::FindUnit("volts"),
                                  28);
        Set("pfd1_offnightday", 2);
        host.Start();  // the module sets its starting pages here
    }

    void Set(const std::string& variable, double value) {
        host.sim().SetNamedVariable(variable, value);
    }
    double Get(const std::string& variable) { return host.sim().NamedVariable(variable); }
    void Press(ID32 button) { host.sim().SendKeyEvent(button, 0); }

    std::vector<RecordedCall> NextFrame() { return testing_support::RecordNextFrame(host, pfd1); }

    host::Host host;
    host::GaugeInstance& pfd1;
};

Expect Marked(const wchar_t* label) {
    return Expect::String(label).Argb(kArgbWhite);
}

TEST_F(NavAndSystKeys, TheMapModeKeyStepsThroughTheModesAndBlacksOutTheMapOff) {
    Set("PFD1_SCREEN_MODE", 1);
    Set("TerrainWarna", 0);
    ASSERT_TRUE(Contains(NextFrame(), Marked(L"*MAP1")));
    for (const wchar_t* shown : {L"*MAP2", L"*OFF", L"*MAP1"}) {
        SCOPED_TRACE(testing::Message() << "after the press, " << shown);
        Press(kRight1);
        const auto frame = NextFrame();
        EXPECT_TRUE(Contains(frame, Marked(shown)));
        const bool off = std::wstring(shown) == L"*OFF";
        // The frame's black square, and the page's own with the map off.
        EXPECT_EQ(Count(frame, Expect("FillRectangle").Argb(kArgbBlack).Args({0, 0, 512, 512})),
                  off ? 2u : 1u);
        EXPECT_EQ(pfd1.picture().At(300, 60), off ? kArgbBlack : 0u);
    }
}

TEST_F(NavAndSystKeys, TheCentringKeySwitchesBetweenRoseAndArc) {
    Set("PFD1_SCREEN_MODE", 1);
    Set("DecenterY", 0);
    const Expect arc = Expect("DrawArc").Args({6, 234, 500, 500, 230, 80});
    auto frame = NextFrame();
    ASSERT_TRUE(Contains(frame, Marked(L"CTR*")));
    ASSERT_FALSE(Contains(frame, arc));
    Press(kLeft3);
    frame = NextFrame();
    EXPECT_TRUE(Contains(frame, Marked(L"DCTR*")));
    EXPECT_TRUE(Contains(frame, arc));
    Press(kLeft3);
    frame = NextFrame();
    EXPECT_TRUE(Contains(frame, Marked(L"CTR*")));
    EXPECT_FALSE(Contains(frame, arc));
}

// The range keys move "ZCase" within 5 to 20; the page shows "ZFactor", the range that the
// aircraft's own panels make of it.
TEST_F(NavAndSystKeys, TheRangeKeysMoveTheRangeStepAndThePageShowsTheRange) {
    Set("PFD1_SCREEN_MODE", 1);
    Set("ZCase", 10);
    Set("ZFactor", 10);
    const auto range = [](const wchar_t* text) {
        return Expect::String(text).Box(435, 232, 80, 20).Argb(kArgbGreen);
    };
    ASSERT_TRUE(Contains(NextFrame(), range(L"10.")));
    Press(kRight4);
    NextFrame();
    EXPECT_EQ(Get("ZCase"), 11);
    Press(kRight3);
    Press(kRight3);  // both from the same cached step
    EXPECT_EQ(Get("ZCase"), 10);
    Set("ZFactor", 5);
    EXPECT_TRUE(Contains(NextFrame(), range(L"5.0")));
}

// The SYST key opens the operator layer, the right button 4 the maintenance layer, where the left
// button 3 locks the rotor and the check list marks the steps done.
TEST_F(NavAndSystKeys, TheSystKeysReachTheMaintenanceLayerAndItsRotorLock) {
    Set("PFD1_SCREEN_MODE", 0);
    Set("PFD1_SYSTEM_MODE", 11);
    NextFrame();
    Press(kTop5);
    EXPECT_TRUE(Contains(NextFrame(), Expect::String(L"SYSTEM LAYER OPERATOR")));
    Press(kRight4);
    auto frame = NextFrame();
    ASSERT_TRUE(Contains(frame, Expect::String(L"FLT RDY to FULL STOW")));
    const Expect lockRotorArrow = Expect("FillPath").Transform({1, 0, 0, 1, 145, 120});
    EXPECT_FALSE(Contains(frame, lockRotorArrow));
    Press(kLeft3);  // engines, blades and rotor at rest: the lock may close
    frame = NextFrame();
    EXPECT_EQ(Get("Proprotor_Lock"), 1);
    EXPECT_TRUE(Contains(frame, lockRotorArrow));
}

}  // namespace
