// A display gauge's object, surface and render thread, driven through the panel services.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "host/host.h"
#include "support/display_peek.h"
#include "support/process_threads.h"

namespace {

using testing_support::DisplayOf;
using testing_support::ProcessThreadCount;
using testing_support::ProcessThreadCountSettlingAt;
using zel::win32::AssertionReport;

// Takes, and so clears, the host's assertion reports, then matches them in order by expression,
// file and line. The size is asserted first so the loop never indexes past either list, and an
// empty expected list checks that nothing was reported.
void ExpectReports(host::Host& host, std::vector<AssertionReport> expected) {
    const auto reports = host.TakeAssertionReports();
    ASSERT_EQ(reports.size(), expected.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].expression, expected[i].expression);
        EXPECT_EQ(reports[i].file, expected[i].file);
        EXPECT_EQ(reports[i].line, expected[i].line);
    }
}

class DisplaySpine : public ::testing::Test {
  protected:
    // The parameter becomes the last field of the gauge line, after the 512 by 512 size, and picks
    // the display number, so the default gives display 1.
    host::GaugeInstance& Pfd(const std::string& parameter = "1") {
        return host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, " + parameter);
    }
    host::Host host;
};

// Without the battery the autopilot panel is its black window boxes on a clear surface.
TEST_F(DisplaySpine, AFrameIsBlackBoxesOnAClearSurface) {
    auto& autopilot = host.AddGauge("Tev_QX40B!tev_autopilot, 0, 0, 439, 28");
    host.Start();
    ASSERT_TRUE(host.Settle());
    EXPECT_EQ(autopilot.picture().width, 439);
    // Pixel centres lie on integer coordinates: a box's outer pixels are half covered.
    EXPECT_EQ(autopilot.picture().At(1, 1), 0xFF000000u);
    EXPECT_EQ(autopilot.picture().At(64, 27), 0xFF000000u);
    // Column 65 is the right edge of the box the first two samples lie in: half-covered black
    // gives alpha 0x80, and from column 66 on the surface stays clear.
    EXPECT_EQ(autopilot.picture().At(65, 10), 0x80000000u);
    EXPECT_EQ(autopilot.picture().At(66, 10), 0x00000000u);
    EXPECT_EQ(autopilot.picture().At(90, 10), 0x00000000u);
}

TEST_F(DisplaySpine, FailedAssertionsAreReportedAndHandled) {
    auto& pfd = Pfd();
    host.Start();
    // The gauge's object and the thread count after start, kept to show that the failed connect
    // below replaces neither.
    const auto object = pfd.header().user_data;
    const int threads = ProcessThreadCount();

    // A second connect on an already connected gauge fails its assertion, is reported with the
    // module's expression, file and line, and returns without a new object or render thread.
    pfd.Callback(PANEL_SERVICE_CONNECT_TO_WINDOW);
    ExpectReports(host, {{"gau->user_data == 0", "d2dgauge", 152}});
    EXPECT_EQ(pfd.header().user_data, object);
    EXPECT_EQ(ProcessThreadCountSettlingAt(threads), threads);
    EXPECT_TRUE(host.Settle());

    // Pre-kill then disconnect is the ordered teardown: it reports nothing and leaves user_data at
    // 0.
    pfd.Callback(PANEL_SERVICE_PRE_KILL);
    pfd.Callback(PANEL_SERVICE_DISCONNECT);
    ExpectReports(host, {});
    EXPECT_EQ(pfd.header().user_data, 0u);
    // With no object left, a second disconnect and a pre-draw each fail the check for one, at two
    // different lines; a connect then finds the empty slot it asserts and reports nothing.
    pfd.Callback(PANEL_SERVICE_DISCONNECT);
    pfd.Callback(PANEL_SERVICE_PRE_DRAW);
    ExpectReports(host, {{"gau->user_data", "d2dgauge", 159}, {"gau->user_data", "d2dgauge", 167}});
    pfd.Callback(PANEL_SERVICE_CONNECT_TO_WINDOW);
    ExpectReports(host, {});
}

TEST_F(DisplaySpine, ASecondPostInstallLeavesExactlyOneRenderThread) {
    auto& pfd = Pfd();
    host.Start();
    ASSERT_TRUE(host.Settle());
    const int running = ProcessThreadCount();
    // A post-install on a gauge whose render thread already runs must not add a thread: the count
    // settles back at running, and one pre-kill then brings it to running minus one.
    pfd.Callback(PANEL_SERVICE_POST_INSTALL);
    EXPECT_EQ(ProcessThreadCountSettlingAt(running), running);
    EXPECT_TRUE(host.Settle());
    pfd.Callback(PANEL_SERVICE_PRE_KILL);
    EXPECT_EQ(ProcessThreadCountSettlingAt(running - 1), running - 1);
}

// Selectors are read only at the pre-draw that requests a frame and at the one that hands a
// finished frame over, never while a frame is pending: back-to-back frames read far less often
// than they run.
TEST_F(DisplaySpine, SelectorsAreNotReadWhileAFrameIsPending) {
    auto& pfd = Pfd("2");  // display 1 would also read them for the value cache
    host.Start();
    // Each handed frame costs two reads, one at the request and one at the handover, plus at most
    // one for a frame requested but not yet handed; 150 handed frames would allow 300 or 301
    // reads, still below the 400 pre-draws.
    const int frames = 400;
    host.Frames(frames);
    const int reads = host.sim().ReadCount("PFD2_SCREEN_MODE");
    const int handed = pfd.pictureCount();
    EXPECT_GE(reads, 2 * handed);
    EXPECT_LE(reads, 2 * handed + 1);
    EXPECT_LT(reads, frames);
    // All three selectors are read at the same pre-draws.
    EXPECT_EQ(host.sim().ReadCount("PFD2_STATUS_MODE"), reads);
    EXPECT_EQ(host.sim().ReadCount("PFD2_SYSTEM_MODE"), reads);
}

TEST_F(DisplaySpine, SelectorsAreTruncatedTowardZero) {
    struct Case {
        double value;
        std::int16_t kept;
    };
    // Each value goes to both selectors: fractions drop toward zero, so 2.9 keeps 2 and -3.9 keeps
    // -3; 65537 keeps its low 16 bits, 1; 1e12 and NaN both end as 0.
    const Case cases[] = {{2.9, 2},
                          {-0.5, 0},
                          {11.7, 11},
                          {-3.9, -3},
                          {65537.0, 1},
                          {1e12, 0},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    auto& pfd = Pfd();
    host.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        host.sim().SetNamedVariable("PFD1_SCREEN_MODE", c.value);
        host.sim().SetNamedVariable("PFD1_SYSTEM_MODE", c.value);
        // Settling lets a frame be requested and handed, so the display object holds the new
        // selectors.
        ASSERT_TRUE(host.Settle());
        EXPECT_EQ(DisplayOf(pfd)->screenMode, c.kept);
        EXPECT_EQ(DisplayOf(pfd)->systemMode, c.kept);
    }
}

TEST_F(DisplaySpine, TheParameterSelectsTheDisplaysVariables) {
    struct Case {
        const char* parameter;
        const char* readVariable;  // null: no display's selectors are read
    };
    // A leading space or plus sign is accepted and characters after the digits are ignored; 65537
    // lands on display 1; "abc", 0, 5 and -1 read no display's selectors.
    const Case cases[] = {
        {" 3", "PFD3_SCREEN_MODE"},
        {"+2", "PFD2_SCREEN_MODE"},
        {"4x", "PFD4_SCREEN_MODE"},
        {"65537", "PFD1_SCREEN_MODE"},
        {"abc", nullptr},
        {"0", nullptr},
        {"5", nullptr},
        {"-1", nullptr},
    };
    for (const Case& c : cases) Pfd(c.parameter);
    // The CDU's gauge line has no parameter field.
    auto& cdu = host.AddGauge("Tev_QX40B!tev_cdu, 0, 0, 708, 512");
    host.Start();
    ASSERT_TRUE(host.Settle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        if (c.readVariable != nullptr) {
            EXPECT_GT(host.sim().ReadCount(c.readVariable), 0);
        }
    }
    // Only the four displays named above were read; the CDU keeps its selectors at 0.
    int readSum = 0;
    for (const char* name :
         {"PFD1_SCREEN_MODE", "PFD2_SCREEN_MODE", "PFD3_SCREEN_MODE", "PFD4_SCREEN_MODE"}) {
        readSum += host.sim().ReadCount(name) > 0;
    }
    // Each display name counts at most once, so 4 means every one of displays 1 to 4 was read.
    EXPECT_EQ(readSum, 4);
    EXPECT_EQ(DisplayOf(cdu)->screenMode, 0);
    EXPECT_EQ(DisplayOf(cdu)->displayNumber, 0);
}

TEST_F(DisplaySpine, WithoutADeviceContextNoThreadRunsAndNoFrameIsDrawn) {
    auto& pfd = Pfd();
    // The device context is removed before start, so post-install finds none.
    pfd.RemoveDeviceContext();
    const int before = ProcessThreadCount();
    host.Start();
    // No render thread starts; twenty frames and a pre-kill later, no picture was handed, no
    // selector read and no assertion reported.
    EXPECT_EQ(ProcessThreadCountSettlingAt(before), before);
    host.Frames(20);
    pfd.Callback(PANEL_SERVICE_PRE_KILL);
    EXPECT_EQ(pfd.pictureCount(), 0);
    EXPECT_EQ(host.sim().ReadCount("PFD1_SCREEN_MODE"), 0);
    ExpectReports(host, {});
}

TEST_F(DisplaySpine, NoFrameIsDrawnAfterPreKill) {
    auto& pfd = Pfd();
    host.Start();
    ASSERT_TRUE(host.Settle());
    pfd.Callback(PANEL_SERVICE_PRE_KILL);
    // The frames and sleeps give the render thread time to hand over anything still pending.
    const int handed = pfd.pictureCount();
    for (int i = 0; i < 5; ++i) {
        host.Frames(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    EXPECT_LE(pfd.pictureCount(), handed + 1);  // a frame finished before pre-kill may follow
    // From here on the count must not move at all.
    const int after = pfd.pictureCount();
    host.Frames(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    host.Frames(5);
    EXPECT_EQ(pfd.pictureCount(), after);
    // A new post-install brings the display back.
    pfd.Callback(PANEL_SERVICE_POST_INSTALL);
    EXPECT_TRUE(host.Settle());
}

TEST_F(DisplaySpine, DisconnectWithoutPreKillStopsTheThreadFirst) {
    auto& pfd = Pfd();
    host.Start();
    host.Frames(3);
    const int running = ProcessThreadCount();
    // Disconnect alone must both stop the render thread and clear the object, without reporting an
    // assertion.
    pfd.Callback(PANEL_SERVICE_DISCONNECT);
    EXPECT_EQ(pfd.header().user_data, 0u);
    EXPECT_EQ(ProcessThreadCountSettlingAt(running - 1), running - 1);
    ExpectReports(host, {});
}

}  // namespace
