// A cockpit module with display 1 on the panel, driven from the simulator's side: panel and
// aircraft variables set, the value cache refreshed as display 1's pre-draw does, key events
// sent as the aircraft's panels send them, and the module's writes and key events taken.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "panel_fixture.h"
#include "tests/support/case_name.h"

namespace testing_support {

using Writes = std::vector<host::NamedWrite>;

struct KeyEvent {
    ID32 id;
    UINT32 data;
    bool operator==(const KeyEvent&) const = default;
};
using KeyEvents = std::vector<KeyEvent>;

// What a bezel button writes: the click sound first, then its own writes.
inline const Writes kClickOnly = {{"button_sound", 1}};

inline Writes Click(Writes writes) {
    writes.insert(writes.begin(), {"button_sound", 1});
    return writes;
}

inline void PrintTo(const host::NamedWrite& write, std::ostream* out) {
    *out << write.name << " := " << write.value;
}

inline void PrintTo(const KeyEvent& event, std::ostream* out) {
    *out << std::hex << "0x" << event.id << std::dec << " " << event.data;
}

class CockpitTest : public CockpitPanelTest {
  protected:
    void SetUp() override {
        AddGauges({"Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1"});
        host.Start();
        TakeWrites();
        TakeEvents();
    }

    template <typename T>
    T& Static(const std::string& symbol) {
        return host::ModuleStatic<T>(Module(), symbol);
    }

    // What display 1's pre-draw does while no frame of it is pending, at once.
    void RefreshValueCache() {
        const auto refresh = reinterpret_cast<void (*)()>(
            host::FindModuleSymbol(Module(), "_Z19RefreshSimVariablesv"));
        ASSERT_NE(refresh, nullptr);
        refresh();
    }

    void Set(const std::string& name, double value) { host.sim().SetNamedVariable(name, value); }
    double Get(const std::string& name) { return host.sim().NamedVariable(name); }
    void SetAircraft(const std::string& name, SINT32 index, const char* unit, double value) {
        host.sim().aircraft().Set(name, index, *host::FindUnit(unit), value);
    }

    // A key event from another panel of the aircraft.
    void Press(ID32 event, UINT32 data = 0) { host.sim().SendKeyEvent(event, data); }

    Writes TakeWrites() { return host.sim().TakeNamedWrites(); }
    KeyEvents TakeEvents() {
        KeyEvents events;
        for (const auto& sent : host.sim().TakeSentKeyEvents())
            events.push_back({sent.id, sent.data});
        return events;
    }
};

}  // namespace testing_support
