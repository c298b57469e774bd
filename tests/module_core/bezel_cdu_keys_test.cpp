// The CDU's bezel buttons: status sub-pages and ice protection on its STAT page; radios,
// altimeter setting and transponder tuned to the scratchpad's number on its radio page.
#include <gtest/gtest.h>

#include <atomic>
#include <limits>

#include "cockpit_fixture.h"

namespace {

using testing_support::Click;
using testing_support::kClickOnly;
using testing_support::KeyEvents;
using testing_support::Writes;

// Key events that the radio page sends. In those cases the expected writes hold only the button
// sound.
constexpr ID32 kComRadioSet = 0x100AB;
constexpr ID32 kCom2RadioSet = 0x1038A;
constexpr ID32 kNav1RadioSet = 0x100AC;
constexpr ID32 kNav2RadioSet = 0x100AD;
constexpr ID32 kKohlsmanSet = 0x101F8;
constexpr ID32 kXpndrSet = 0x100B3;

// Values of TEVCDU_SCREEN_MODE that select the STAT and radio pages. Group 4 writes 0 to show the
// data page.
constexpr double kStatPage = 2;
constexpr double kRadioPage = 3;

// One CDU press: the page and sub-page set before the cache refresh, the number stored in
// cduEntryValue, the button's event, and the writes and key events expected back.
struct CduCase {
    const char* what;
    double screenMode;
    double statusMode;
    float entry;  // the scratchpad's number, as the radio page last computed it
    ID32 event;
    Writes writes;
    KeyEvents events;
};

void PrintTo(const CduCase& c, std::ostream* out) {
    *out << c.what;
}

// Builds a radio-page case with sub-page 0. Only the click is written, and one event carries the
// converted entry as its data.
CduCase Radio(const char* what, ID32 button, float entry, ID32 event, UINT32 data) {
    return {what, kRadioPage, 0, entry, button, kClickOnly, {{event, data}}};
}

// Builds a STAT-page case with entry 0. Click adds the button sound to the expected writes, and by
// default no key event is expected.
CduCase Stat(const char* what, double statusMode, ID32 button, Writes writes,
             KeyEvents events = {}) {
    return {what, kStatPage, statusMode, 0, button, Click(std::move(writes)), std::move(events)};
}

class CduBezelKeys : public testing_support::CockpitTest,
                     public ::testing::WithParamInterface<CduCase> {};

TEST_P(CduBezelKeys, WritesAndSendsFromTheCachedPageAndTheEntry) {
    const CduCase& c = GetParam();
    Set("TEVCDU_SCREEN_MODE", c.screenMode);
    Set("CDU_STATUS_MODE", c.statusMode);
    RefreshValueCache();
    // cduEntryValue is set directly after the refresh, so the press uses this number rather than
    // one worked out from a scratchpad.
    Static<std::atomic<float>>("cduEntryValue") = c.entry;
    // Discards the writes made during setup, so only the press's own writes are compared.
    TakeWrites();
    Press(c.event);
    EXPECT_EQ(TakeWrites(), c.writes);
    EXPECT_EQ(TakeEvents(), c.events);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The data holds the entry's decimal digits written as hex digits: 123.45 goes out as 0x12345 and
// 110.5 as 0x11050. A millibar setting goes out in sixteenths, so 1013.2 gives 16211. -5 on COM1
// gives 0x94966796, the low eight digits of 4294966796, which is -500 read as unsigned 32 bits. A
// squawk of 5e9 keeps 705032704 and so sends 0x05032704.
INSTANTIATE_TEST_SUITE_P(
    RadioPage, CduBezelKeys,
    ::testing::Values(
        Radio("COM1 123.45 keeps its last digit", 0x11521, 123.45f, kComRadioSet, 0x12345),
        Radio("COM1 0", 0x11521, 0.0f, kComRadioSet, 0),
        Radio("COM2 118.25", 0x11522, 118.25f, kCom2RadioSet, 0x11825),
        Radio("NAV1 110.5", 0x11523, 110.5f, kNav1RadioSet, 0x11050),
        Radio("Baro 1013.2 mb in sixteenths", 0x11525, 1013.2f, kKohlsmanSet, 16211),
        Radio("Squawk 7700", 0x11527, 7700.0f, kXpndrSet, 0x7700),
        Radio("Right 1 tunes COM1", 0x11531, 121.5f, kComRadioSet, 0x12150),
        Radio("Right 2 tunes COM2", 0x11532, 121.5f, kCom2RadioSet, 0x12150),
        Radio("Right 3 tunes NAV2", 0x11533, 113.9f, kNav2RadioSet, 0x11390),
        Radio("Right 4 tunes NAV2 too", 0x11534, 113.9f, kNav2RadioSet, 0x11390),
        Radio("Baro 29.92 inHg in sixteenths of a millibar", 0x11535, 29.92f, kKohlsmanSet, 16212),
        Radio("Right 7 squawks", 0x11537, 1200.0f, kXpndrSet, 0x1200),
        Radio("A negative number wraps as its 32-bit pattern", 0x11521, -5.0f, kComRadioSet,
              0x94966796),
        Radio("A squawk beyond 32 bits keeps the low 32 bits", 0x11527, 5e9f, kXpndrSet,
              0x05032704),
        Radio("A number beyond 64 bits sends 0", 0x11521, 1e30f, kComRadioSet, 0),
        Radio("Not a number sends 0", 0x11527, kNaN, kXpndrSet, 0),
        CduCase{"Right 6 only clicks", kRadioPage, 0, 121.5f, 0x11536, kClickOnly, {}},
        CduCase{"Radio keys off the radio page", 0, 0, 121.5f, 0x11521, kClickOnly, {}},
        CduCase{"Group 4 shows the data page",
                kRadioPage,
                0,
                0,
                0x11541,
                Click({{"TEVCDU_SCREEN_MODE", 0}}),
                {}}),
    testing_support::CaseName<CduCase>);

// Sub-pages run from 0 to 4. Right 1 steps back and right 2 steps on, and each stops at its end.
// On sub-page 3 (ICE), right 3 writes the anti-ice mode, and right 4 to right 7 send the de-ice,
// pitot heat and engine anti-ice events.
INSTANTIATE_TEST_SUITE_P(
    StatPage, CduBezelKeys,
    ::testing::Values(Stat("Right 1 on the first sub-page", 0, 0x11531, {}),
                      Stat("Right 1 steps back", 2, 0x11531, {{"CDU_STATUS_MODE", 1}}),
                      Stat("Right 2 on the last sub-page", 4, 0x11532, {}),
                      Stat("Right 2 steps on", 0, 0x11532, {{"CDU_STATUS_MODE", 1}}),
                      Stat("Right 3 on ICE: anti-ice mode", 3, 0x11533, {{"AntiIce_Auto", 1}}),
                      Stat("Right 3 on FCS", 1, 0x11533, {}),
                      Stat("Right 4 on ICE: propeller de-ice", 3, 0x11534, {}, {{0x10322, 0}}),
                      Stat("Right 5 on ICE: structural de-ice", 3, 0x11535, {}, {{0x10321, 0}}),
                      Stat("Right 6 on ICE: pitot heat", 3, 0x11536, {}, {{0x10142, 0}}),
                      Stat("Right 7 on ICE: engines anti-ice", 3, 0x11537, {},
                           {{0x103B4, 0}, {0x103B5, 0}}),
                      Stat("Right 7 on ELEC", 4, 0x11537, {}),
                      Stat("Left 1 tunes nothing", 0, 0x11521, {}),
                      Stat("Group 4 shows the data page", 1, 0x11541, {{"TEVCDU_SCREEN_MODE", 0}})),
    testing_support::CaseName<CduCase>);

// Probe_AirRefuel before the press, and the writes expected after it.
struct ProbeCase {
    double probe;
    Writes writes;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << "from setting " << c.probe;
}

class CduRefuelProbe : public testing_support::CockpitTest,
                       public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(CduRefuelProbe, StepsThroughItsThreeSettingsOnTheFuelSubPage) {
    Set("TEVCDU_SCREEN_MODE", kStatPage);
    Set("Probe_AirRefuel", GetParam().probe);
    RefreshValueCache();
    TakeWrites();
    Press(0x11534);
    EXPECT_EQ(TakeWrites(), Click(GetParam().writes));
    EXPECT_EQ(TakeEvents(), KeyEvents{});
}

// The probe steps 0, 1, 2 and back to 0. switch_probe_refuel is 1 only on the step to 1.
INSTANTIATE_TEST_SUITE_P(
    Settings, CduRefuelProbe,
    ::testing::Values(ProbeCase{0, {{"Probe_AirRefuel", 1}, {"switch_probe_refuel", 1}}},
                      ProbeCase{1, {{"Probe_AirRefuel", 2}, {"switch_probe_refuel", 0}}},
                      ProbeCase{2, {{"Probe_AirRefuel", 0}, {"switch_probe_refuel", 0}}}),
    [](const auto& info) { return "FromSetting" + std::to_string(int(info.param.probe)); });

}  // namespace
