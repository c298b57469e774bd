// A panel with the systems gauge tev_function and a display, by default display 1, whose
// pre-draws refresh the value cache the systems logic reads (any display registers the
// variables). The test drives each call by hand and sets the clock.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/host.h"

namespace testing_support {

struct KeyEvent {
    ID32 id;
    UINT32 data;
    bool operator==(const KeyEvent&) const = default;
};

inline void PrintTo(const KeyEvent& event, std::ostream* out) {
    *out << std::hex << "0x" << event.id << std::dec << " " << event.data;
}

class SystemsPanel {
  public:
    explicit SystemsPanel(const std::string& displayNumber = "1", host::HostOptions options = {})
        : host_(std::move(options)) {
        display_ = &host_.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, " + displayNumber);
        systems_ = &host_.AddGauge("Tev_QX40B!tev_function, 0, 0, 1, 1");
        // Both fuel selectors already where empty tanks want them: no selector events.
        SetAircraft("FUEL TANK SELECTOR", 1, "number", 1);
        SetAircraft("FUEL TANK SELECTOR", 2, "number", 1);
        host_.Start();
        host_.sim().TakeSentKeyEvents();
    }

    host::Host& host() { return host_; }
    void SetAircraft(const std::string& name, SINT32 index, const std::string& unit, double value) {
        host_.sim().aircraft().Set(name, index, *host::FindUnit(unit), value);
    }
    host::GaugeInstance& systems() { return *systems_; }

    void Clock(double seconds) { host_.sim().clock = seconds; }
    void Set(const std::string& name, double value) { host_.sim().SetNamedVariable(name, value); }
    double Get(const std::string& name) { return host_.sim().NamedVariable(name); }

    // Pre-draws display 1 until it has refreshed the cache once (it does not while its frame is
    // still being drawn).
    void Refresh() {
        const int reads = host_.sim().ReadCount("SpecialFeatures");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (host_.sim().ReadCount("SpecialFeatures") == reads) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "display 1 never refreshed";
            display_->Callback(PANEL_SERVICE_PRE_DRAW);
            display_->TakePicture();
            if (host_.sim().ReadCount("SpecialFeatures") == reads) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }

    // One call of the systems gauge; the key events it sent.
    std::vector<KeyEvent> PreUpdate() { return Call(PANEL_SERVICE_PRE_UPDATE); }
    std::vector<KeyEvent> PreDraw() { return Call(PANEL_SERVICE_PRE_DRAW); }
    std::vector<KeyEvent> Call(SINT32 service) {
        systems_->Callback(service);
        std::vector<KeyEvent> events;
        for (const auto& sent : host_.sim().TakeSentKeyEvents())
            events.push_back({sent.id, sent.data});
        return events;
    }

  private:
    host::Host host_;
    host::GaugeInstance* display_ = nullptr;
    host::GaugeInstance* systems_ = nullptr;
};

}  // namespace testing_support
