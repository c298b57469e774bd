// Four multi-function displays drawing the PFD, FLIR, PFD and FLIR pages at once on their render
// threads while display 1's pre-draws refresh the value cache from a changing simulator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"

namespace {

constexpr const char* kPanel = R"(
[Window00]
gauge00=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1
gauge01=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 2
gauge02=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 3
gauge03=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 4
)";

constexpr int kPages[] = {0, 2, 0, 2};  // PFD, FLIR, PFD, FLIR
constexpr int kRounds = 20;

// The aircraft turning, climbing, speeding up and tilting its nacelles, one step a round; each
// round ends when every display has shown a picture drawn after the step.
void FlyStep(host::Host& host, int round) {
    auto& aircraft = host.sim().aircraft();
    const auto set = [&](const char* variable, const char* unit, double value) {
        aircraft.Set(variable, 0, *host::FindUnit(unit), value);
    };
    set("PLANE HEADING DEGREES MAGNETIC", "degrees", 9.0 * round);
    set("ATTITUDE INDICATOR BANK DEGREES", "degrees", round % 20 - 10);
    set("ATTITUDE INDICATOR PITCH DEGREES", "degrees", round % 10 - 5);
    set("AIRSPEED INDICATED", "knot", 40 + 4 * round);
    set("VERTICAL SPEED", "feet/minute", 150.0 * (round - kRounds / 2));
    set("INDICATED ALTITUDE", "feet", 300 + 50 * round);
    set("RADIO HEIGHT", "feet", 60 * round);
    host.sim().SetNamedVariable("NacellesRotation", 90 - 2 * round);
}

TEST(FlightPagesAtOnce, FourDisplaysDrawPfdAndFlirWhileTheCacheRefreshes) {
    host::Host host;
    host.LoadPanelText(kPanel);
    auto& aircraft = host.sim().aircraft();
    aircraft.Set("ELECTRICAL MASTER BATTERY", 0, *host::FindUnit("bool"), 1);
    aircraft.Set("ELECTRICAL AVIONICS BUS VOLTAGE", 0, *host::FindUnit("volts"), 28);
    host.Start();
    // At start the module writes each display's starting page: choose the pages after it.
    for (int display = 1; display <= 4; ++display) {
        const std::string n = std::to_string(display);
        host.sim().SetNamedVariable("pfd" + n + "_offnightday", 2);
        host.sim().SetNamedVariable("PFD" + n + "_SCREEN_MODE", kPages[display - 1]);
    }
    ASSERT_TRUE(host.Settle());
    std::vector<int> pictures;
    for (const auto& gauge : host.gauges()) pictures.push_back(gauge->pictureCount());

    for (int round = 0; round < kRounds; ++round) {
        FlyStep(host, round);
        ASSERT_TRUE(host.Settle());
    }

    // Every display kept drawing its own page: the PFD's black canvas, the FLIR's transparent
    // centre inside its black frame.
    for (std::size_t i = 0; i < host.gauges().size(); ++i) {
        SCOPED_TRACE(i + 1);
        const auto& gauge = *host.gauges()[i];
        EXPECT_GE(gauge.pictureCount(), pictures[i] + kRounds);
        const bool flir = kPages[i] == 2;
        EXPECT_EQ(gauge.picture().At(30, 470) >> 24, flir ? 0u : 255u);
        EXPECT_EQ(gauge.picture().At(5, 5), 0xFF000000u);
    }
    EXPECT_TRUE(host.TakeAssertionReports().empty());
    host.Stop();
}

}  // namespace
