// The simulated simulator's state that the panel services read and write.
// Panel thread only (the thread that drives the host).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/aircraft_vars.h"
#include "host/calculator.h"
#include "host/fsuipc_peer.h"
#include "host/recent.h"
#include "platform/panel/panel_services.h"

namespace host {

struct SentKeyEvent {
    ID32 id;
    UINT32 data;
};

// A module's write of a named panel variable; the name is empty for an unknown id.
struct NamedWrite {
    std::string name;
    double value;
    bool operator==(const NamedWrite&) const = default;
};

struct ElementCall {
    std::string routine;  // "query", "install", "initialize", "update", "generate", "plot", "kill"
    ELEMENT_HEADER* element;
};

class Sim {
  public:
    Sim();
    ~Sim();
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    // The host's records of what modules did keep only their most recent entries (the oldest
    // dropped first), so that a host that nobody asks holds a fixed amount however long it runs:
    // 4096 element calls (40 bytes each, 160 KB), 4096 named writes (40 bytes each, 160 KB, and
    // names longer than 15 characters), 4096 sent key events (8 bytes each, 32 KB).
    static constexpr std::size_t kElementCallsKept = 4096;
    static constexpr std::size_t kNamedWritesKept = 4096;
    static constexpr std::size_t kSentKeysKept = 4096;

    // The Sim that the panel services of every loaded module reach.
    static Sim& Current();

    // Named panel variables. Registering a known name returns its id.
    ID RegisterNamedVariable(std::string_view name);
    ID CheckNamedVariable(std::string_view name) const;  // -1 when unknown
    double NamedVariable(ID id) const;                   // 0 when unknown
    double ReadNamedVariable(ID id);                     // a module's read: counted
    void SetNamedVariable(ID id, double value);
    void WriteNamedVariable(ID id, double value);  // a module's write: recorded
    // By name, registering the name when it is new.
    double NamedVariable(const std::string& name);
    void SetNamedVariable(const std::string& name, double value);
    // How often modules have read the variable's value.
    int ReadCount(const std::string& name) const;
    // The writes modules made since the last call, oldest first: the last kNamedWritesKept.
    std::vector<NamedWrite> TakeNamedWrites();

    AircraftVars& aircraft() { return aircraft_; }
    // Runs on the aircraft's texts and `clock`.
    Calculator& calculator() { return calculator_; }

    // FSUIPC's window and offsets.
    FsuipcPeer& fsuipc() { return fsuipc_; }

    // Key events: handlers registered by modules; events triggered by modules are recorded and
    // routed to every handler, as are events sent from outside (other panels, the simulator).
    void RegisterKeyHandler(GAUGE_KEY_EVENT_HANDLER handler, void* userdata);
    void UnregisterKeyHandler(GAUGE_KEY_EVENT_HANDLER handler, void* userdata);
    void TriggerKeyEvent(ID32 id, UINT32 data);  // from a module: recorded, then routed
    void SendKeyEvent(ID32 id, UINT32 data);     // from outside: routed only
    std::size_t KeyHandlerCount() const { return keyHandlers_.size(); }
    // Events triggered by modules since the last call, oldest first: the last kSentKeysKept.
    std::vector<SentKeyEvent> TakeSentKeyEvents();

    // Simulation clock in seconds.
    double clock = 0.0;

    // Element-list routines the modules called, oldest first: the last kElementCallsKept.
    Recent<ElementCall, kElementCallsKept> elementCalls;

    PANELS* services() { return &services_; }

  private:
    std::optional<std::size_t> NamedIndex(ID id) const;  // none for an unknown id

    std::map<std::string, ID, std::less<>> namedIds_;
    std::vector<std::pair<std::string, double>> namedValues_;  // by id - kFirstNamedId
    std::map<ID, int> readCounts_;
    Recent<NamedWrite, kNamedWritesKept> namedWrites_;
    std::vector<std::pair<GAUGE_KEY_EVENT_HANDLER, void*>> keyHandlers_;
    Recent<SentKeyEvent, kSentKeysKept> sentKeyEvents_;
    AircraftVars aircraft_;
    Calculator calculator_{aircraft_, clock};
    FsuipcPeer fsuipc_;
    PANELS services_{};
};

}  // namespace host
