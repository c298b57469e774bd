/*
 * Holds the single live simulator that panel services reach through Current. That state is named
 * variables, module read counts, bounded records of module writes and key events, and key
 * handlers. Named variables get ids counting up from kFirstNamedId in registration order.
 * Subtracting that base indexes namedValues_. Key events triggered by modules are recorded and
 * then routed; events sent from outside are only routed.
 */
#include "host/sim.h"

#include <algorithm>
#include <stdexcept>

#include "host/panel_services.h"

namespace host {
namespace {

// Ids below this base, such as the -1 from CheckNamedVariable, always count as unknown.
constexpr ID kFirstNamedId = 0x1000;
Sim* current = nullptr;

}  // namespace

Sim::Sim() {
    // A second Sim throws; the destructor clears the slot so a new one can follow.
    if (current != nullptr) throw std::logic_error("one simulator at a time");
    current = this;
    FillPanelServices(services_);
}

Sim::~Sim() {
    current = nullptr;
}

Sim& Sim::Current() {
    if (current == nullptr) throw std::logic_error("no simulator");
    return *current;
}

ID Sim::RegisterNamedVariable(std::string_view name) {
    auto found = namedIds_.find(name);
    if (found != namedIds_.end()) return found->second;
    // The third new name gets 0x1002. Names are never removed, so ids stay dense.
    const ID id = kFirstNamedId + static_cast<ID>(namedValues_.size());
    namedIds_.emplace(name, id);
    namedValues_.emplace_back(name, 0.0);
    return id;
}

ID Sim::CheckNamedVariable(std::string_view name) const {
    auto found = namedIds_.find(name);
    return found == namedIds_.end() ? -1 : found->second;
}

double Sim::ReadNamedVariable(ID id) {
    // Counts reads by id, unknown ids included.
    ++readCounts_[id];
    return NamedVariable(id);
}

std::optional<std::size_t> Sim::NamedIndex(ID id) const {
    const auto index = static_cast<std::size_t>(id - kFirstNamedId);
    // A negative id wraps to a huge index when cast, but the id < kFirstNamedId test rejects it
    // first.
    if (id < kFirstNamedId || index >= namedValues_.size()) return std::nullopt;
    return index;
}

double Sim::NamedVariable(ID id) const {
    const auto index = NamedIndex(id);
    return index ? namedValues_[*index].second : 0.0;
}

void Sim::SetNamedVariable(ID id, double value) {
    if (const auto index = NamedIndex(id)) namedValues_[*index].second = value;
}

void Sim::WriteNamedVariable(ID id, double value) {
    const auto index = NamedIndex(id);
    // A write to an unknown id is recorded with an empty name, and SetNamedVariable then ignores
    // it.
    namedWrites_.push_back({index ? namedValues_[*index].first : std::string(), value});
    SetNamedVariable(id, value);
}

std::vector<NamedWrite> Sim::TakeNamedWrites() {
    return namedWrites_.Take();
}

double Sim::NamedVariable(const std::string& name) {
    // Unlike CheckNamedVariable, this registers an unknown name as a side effect.
    return NamedVariable(RegisterNamedVariable(name));
}

void Sim::SetNamedVariable(const std::string& name, double value) {
    SetNamedVariable(RegisterNamedVariable(name), value);
}

int Sim::ReadCount(const std::string& name) const {
    auto found = readCounts_.find(CheckNamedVariable(name));
    return found == readCounts_.end() ? 0 : found->second;
}

void Sim::RegisterKeyHandler(GAUGE_KEY_EVENT_HANDLER handler, void* userdata) {
    keyHandlers_.emplace_back(handler, userdata);
}

void Sim::UnregisterKeyHandler(GAUGE_KEY_EVENT_HANDLER handler, void* userdata) {
    // Removes only the first matching pair; a handler registered twice stays once.
    auto found = std::find(keyHandlers_.begin(), keyHandlers_.end(), std::pair{handler, userdata});
    if (found != keyHandlers_.end()) keyHandlers_.erase(found);
}

void Sim::TriggerKeyEvent(ID32 id, UINT32 data) {
    // Recorded before routing, so the event is kept even if a handler throws.
    sentKeyEvents_.push_back({id, data});
    SendKeyEvent(id, data);
}

// A handler may register or unregister handlers while it runs: route over a copy.
void Sim::SendKeyEvent(ID32 id, UINT32 data) {
    const auto handlers = keyHandlers_;
    for (const auto& [handler, userdata] : handlers) handler(id, data, userdata);
}

std::vector<SentKeyEvent> Sim::TakeSentKeyEvents() {
    return sentKeyEvents_.Take();
}

}  // namespace host
