// The CDU's line keys send the number typed in its scratchpad as the radio page last showed it:
// typed on the keyboard, drawn by the unit's render thread, sent by a key of another panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "host/host.h"
#include "support/run_script.h"

namespace {

constexpr ID32 kCduLeft1 = 0x11521;
constexpr ID32 kComRadioSet = 0x100AB;
constexpr ID32 kTypedKey = 0x11600;

class CduLineKeys : public ::testing::Test {
  protected:
    CduLineKeys()
        : pfd1(host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1")),
          cdu(host.AddGauge("Tev_QX40B!tev_cdu, 0, 0, 708, 512")) {
        host.sim().aircraft().Set("ELECTRICAL AVIONICS BUS VOLTAGE", 0, *host::FindUnit("volts"),
                                  28);
        host.sim().SetNamedVariable("cdu_offnightday", 2);
        host.sim().SetNamedVariable("TEVCDU_SCREEN_MODE", 3);
        host.Start();
    }

    void Type(const std::string& text) { testing_support::RunOn(host, "type " + text + "\n"); }

    // Frames until the unit has shown a page drawn after this call; it is idle afterwards.
    void ShowNextPicture() {
        ASSERT_TRUE(host.Settle());
        ASSERT_TRUE(host.WaitForPicture(cdu));
    }

    // The COM1 frequencies the left line key 1 sends, one press.
    std::vector<UINT32> PressCom1() {
        host.sim().TakeSentKeyEvents();
        host.sim().SendKeyEvent(kCduLeft1, 0);
        std::vector<UINT32> sent;
        for (const auto& event : host.sim().TakeSentKeyEvents()) {
            if (event.id == kComRadioSet) sent.push_back(event.data);
        }
        return sent;
    }

    host::Host host;
    host::GaugeInstance& pfd1;
    host::GaugeInstance& cdu;
};

TEST_F(CduLineKeys, ATypedFrequencyIsSentOnceThePageHasShownIt) {
    Type("121.5");
    ShowNextPicture();
    EXPECT_EQ(PressCom1(), std::vector<UINT32>{0x12150});
}

// A key pressed before the next frame of the page sends the number of the frame before.
TEST_F(CduLineKeys, AKeyPressedBeforeThePageRedrawsSendsTheNumberItShowed) {
    Type("121.5");
    ShowNextPicture();
    Type("3");
    EXPECT_EQ(PressCom1(), std::vector<UINT32>{0x12150});
    ShowNextPicture();
    EXPECT_EQ(PressCom1(), std::vector<UINT32>{0x12153});
}

// Keys typed and line keys pressed on the panel thread while the unit's render thread draws the
// page: every frequency sent is that of a whole text the scratchpad held.
TEST_F(CduLineKeys, TypingAndPressingWhileThePageIsDrawnSendsWholeNumbers) {
    constexpr UINT32 kBackspace = 0, kDigit1 = 5, kDecimal = 52;
    // "1", "1.", "1.1", "1.11", then deleted again: 0, 1, 1.1 and 1.11 MHz.
    const UINT32 keys[] = {kDigit1,    kDecimal,   kDigit1,    kDigit1,
                           kBackspace, kBackspace, kBackspace, kBackspace};
    const std::vector<UINT32> whole = {0, 0x100, 0x110, 0x111};
    const int pictures = cdu.pictureCount() + 5;
    std::size_t key = 0;
    while (cdu.pictureCount() < pictures) {
        host.sim().SendKeyEvent(kTypedKey, keys[key++ % std::size(keys)]);
        for (const UINT32 sent : PressCom1()) {
            EXPECT_NE(std::find(whole.begin(), whole.end(), sent), whole.end()) << std::hex << sent;
        }
        host.Frame();
    }
}

}  // namespace
