// Nine display gauges through thousands of connect, post-install, pre-draw, pre-kill and
// disconnect cycles while their render threads draw: nothing leaks, races or crashes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/host.h"
#include "support/process_threads.h"

namespace {

// The nine display gauges, all placed at the origin, since only their lifecycles matter here.
constexpr const char* kPanel = R"(
[Window00]
gauge00=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1
gauge01=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 2
gauge02=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 3
gauge03=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 4
gauge04=Tev_QX40B!tev_cdu, 0, 0, 708, 512
gauge05=Tev_QX40B!tev_backup, 0, 0, 316, 246
gauge06=Tev_QX40B!tev_radio, 0, 0, 380, 48
gauge07=Tev_QX40B!tev_batre, 0, 0, 124, 81
gauge08=Tev_QX40B!tev_autopilot, 0, 0, 439, 28
)";

// One gauge life: kill, disconnect, reconnect, install, then pre-initialise, the order the
// simulator uses when reloading a gauge.
constexpr SINT32 kCycle[] = {PANEL_SERVICE_PRE_KILL, PANEL_SERVICE_DISCONNECT,
                             PANEL_SERVICE_CONNECT_TO_WINDOW, PANEL_SERVICE_POST_INSTALL,
                             PANEL_SERVICE_PRE_INITIALIZE};

TEST(SpineStress, ThousandsOfGaugeLivesWhileDrawing) {
    host::Host host;
    host.LoadPanelText(kPanel);
    host.Start();
    ASSERT_TRUE(host.Settle());
    // Counted after settling, so the baseline includes the render threads of all nine gauges.
    const int threadsRunning = testing_support::ProcessThreadCount();
    // 300 rounds × 9 gauges × 5 services give 13,500 callbacks, with two frames drawn between
    // rounds.
    for (int round = 0; round < 300; ++round) {
        for (auto& gauge : host.gauges()) {
            for (SINT32 service : kCycle) gauge->Callback(service);
        }
        host.Frames(2);
        if (round % 10 == 0) {
            // Every tenth round pauses 35 ms, so render threads get time to run while the gauges
            // are still being recycled.
            std::this_thread::sleep_for(std::chrono::milliseconds(35));
            host.Frames(2);
        }
    }
    EXPECT_TRUE(host.Settle());
    // The thread count must return to the baseline, so no cycle left an extra render thread
    // behind.
    EXPECT_EQ(testing_support::ProcessThreadCountSettlingAt(threadsRunning), threadsRunning);
    EXPECT_TRUE(host.TakeAssertionReports().empty());
    host.Stop();
    // Stop must end exactly nine threads, one per display gauge.
    EXPECT_EQ(testing_support::ProcessThreadCountSettlingAt(threadsRunning - 9),
              threadsRunning - 9);
}

}  // namespace
