// The bezel buttons of the four multi-function displays, as the aircraft's panels press them:
// the panel variables they write and the key events they send, from the value cache as last
// refreshed.
#include <gtest/gtest.h>

#include "cockpit_fixture.h"

namespace {

using testing_support::Click;
using testing_support::kClickOnly;
using testing_support::KeyEvents;
using testing_support::Writes;

// A panel variable to set before the cache refresh.
struct NamedValue {
    const char* name;
    double value;
};

// An aircraft variable with its index, set in percent units.
struct AircraftValue {
    const char* name;
    SINT32 index;
    double percent;
};

// One display press: the state set before the refresh, the button's event, and the panel writes
// and key events expected from it.
struct ButtonCase {
    const char* what;
    // Cases that set no screen mode are named as being on NAV, so they rely on the state the
    // fixture starts in.
    std::vector<NamedValue> named;
    std::vector<AircraftValue> aircraft;
    ID32 event;
    Writes writes;
    KeyEvents events;
};

void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.what;
}

// The maintenance layer of the SYST page on display D.
std::vector<NamedValue> Maintenance(int display, std::vector<NamedValue> more = {}) {
    // The arrays are indexed by display - 1, so display must be 1 to 4.
    static const char* const screens[] = {"PFD1_SCREEN_MODE", "PFD2_SCREEN_MODE",
                                          "PFD3_SCREEN_MODE", "PFD4_SCREEN_MODE"};
    static const char* const systems[] = {"PFD1_SYSTEM_MODE", "PFD2_SYSTEM_MODE",
                                          "PFD3_SYSTEM_MODE", "PFD4_SYSTEM_MODE"};
    // Screen mode 4 is the SYST page and system mode 11 its maintenance layer. The lock, fold
    // lever and wing fold buttons act only here: off this layer, left 2 only clicks. Left 2 sets
    // the lever with the left wing at 99 % and WING_FOLD 0, and clears it once WING_FOLD reaches
    // 99.96. It leaves the lever alone at WING_FOLD 50 or a left wing of 98 %.
    more.push_back({screens[display - 1], 4});
    // These two values are appended after more and set last, so they win over any entry in more
    // with the same name.
    more.push_back({systems[display - 1], 11});
    return more;
}

// The rotor-lock case of the edge list: both N1 0, left wing 1.5 %, rotor stopped, engine
// control 1 off and engine control 2 running.
const std::vector<AircraftValue> kWingAt1p5 = {{"FOLDING WING LEFT PERCENT", 0, 1.5}};
// In the lock cases, left 3 on the maintenance layer locks with both wings below 1 % (0.5 and 0.9)
// and unlocks a locked rotor. It refuses with a wing at 1 % or 2 %, both engine controls on,
// engine 2 at 1 % N1, or the rotor spinning. Left 4 sends the wing fold event only with
// Proprotor_Rate 5 and the rotor locked.
const std::vector<NamedValue> kEngine2Running = {{"Eng1_Ctrl", 0}, {"Eng2_Ctrl", 3}};

// Blades folded on a locked, stopped rotor, wing spread.
const std::vector<NamedValue> kReadyToFold = {
    {"Proprotor_Rate", 5}, {"Proprotor_Lock", 1}, {"WING_FOLD", 0}};

class DisplayBezelKeys : public testing_support::CockpitTest,
                         public ::testing::WithParamInterface<ButtonCase> {};

// Named values are set in order, so a later entry for the same name wins. Everything is set before
// RefreshValueCache, because the press reads the cache and not the live variables.
TEST_P(DisplayBezelKeys, WritesAndSendsFromTheCachedState) {
    const ButtonCase& c = GetParam();
    for (const auto& [name, value] : c.named) Set(name, value);
    for (const auto& a : c.aircraft) SetAircraft(a.name, a.index, "percent", a.percent);
    RefreshValueCache();
    // Discards the setup's writes, so only the press's writes are compared.
    TakeWrites();
    Press(c.event);
    EXPECT_EQ(TakeWrites(), c.writes);
    EXPECT_EQ(TakeEvents(), c.events);
}

// Event numbers read 0x11, then the display (1 to 4, and 5 for the CDU), the row (1 top, 2 left, 3
// right) and the button, as the case names show: 0x11235 is PFD2 right 5. Top buttons 1 to 5 write
// screen modes 0 to 4, and top 5 also resets the system mode to 0. On NAV, right 4 raises ZCase
// and right 3 lowers it, with no change at 20 and at 5. Right 1 steps TerrainWarna and wraps from
// 2 to 0, and left 3 sets DecenterY to 1 when it is 0 and to 0 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DisplayBezelKeys,
    ::testing::Values(
        // Top row: pages of the display the button belongs to.
        ButtonCase{"PFD1 top 1: PFD page",
                   {{"PFD1_SCREEN_MODE", 3}},
                   {},
                   0x11111,
                   Click({{"PFD1_SCREEN_MODE", 0}}),
                   {}},
        ButtonCase{"PFD2 top 2: NAV page", {}, {}, 0x11212, Click({{"PFD2_SCREEN_MODE", 1}}), {}},
        ButtonCase{"PFD3 top 3: FLIR page", {}, {}, 0x11313, Click({{"PFD3_SCREEN_MODE", 2}}), {}},
        ButtonCase{"PFD4 top 4: STAT page", {}, {}, 0x11414, Click({{"PFD4_SCREEN_MODE", 3}}), {}},
        ButtonCase{"PFD2 top 5: SYST page, operator layer",
                   {{"PFD2_SYSTEM_MODE", 11}},
                   {},
                   0x11215,
                   Click({{"PFD2_SCREEN_MODE", 4}, {"PFD2_SYSTEM_MODE", 0}}),
                   {}},

        // Right column on the NAV, STAT and SYST pages.
        ButtonCase{
            "PFD2 right 5 on the PFD page", {{"PFD2_SCREEN_MODE", 0}}, {}, 0x11235, kClickOnly, {}},
        ButtonCase{"PFD3 right 4 on NAV at range 20", {{"ZCase", 20}}, {}, 0x11334, kClickOnly, {}},
        ButtonCase{"PFD3 right 4 on NAV at range 12",
                   {{"ZCase", 12}},
                   {},
                   0x11334,
                   Click({{"ZCase", 13}}),
                   {}},
        ButtonCase{"PFD3 right 4 on SYST, operator layer",
                   {{"PFD3_SCREEN_MODE", 4}},
                   {},
                   0x11334,
                   Click({{"PFD3_SYSTEM_MODE", 11}}),
                   {}},
        ButtonCase{"PFD3 right 4 on SYST, maintenance layer",
                   Maintenance(3),
                   {},
                   0x11334,
                   Click({{"PFD3_SYSTEM_MODE", 11}}),
                   {}},
        ButtonCase{"PFD3 right 4 on ICE: propeller de-ice",
                   {{"PFD3_SCREEN_MODE", 3}, {"PFD3_STATUS_MODE", 3}},
                   {},
                   0x11334,
                   kClickOnly,
                   {{0x10322, 0}}},
        ButtonCase{"PFD1 right 1 on STAT, first sub-page",
                   {{"PFD1_SCREEN_MODE", 3}},
                   {},
                   0x11131,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 right 1 on STAT, ENG sub-page",
                   {{"PFD1_SCREEN_MODE", 3}, {"PFD1_STATUS_MODE", 2}},
                   {},
                   0x11131,
                   Click({{"PFD1_STATUS_MODE", 1}}),
                   {}},
        ButtonCase{"PFD1 right 1 on NAV, map mode 2",
                   {{"PFD1_SCREEN_MODE", 1}, {"TerrainWarna", 2}},
                   {},
                   0x11131,
                   Click({{"TerrainWarna", 0}}),
                   {}},
        ButtonCase{"PFD1 right 1 on NAV, map mode 0",
                   {{"PFD1_SCREEN_MODE", 1}},
                   {},
                   0x11131,
                   Click({{"TerrainWarna", 1}}),
                   {}},
        ButtonCase{"PFD4 right 2 on STAT, last sub-page",
                   {{"PFD4_SCREEN_MODE", 3}, {"PFD4_STATUS_MODE", 4}},
                   {},
                   0x11432,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD4 right 2 on STAT, FCS sub-page",
                   {{"PFD4_SCREEN_MODE", 3}, {"PFD4_STATUS_MODE", 1}},
                   {},
                   0x11432,
                   Click({{"PFD4_STATUS_MODE", 2}}),
                   {}},
        ButtonCase{"PFD2 right 3 on NAV at range 5", {{"ZCase", 5}}, {}, 0x11233, kClickOnly, {}},
        ButtonCase{"PFD2 right 3 on NAV at range 6",
                   {{"ZCase", 6}},
                   {},
                   0x11233,
                   Click({{"ZCase", 5}}),
                   {}},
        ButtonCase{"PFD2 right 3 on ICE: anti-ice mode 2 -> 0",
                   {{"PFD2_SCREEN_MODE", 3}, {"PFD2_STATUS_MODE", 3}, {"AntiIce_Auto", 2}},
                   {},
                   0x11233,
                   Click({{"AntiIce_Auto", 0}}),
                   {}},
        ButtonCase{"PFD1 right 5 on ICE: structural de-ice",
                   {{"PFD1_SCREEN_MODE", 3}, {"PFD1_STATUS_MODE", 3}},
                   {},
                   0x11135,
                   kClickOnly,
                   {{0x10321, 0}}},
        ButtonCase{"PFD1 right 6 on ICE: pitot heat",
                   {{"PFD1_SCREEN_MODE", 3}, {"PFD1_STATUS_MODE", 3}},
                   {},
                   0x11136,
                   kClickOnly,
                   {{0x10142, 0}}},
        ButtonCase{"PFD4 right 7 on ICE: both engines' anti-ice",
                   {{"PFD4_SCREEN_MODE", 3}, {"PFD4_STATUS_MODE", 3}},
                   {},
                   0x11437,
                   kClickOnly,
                   {{0x103B4, 0}, {0x103B5, 0}}},
        ButtonCase{"PFD4 right 7 on FCS",
                   {{"PFD4_SCREEN_MODE", 3}, {"PFD4_STATUS_MODE", 1}},
                   {},
                   0x11437,
                   kClickOnly,
                   {}},

        // Left column: decentring on NAV, rotor lock, fold lever and wing fold on maintenance.
        ButtonCase{"PFD3 left 3 on NAV, centred", {}, {}, 0x11323, Click({{"DecenterY", 1}}), {}},
        ButtonCase{"PFD3 left 3 on NAV, decentred",
                   {{"DecenterY", 0.5}},
                   {},
                   0x11323,
                   Click({{"DecenterY", 0}}),
                   {}},
        ButtonCase{"PFD1 left 3: lock at wing 1.5 %, engine control 2 on",
                   Maintenance(1, kEngine2Running),
                   kWingAt1p5,
                   0x11123,
                   Click({{"Proprotor_Lock", 1}}),
                   {}},
        ButtonCase{"PFD2 left 3: no lock at wing 1.5 %, engine control 2 on",
                   Maintenance(2, kEngine2Running),
                   kWingAt1p5,
                   0x11223,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD3 left 3: lock at wing 1.5 %, engine control 2 on",
                   Maintenance(3, kEngine2Running),
                   kWingAt1p5,
                   0x11323,
                   Click({{"Proprotor_Lock", 1}}),
                   {}},
        ButtonCase{"PFD4 left 3: unlock",
                   Maintenance(4, {{"Proprotor_Lock", 1}}),
                   {},
                   0x11423,
                   Click({{"Proprotor_Lock", 0}}),
                   {}},
        ButtonCase{"PFD2 left 3: lock with both wings below 1 %",
                   Maintenance(2),
                   {{"FOLDING WING LEFT PERCENT", 0, 0.5}, {"FOLDING WING RIGHT PERCENT", 0, 0.9}},
                   0x11223,
                   Click({{"Proprotor_Lock", 1}}),
                   {}},
        ButtonCase{"PFD2 left 3: no lock with the right wing at 1 %",
                   Maintenance(2),
                   {{"FOLDING WING RIGHT PERCENT", 0, 1}},
                   0x11223,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 3: no lock with both engine controls on",
                   Maintenance(1, {{"Eng1_Ctrl", 3}, {"Eng2_Ctrl", 3}}),
                   {},
                   0x11123,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 3: no lock with engine 2 at 1 % N1",
                   Maintenance(1),
                   {{"TURB ENG CORRECTED N1", 2, 1}},
                   0x11123,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 3: no lock with the rotor turning",
                   Maintenance(1, {{"Proprotor_Spin", 1}}),
                   {},
                   0x11123,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 3: no lock with the wing at 2 %",
                   Maintenance(1),
                   {{"FOLDING WING LEFT PERCENT", 0, 2}},
                   0x11123,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 2: no lever with the wing half stowed",
                   Maintenance(1, {{"WING_FOLD", 50}}),
                   {{"FOLDING WING LEFT PERCENT", 0, 99}},
                   0x11122,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 2: lever with the wing spread",
                   Maintenance(1),
                   {{"FOLDING WING LEFT PERCENT", 0, 99}},
                   0x11122,
                   Click({{"WING_FOLD_LEVER", 1}}),
                   {}},
        ButtonCase{"PFD1 left 2: lever back with the wing stowed",
                   Maintenance(1, {{"WING_FOLD", 99.96}, {"WING_FOLD_LEVER", 1}}),
                   {{"FOLDING WING LEFT PERCENT", 0, 99}},
                   0x11122,
                   Click({{"WING_FOLD_LEVER", 0}}),
                   {}},
        ButtonCase{"PFD1 left 2: no lever with the left wing at 98 %",
                   Maintenance(1),
                   {{"FOLDING WING LEFT PERCENT", 0, 98}},
                   0x11122,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD1 left 2: no lever off the maintenance layer",
                   {{"PFD1_SCREEN_MODE", 4}},
                   {{"FOLDING WING LEFT PERCENT", 0, 99}},
                   0x11122,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD2 left 4: wing fold",
                   Maintenance(2, kReadyToFold),
                   {},
                   0x11224,
                   kClickOnly,
                   {{0x10356, 0}}},
        ButtonCase{"PFD2 left 4: no wing fold with the rotor unlocked",
                   Maintenance(2, {{"Proprotor_Rate", 5}}),
                   {},
                   0x11224,
                   kClickOnly,
                   {}},
        ButtonCase{"PFD2 left 4: no wing fold with the blades at 6",
                   Maintenance(2, {{"Proprotor_Rate", 6}, {"Proprotor_Lock", 1}}),
                   {},
                   0x11224,
                   kClickOnly,
                   {}},

        // Display 4's left button 1 only clicks.
        ButtonCase{"PFD4 left 1", {}, {}, 0x11421, kClickOnly, {}}),
    testing_support::CaseName<ButtonCase>);

// Keys with no action: buttons outside the layout (button 0 or 8, display 6), left 1 on displays 1
// and 2 while PFD4 left 1 still clicks, the wing fold event itself, 0 and 0xFFFFFFFF.
class IgnoredKeys : public testing_support::CockpitTest,
                    public ::testing::WithParamInterface<ID32> {};

TEST_P(IgnoredKeys, NeitherClickNorAct) {
    // PFD1 is put on the ICE sub-page of STAT, where right-column keys send events, so any key
    // that acted would show up in the writes or events.
    Set("PFD1_SCREEN_MODE", 3);
    Set("PFD1_STATUS_MODE", 3);
    RefreshValueCache();
    TakeWrites();
    Press(GetParam(), 1);
    // Not even the button sound is written.
    EXPECT_EQ(TakeWrites(), Writes{});
    EXPECT_EQ(TakeEvents(), KeyEvents{});
}

INSTANTIATE_TEST_SUITE_P(Numbers, IgnoredKeys,
                         ::testing::Values(0x11121, 0x11125, 0x11221, 0x11138, 0x11100, 0x11511,
                                           0x11524, 0x11526, 0x11538, 0x11542, 0x11611, 0x11000,
                                           0x10356, 0x0, 0xFFFFFFFF),
                         [](const auto& info) {
                             // The hex of the event names each case.
                             return "Event" + testing_support::Hex(info.param);
                         });

class BezelKeyPresses : public testing_support::CockpitTest {};

TEST_F(BezelKeyPresses, TwoPressesBetweenRefreshesActOnTheSameCachedValues) {
    Set("PFD1_SCREEN_MODE", 3);
    Set("PFD1_STATUS_MODE", 1);
    RefreshValueCache();
    TakeWrites();
    Press(0x11132);
    Press(0x11132);
    // Both presses write 2, because each reads status 1 from the cache and not the other press's
    // write. The middle button_sound write belongs to one press, and Click adds the other.
    EXPECT_EQ(TakeWrites(),
              Click({{"PFD1_STATUS_MODE", 2}, {"button_sound", 1}, {"PFD1_STATUS_MODE", 2}}));
    RefreshValueCache();
    Press(0x11132);
    // After the refresh the cache holds 2, so the press writes 3.
    EXPECT_EQ(TakeWrites(), Click({{"PFD1_STATUS_MODE", 3}}));
}

}  // namespace
