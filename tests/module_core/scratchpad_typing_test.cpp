// The CDU scratchpad: typed keys arriving as the key event 0x11600, and the keyboard captured
// through SimConnect while Tab is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cockpit_fixture.h"
#include "module_core/scratchpad/cdu_scratchpad.h"

namespace {

using testing_support::KeyEvents;
using testing_support::Writes;
using Keys = std::vector<UINT32>;
using KeyStrokes = std::vector<host::SimConnectSim::KeyStroke>;

// Typed keys arrive as this key event, and its parameter is an index into the scratchpad's
// keyboard table; the capture tests below show that a release sends the same index plus 100.
constexpr ID32 kTypedKey = 0x11600;

// Key indices of the scratchpad's keyboard table.
constexpr UINT32 kBackspace = 0, kSpace = 2, kNumDel = 3, kDigit0 = 4, kLetterA = 14;
// kMinus, kAdd and kSubtract all act on signs: on an empty pad or after a digit they type '+', and
// on a sign just before the cursor they flip it in place.
constexpr UINT32 kAdd = 50, kSubtract = 51, kDecimal = 52, kMinus = 55;

// Reads the module's static "cduScratchpad" directly, so each test checks the text and cursor that
// the keys leave behind without drawing anything.
class Scratchpad : public testing_support::CockpitTest {
  protected:
    CduScratchpad& pad() { return Static<CduScratchpad>("cduScratchpad"); }

    // Sends one key event per index, in order, so a single call can type a whole entry.
    void Type(const Keys& keys) {
        for (const UINT32 key : keys) Press(kTypedKey, key);
    }

    // The text up to its terminator, which lies within the 20 bytes.
    std::string Text() {
        std::string text;
        // The walk covers all 20 bytes, so a zero that a non-character key stores mid-text ends
        // the visible text there, even if characters lie after it.
        for (const auto& c : pad().entryText) {
            if (c == '\0') return text;
            text += c;
        }
        // A pad with no zero byte fails the test but still returns its 20 characters, so the
        // following expectations report something readable.
        ADD_FAILURE() << "no terminator in the scratchpad";
        return text;
    }

    std::int32_t Cursor() { return pad().entryCursor; }
};

// Both kBackspace and kNumDel remove the character before the cursor: "123.45" at 6 becomes
// "123.4" at 5, then "123." at 4.
TEST_F(Scratchpad, TypesAFrequencyAndDeletesBeforeTheCursorWithoutAClick) {
    Type({kDigit0 + 1, kDigit0 + 2, kDigit0 + 3, kDecimal, kDigit0 + 4, kDigit0 + 5});
    EXPECT_EQ(Text(), "123.45");
    EXPECT_EQ(Cursor(), 6);
    Type({kBackspace});
    EXPECT_EQ(Text(), "123.4");
    EXPECT_EQ(Cursor(), 5);
    Type({kNumDel});
    EXPECT_EQ(Text(), "123.");
    EXPECT_EQ(Cursor(), 4);
    // Typing stays inside the module: no variable writes and no key events reach the simulator.
    EXPECT_EQ(TakeWrites(), Writes{});
    EXPECT_EQ(TakeEvents(), KeyEvents{});
}

TEST_F(Scratchpad, LettersSpaceNumpadDigitsAndSlashes) {
    // kLetterA+13 is N and +25 is Z; index 40 is a numpad 0 and 49 a 9; 53 and 57 both give a
    // slash, and 56 gives a dot.
    Type({kLetterA + 13, kLetterA + 25, kSpace, 40, 49, 53, 57, 56});
    EXPECT_EQ(Text(), "NZ 09//.");
}

TEST_F(Scratchpad, SignKeysGivePlusThenFlipInPlace) {
    Type({kMinus});
    EXPECT_EQ(Text(), "+");
    Type({kAdd});
    EXPECT_EQ(Text(), "-");
    Type({kSubtract});
    EXPECT_EQ(Text(), "+");
    EXPECT_EQ(Cursor(), 1);
    // After the backspace and a 5, kMinus follows a digit, so it appends '+' rather than flipping
    // anything.
    Type({kBackspace, kDigit0 + 5, kMinus});
    EXPECT_EQ(Text(), "5+");
}

TEST_F(Scratchpad, HoldsNineteenCharactersAndDropsTheRest) {
    // The buffer is 20 bytes, and the last one stays the terminator, so 19 characters fill it.
    Type(Keys(19, kLetterA));
    const std::string full(19, 'A');
    EXPECT_EQ(Text(), full);
    // When the pad is full, every character and sign key is dropped and the cursor stays at 19.
    Type({kLetterA + 1, kDigit0, kSpace, kAdd, kDecimal});
    EXPECT_EQ(Text(), full);
    EXPECT_EQ(Cursor(), 19);
    EXPECT_EQ(pad().entryText[19], '\0');
    // One backspace frees position 18, so kAdd after an 'A' types '+'; kSubtract then flips that
    // sign in place, even though the pad is full again.
    Type({kBackspace, kAdd});
    EXPECT_EQ(Text(), std::string(18, 'A') + "+");
    Type({kSubtract});
    EXPECT_EQ(Text(), std::string(18, 'A') + "-");
    EXPECT_EQ(Cursor(), 19);
}

TEST_F(Scratchpad, ReleasesChangeNothingAndADeleteOnEmptyStaysAtZero) {
    // Indices 100, 105, 157, 158, 1000 and 0x7FFFFFFF change neither the text nor the cursor.
    Type({kDigit0 + 7, 100, 105, 157, 158, 1000, 0x7FFFFFFF});
    EXPECT_EQ(Text(), "7");
    EXPECT_EQ(Cursor(), 1);
    // Deleting on an empty pad leaves the cursor at 0 rather than moving it below.
    Type({kBackspace, kBackspace, kNumDel});
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Cursor(), 0);
}

TEST_F(Scratchpad, KeysThatAreNoCharacterStoreAZeroAndEndTheVisibleText) {
    for (const UINT32 key : {1u, 58u, 99u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(key);
        // The three backspaces take the cursor back to 0 after the previous round. Then "1" goes
        // to byte 0, the key stores a zero at byte 1, and "2" goes to byte 2 with the cursor at 3,
        // so Text() stops at "1".
        Type({kBackspace, kBackspace, kBackspace, kDigit0 + 1, key, kDigit0 + 2});
        EXPECT_EQ(Text(), "1");
        EXPECT_EQ(Cursor(), 3);
        EXPECT_EQ(pad().entryText[2], '2');
    }
}

// Drives the simulated SimConnect keyboard rather than the key event, to check which strokes the
// client captures and which it passes on.
class KeyboardCapture : public Scratchpad {
  protected:
    void Stroke(const std::string& key) {
        host.simconnect().PressKey(key);
        host.simconnect().ReleaseKey(key);
    }
    // Strokes that the client let through to the simulator, each as a key name and whether it was
    // a press.
    const auto& ToSimulator() { return host.simconnect().keysToSimulator; }
};

TEST_F(KeyboardCapture, HoldingTabRelaysTheKeysToTheScratchpadAndMasksThemFromTheSimulator) {
    host.simconnect().PressKey("Tab");
    Stroke("5");
    Stroke("VK_DECIMAL");
    Stroke("2");
    host.simconnect().ReleaseKey("Tab");
    // With Tab held, "5" gives index 9 on press and 109 on release, VK_DECIMAL gives 52 and 152,
    // and "2" gives 6 and 106.
    EXPECT_EQ(TakeEvents(), (KeyEvents{{kTypedKey, 9},
                                       {kTypedKey, 109},
                                       {kTypedKey, 52},
                                       {kTypedKey, 152},
                                       {kTypedKey, 6},
                                       {kTypedKey, 106}}));
    EXPECT_EQ(ToSimulator(), KeyStrokes{});
    EXPECT_EQ(Text(), "5.2");

    // Once Tab is up, the same key goes to the simulator, and the scratchpad keeps "5.2".
    Stroke("5");
    EXPECT_EQ(TakeEvents(), KeyEvents{});
    EXPECT_EQ(ToSimulator(), (KeyStrokes{{"5", true}, {"5", false}}));
    EXPECT_EQ(Text(), "5.2");
}

TEST_F(KeyboardCapture, BeforeTheFirstTabTheKeysReachTheSimulator) {
    Stroke("5");
    EXPECT_EQ(TakeEvents(), KeyEvents{});
    EXPECT_EQ(ToSimulator(), (KeyStrokes{{"5", true}, {"5", false}}));
    EXPECT_EQ(Text(), "");
}

TEST_F(KeyboardCapture, TabIsCapturedButNeverRelayed) {
    // Tab on its own is kept from the simulator but produces no key event.
    Stroke("Tab");
    Stroke("Tab");
    EXPECT_EQ(TakeEvents(), KeyEvents{});
    EXPECT_EQ(ToSimulator(), KeyStrokes{});
}

TEST_F(KeyboardCapture, KeysTheClientDoesNotMapReachTheSimulatorEvenWhileTabIsHeld) {
    host.simconnect().PressKey("Tab");
    // F1 has no index in the client's table, so holding Tab does not stop it.
    Stroke("F1");
    host.simconnect().ReleaseKey("Tab");
    EXPECT_EQ(TakeEvents(), KeyEvents{});
    EXPECT_EQ(ToSimulator(), (KeyStrokes{{"F1", true}, {"F1", false}}));
}

TEST(KeyboardWithoutClient, AFailedOpenCapturesNothing) {
    host::Host host;
    // If SimConnect fails to open there is no client, so both Tab and "5" reach the simulator as
    // presses and no key event is sent.
    host.simconnect().failOpen = true;
    host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1");
    host.Start();
    host.simconnect().PressKey("Tab");
    host.simconnect().PressKey("5");
    EXPECT_EQ(host.sim().TakeSentKeyEvents().size(), 0u);
    EXPECT_EQ(host.simconnect().keysToSimulator, (KeyStrokes{{"Tab", true}, {"5", true}}));
}

TEST(ScratchpadAtOpen, TheClientsOpenEmptiesTheTextButLeavesTheCursor) {
    host::Host host;
    host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1");
    auto& pad = host::ModuleStatic<CduScratchpad>(host.module("Tev_QX40B"), "cduScratchpad");
    // Fills "XYZ" through the module static before Start, so the cursor is 3 when the client
    // opens.
    for (const char c : {'X', 'Y', 'Z'}) pad.entryText[pad.entryCursor++] = c;
    host.Start();
    // Every one of the 20 bytes is zeroed by the open, yet the cursor is left at 3.
    for (const auto& c : pad.entryText) EXPECT_EQ(c, '\0');
    EXPECT_EQ(pad.entryCursor, 3);
}

}  // namespace
