// The trace log's records at load, deinit, the two clicks, and when the log cannot be opened.
#include "tests/key_trace/trace_fixture.h"

namespace trace_test {
namespace {

// The log names this event id KEY_TOGGLE_WING_FOLD.
constexpr ID32 kWingFold = 0x10356;
// Sends of this id reach the handler and count toward its flush, but they write no event line.
constexpr ID32 kBelowRange = 0xFFFF;

using TraceLog = TraceGauge;

TEST_F(TraceLog, AFreshLogHoldsTheLoadRecordsBeforeAnyEvent) {
    Start();
    EXPECT_EQ(Log(), "") << "lines wait in the stream until a flush";
    At(1.0);
    SendTimes(5, kBelowRange);  // five handler calls flush, none writes a line
    // LoadRecords is the text written at load. After the flush, the log holds exactly that text
    // and no event lines.
    EXPECT_EQ(Log(), LoadRecords());
}

TEST_F(TraceLog, AnExistingLogIsAppendedTo) {
    // Binary mode keeps the earlier text byte for byte. The gauge appends directly after it with
    // no separator, because each record starts with its own CR LF.
    std::ofstream("Key_Events_Sent.log", std::ios::binary) << "earlier flight";
    Start();
    At(2.5);
    // Deinit writes Logging Stopped and Log File Closed, both stamped with the time of the stop.
    EXPECT_EQ(StopAndReadLog(), "earlier flight" + LoadRecords() +
                                    "\r\n Time= 2.500000 Logging Stopped"
                                    "\r\n Time= 2.500000 Log File Closed");
}

TEST_F(TraceLog, TogglingTwiceStopsThenStartsLogging) {
    Start();
    At(1.0);
    ClickToggle();
    EXPECT_EQ(Log(), LoadRecords() + "\r\n Time= 1.000000 Logging Stopped")
        << "stopping flushes the log";
    At(2.0);
    ClickToggle();
    At(3.0);
    // Each toggle records its own time. The stop at 3.0 comes from deinit, because logging was on
    // again by then.
    EXPECT_EQ(StopAndReadLog(), LoadRecords() +
                                    "\r\n Time= 1.000000 Logging Stopped"
                                    "\r\n Time= 2.000000 Logging Started"
                                    "\r\n Time= 3.000000 Logging Stopped"
                                    "\r\n Time= 3.000000 Log File Closed");
}

TEST_F(TraceLog, DeinitWithLoggingOffWritesOnlyTheClosedRecord) {
    Start();
    At(1.0);
    ClickToggle();
    At(4.0);
    // Logging is already off, so deinit adds no second Logging Stopped record.
    EXPECT_EQ(StopAndReadLog(), LoadRecords() +
                                    "\r\n Time= 1.000000 Logging Stopped"
                                    "\r\n Time= 4.000000 Log File Closed");
}

TEST_F(TraceLog, ResetAfter42EventsRestartsTheLogAndTheCount) {
    Start();
    // These 42 events are counted. ClickToggle then turns logging off, and the reset turns it back
    // on.
    SendTimes(42, 0x11111);
    EXPECT_EQ(CountText(), "Events = 00042");
    ClickToggle();  // reset switches logging back on
    SetAircraft("Second Aircraft", "QX41", "TR41");
    At(5.0);
    ClickReset();
    EXPECT_EQ(CountText(), "Events = 00000");
    At(6.0);
    // The reset starts the file over: the load records and everything before 5.0 are gone. The
    // refreshed aircraft record carries the aircraft set after the events.
    EXPECT_EQ(StopAndReadLog(), "\r\n Time= 5.000000 Gauge Refreshed= " + ModulePath() +
                                    "\r\n Time= 5.000000 Aircraft Title= Second Aircraft"
                                    " Type= QX41 Model= TR41"
                                    "\r\n Time= 5.000000 Logging Started"
                                    "\r\n Time= 6.000000 Logging Stopped"
                                    "\r\n Time= 6.000000 Log File Closed");
}

TEST_F(TraceLog, AnIdentityCodeWithoutTextLeavesItsCopyAsItWas) {
    StartUnnamed();
    SendTimes(5, kBelowRange);
    // With no aircraft texts, the fields are empty and leave double spaces after each name. The
    // load records begin with an empty line.
    EXPECT_EQ(Log(),
              "\r\n\r\n Time= 0.000000 Aircraft Loaded Title=  Type=  Model= "
              "\r\n Time= 0.000000 Gauge Loaded= " +
                  ModulePath());
    // Only the title gains text. The reset copies it, while type and model, still without text,
    // keep the empty values copied before.
    host_.sim().aircraft().SetText("TITLE", kTitle);
    ClickReset();
    EXPECT_NE(
        StopAndReadLog().find(" Aircraft Title= " + std::string(kTitle) + " Type=  Model= \r\n"),
        std::string::npos);
}

TEST_F(TraceLog, EveryLineFeedReachesTheFileAsCarriageReturnAndLineFeed) {
    SetAircraft("Two\nLines", kType, kModel);
    Start();
    // A bare line feed in the title reaches the file as CR LF.
    EXPECT_NE(StopAndReadLog().find(" Title= Two\r\nLines Type= "), std::string::npos);
}

TEST_F(TraceLog, ALongTitleIsCutTo259Characters) {
    SetAircraft(std::string(300, 'T'), kType, kModel);
    Start();
    // A 300-character title goes in and 259 characters come out.
    EXPECT_NE(StopAndReadLog().find(" Title= " + std::string(259, 'T') + " Type= "),
              std::string::npos);
}

TEST_F(TraceLog, ACounterWithoutFrequencyTimesEverythingAtZero) {
    // With a performance frequency of 0, every time stamp reads 0.000000, even at 7.0 seconds.
    zel::win32::SetPerformanceFrequency(0);
    Start();
    At(7.0);
    Send(kWingFold);
    EXPECT_EQ(
        KeyEventLines(StopAndReadLog()),
        std::vector<std::string>{" Time= 0.000000 id= 854 event= KEY_TOGGLE_WING_FOLD evdata= 0"});
}

TEST_F(TraceLog, ALogThatCannotBeOpenedWritesNothingAndIsTriedAgain) {
    // A directory with the log's name keeps the file from opening. Counting, reset and the counter
    // tooltip still work without it.
    fs::create_directory("Key_Events_Sent.log");
    Start();
    Send(kWingFold);
    ClickToggle();
    ClickToggle();
    Send(kWingFold);
    EXPECT_EQ(CountText(), "Events = 00002");
    ClickReset();
    EXPECT_EQ(CountText(), "Events = 00000");
    EXPECT_EQ(CounterTooltip(), "KEY_TOGGLE_WING_FOLD");

    // Once the directory is gone, the send at 4.0 opens the file. The file then holds only that
    // event and the stop records, and none of the load records from before.
    fs::remove("Key_Events_Sent.log");
    At(4.0);
    Send(kWingFold);
    EXPECT_EQ(StopAndReadLog(),
              "\r\n Time= 4.000000 id= 854 event= KEY_TOGGLE_WING_FOLD evdata= 0"
              "\r\n Time= 4.000000 Logging Stopped"
              "\r\n Time= 4.000000 Log File Closed");
}

TEST_F(TraceLog, TheHandlerIsRegisteredFromInitToDeinit) {
    // The handler count goes 0, 1, 0 across Start and Stop.
    EXPECT_EQ(host_.sim().KeyHandlerCount(), 0u);
    Start();
    EXPECT_EQ(host_.sim().KeyHandlerCount(), 1u);
    host_.Stop();
    EXPECT_EQ(host_.sim().KeyHandlerCount(), 0u);
}

}  // namespace
}  // namespace trace_test
