// Module init and deinit of the cockpit module, seen from the simulator.
#include <gtest/gtest.h>

#include "host/host.h"

namespace {

// Start runs module init, giving one key handler and an open client named D2DGauge with a dispatch
// set; Stop runs deinit, which removes the handler and closes the client once.
TEST(ModuleLife, InitRegistersTheKeyHandlerAndOpensTheClientDeinitUndoesBoth) {
    host::Host host;
    host.AddGauge("Tev_QX40B!tev_radio, 0, 0, 380, 48");
    host.Start();
    EXPECT_EQ(host.sim().KeyHandlerCount(), 1u);
    EXPECT_TRUE(host.simconnect().open);
    EXPECT_EQ(host.simconnect().clientName, "D2DGauge");
    EXPECT_NE(host.simconnect().dispatch, nullptr);
    host.Stop();
    EXPECT_EQ(host.sim().KeyHandlerCount(), 0u);
    EXPECT_FALSE(host.simconnect().open);
    EXPECT_EQ(host.simconnect().closeCalls, 1);
}

// When open fails no dispatch is installed and the display still settles, yet deinit closes the
// client once anyway.
TEST(ModuleLife, AFailedOpenInstallsNoDispatchButDeinitStillCloses) {
    host::Host host;
    host.simconnect().failOpen = true;
    host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1");
    host.Start();
    EXPECT_EQ(host.simconnect().dispatch, nullptr);
    EXPECT_TRUE(host.Settle());
    host.Stop();
    EXPECT_EQ(host.simconnect().closeCalls, 1);
}

}  // namespace
