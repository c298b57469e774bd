// The key-event handler: which events are counted, named and logged, and when the log flushes.
#include "tests/key_trace/trace_fixture.h"

namespace trace_test {
namespace {

// The seven axis events, paired by index with their names in kAxisNames; the loop in
// AnyParameterTextIncludesTheAxisEvents relies on this order.
constexpr ID32 kAxisEvents[] = {0x100E2, 0x100E3, 0x100E4, 0x100E5, 0x100E6, 0x102F3, 0x102F4};
constexpr const char* kAxisNames[] = {
    "KEY_AXIS_ELEVATOR_SET", "KEY_AXIS_AILERONS_SET",  "KEY_AXIS_RUDDER_SET",
    "KEY_AXIS_THROTTLE_SET", "KEY_AXIS_ELEV_TRIM_SET", "KEY_AXIS_PROPELLER_SET",
    "KEY_AXIS_MIXTURE_SET",
};

// One event and data word, the name the counter's tooltip should show for it, and the single log
// line it should produce.
struct CountedCase {
    ID32 event;
    UINT32 data;
    const char* name;
    const char* line;
};

// The logged id is the event minus 0x10000, read as signed: 0x11111 gives 4369, and 0xFFFFFFFF
// gives 0xFFFEFFFF, which is -65537. Data is also logged signed, so 0xFFFFFFFF appears as -1.
// Every time is 1.000000 because each test holds the counter at one second.
const CountedCase kCountedCases[] = {
    {0x11111, 0, "User_Defined_Event",
     " Time= 1.000000 id= 4369 event= User_Defined_Event evdata= 0"},
    {0x10356, 0, "KEY_TOGGLE_WING_FOLD",
     " Time= 1.000000 id= 854 event= KEY_TOGGLE_WING_FOLD evdata= 0"},
    {0x10547, 7, "KEY_FUEL_DUMP_SWITCH_SET",
     " Time= 1.000000 id= 1351 event= KEY_FUEL_DUMP_SWITCH_SET evdata= 7"},
    {0x10548, 0, "User_Defined_Event",
     " Time= 1.000000 id= 1352 event= User_Defined_Event evdata= 0"},
    {0x10000, 0xFFFFFFFF, "KEY_NULL", " Time= 1.000000 id= 0 event= KEY_NULL evdata= -1"},
    {0x10006, 0, "--Not Used--", " Time= 1.000000 id= 6 event= --Not Used-- evdata= 0"},
    {0x10545, 0, "--Not Used--", " Time= 1.000000 id= 1349 event= --Not Used-- evdata= 0"},
    {0x10546, 2, "KEY_BLEED_AIR_SOURCE_CONTROL_SET",
     " Time= 1.000000 id= 1350 event= KEY_BLEED_AIR_SOURCE_CONTROL_SET evdata= 2"},
    {0xFFFFFFFF, 1, "User_Defined_Event",
     " Time= 1.000000 id= -65537 event= User_Defined_Event evdata= 1"},
};

// GoogleTest uses this overload to print a case in failure messages, showing it as hex instead of
// raw bytes.
void PrintTo(const CountedCase& c, std::ostream* out) {
    *out << std::hex << std::uppercase << "event 0x" << c.event << " data 0x" << c.data;
}

class CountedEvent : public TraceGauge, public ::testing::WithParamInterface<CountedCase> {};

TEST_P(CountedEvent, IsCountedNamedAndLoggedOnce) {
    const CountedCase& c = GetParam();
    Start();
    At(1.0);
    Send(c.event, c.data);
    EXPECT_EQ(CountText(), "Events = 00001");
    EXPECT_EQ(CounterTooltip(), c.name);
    EXPECT_EQ(KeyEventLines(StopAndReadLog()), std::vector<std::string>{c.line});
}

// Names each instance after its values in hex, for example 0x10547 with data 7 becomes
// "Event10547Data7".
std::string CaseName(const ::testing::TestParamInfo<CountedCase>& info) {
    std::ostringstream name;
    name << "Event" << std::hex << std::uppercase << info.param.event << "Data" << info.param.data;
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(Events, CountedEvent, ::testing::ValuesIn(kCountedCases), CaseName);

using KeyEvents = TraceGauge;

// Only 0x10356 is counted. Events 0xFFFF and 0 lie below 0x10000, and the axis events are skipped
// when the gauge has no parameter.
TEST_F(KeyEvents, EventsBelowTheRangeAndAxisEventsAreIgnoredWithoutParameter) {
    Start();
    Send(0x10356);
    Send(0xFFFF);
    Send(0);
    for (ID32 axis : kAxisEvents) Send(axis, 100);
    EXPECT_EQ(CountText(), "Events = 00001");
    EXPECT_EQ(CounterTooltip(), "KEY_TOGGLE_WING_FOLD");
    EXPECT_EQ(KeyEventLines(StopAndReadLog()).size(), 1u);
}

TEST_F(KeyEvents, AnyParameterTextIncludesTheAxisEvents) {
    // Any non-empty parameter makes the gauge count and log the axis events too.
    Start("x");
    At(1.0);
    for (ID32 axis : kAxisEvents) Send(axis, 100);
    EXPECT_EQ(CountText(), "Events = 00007");
    const auto lines = KeyEventLines(StopAndReadLog());
    ASSERT_EQ(lines.size(), std::size(kAxisNames));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Event minus 0x10000, so 0x100E2 gives "226".
        const std::string id = std::to_string(kAxisEvents[i] - 0x10000);
        EXPECT_EQ(lines[i],
                  " Time= 1.000000 id= " + id + " event= " + kAxisNames[i] + " evdata= 100");
    }
}

TEST_F(KeyEvents, WithLoggingOffEventsAreCountedButNotLogged) {
    Start();
    // Switches logging off. Counting goes on, and the tooltip names the last event, here KEY_NULL
    // for 0x10000.
    ClickToggle();
    Send(0x10356);
    Send(0x11111);
    Send(0x10000);
    EXPECT_EQ(CountText(), "Events = 00003");
    EXPECT_EQ(CounterTooltip(), "KEY_NULL");
    EXPECT_TRUE(KeyEventLines(StopAndReadLog()).empty());
}

// The log reaches disk on every fifth call, and ignored events count as calls too. The fifth call
// (0xFFFF) writes the first four lines; the tenth call adds the next four and its own line, giving
// nine.
TEST_F(KeyEvents, EveryFifthCallFlushesTheLog) {
    Start();
    SendTimes(4, 0x10356);
    EXPECT_EQ(Log(), "");
    Send(0xFFFF);
    EXPECT_EQ(KeyEventLines(Log()).size(), 4u);
    SendTimes(4, 0x10356);
    EXPECT_EQ(KeyEventLines(Log()).size(), 4u);
    Send(0x10356);
    EXPECT_EQ(KeyEventLines(Log()).size(), 9u);
}

// Logging is switched off so that 100000 lines are not written. The count is padded to five digits
// but grows wider once it needs more.
TEST_F(KeyEvents, CountsAbove99999ShowAllTheirDigits) {
    Start();
    ClickToggle();
    SendTimes(100000, 0x11111);
    EXPECT_EQ(CountText(), "Events = 100000");
}

// TriggerKeyEvent stands for an event sent by a module, and the handler counts it like an event
// from outside.
TEST_F(KeyEvents, EventsSentByModulesReachTheHandlerToo) {
    Start();
    host_.sim().TriggerKeyEvent(0x10356, 3);
    EXPECT_EQ(CountText(), "Events = 00001");
}

}  // namespace
}  // namespace trace_test
