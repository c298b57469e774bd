/*
 * Plays the simulator end of SimConnect for one client. Constructing it installs it as the
 * backend, and the client's calls land in the overrides, which check the handle and record
 * subscriptions, event names, notification groups and input groups. The host drives the simulator
 * through SimStart, SaveFlight, LoadFlight, PressKey, ReleaseKey and RaiseSimEvent, which turn
 * that recorded state into messages on one queue; Pump then hands those to the installed dispatch
 * procedure. Open must come first, a client event must be mapped before it joins a notification
 * group, and a group must exist before its priority or state is set.
 */
#include "host/simconnect_sim.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace host {
namespace {

// The version field of every message; the modules do not read it.
constexpr DWORD kMessageVersion = 4;

// A group masks its events from the simulator, which sits at the default priority, when its
// priority is a maskable one ahead of the simulator's.
bool CanMask(DWORD priority) {
    // Lower numbers are higher priorities, which is why ByPriority sorts ascending. A group ahead
    // of HIGHEST_MASKABLE (a smaller number) still only watches, and one at DEFAULT or behind it
    // never masks.
    return priority >= SIMCONNECT_GROUP_PRIORITY_HIGHEST_MASKABLE &&
           priority < SIMCONNECT_GROUP_PRIORITY_DEFAULT;
}

// Value-initialises the whole record, so unset fields read zero, then fills the header that every
// message shares; dwSize is the record's own size, matching the size Pump passes.
template <typename Record>
Record MessageOf(DWORD id) {
    Record record{};
    record.dwSize = sizeof(Record);
    record.dwVersion = kMessageVersion;
    record.dwID = id;
    return record;
}

void CheckPathFits(const std::string& path) {
    // MAX_PATH counts the terminating null, so MAX_PATH - 1 characters is the longest path
    // CopyPath can place together with its terminator.
    if (path.size() >= MAX_PATH) {
        throw std::invalid_argument("a SimConnect path holds at most 259 characters: " + path);
    }
}

void CopyPath(char (&field)[MAX_PATH], const std::string& path) {
    CheckPathFits(path);
    // Copies size + 1 bytes to take the terminator; CheckPathFits above guarantees that this fits
    // the field.
    std::memcpy(field, path.c_str(), path.size() + 1);
}

SIMCONNECT_RECV_EVENT EventMessage(DWORD group, SIMCONNECT_CLIENT_EVENT_ID event, DWORD data) {
    auto message = MessageOf<SIMCONNECT_RECV_EVENT>(SIMCONNECT_RECV_ID_EVENT);
    message.uGroupID = group;
    message.uEventID = event;
    message.dwData = data;
    return message;
}

// One place where an event may reach the client: a group of it, with the group's priority.
struct Receiver {
    DWORD priority;
    DWORD group;
    SIMCONNECT_CLIENT_EVENT_ID event;
    DWORD data;
    // This is the mapping's flag; masking also needs a priority that CanMask accepts.
    bool maskable;
};

void ByPriority(std::vector<Receiver>& receivers) {
    // The sort is stable, so receivers of equal priority keep the order they were gathered in,
    // which is ascending group id from the std::map walk. Ascending numbers put the highest
    // priority first.
    std::stable_sort(receivers.begin(), receivers.end(),
                     [](const Receiver& a, const Receiver& b) { return a.priority < b.priority; });
}

}  // namespace

SimConnectSim::SimConnectSim() {
    // Makes this object the backend that the client's SimConnect calls reach, until the destructor
    // resets it to null.
    zel::simconnect::SetBackend(this);
}

SimConnectSim::~SimConnectSim() {
    zel::simconnect::SetBackend(nullptr);
}

HRESULT SimConnectSim::Open(HANDLE* handle, LPCSTR name) {
    // Only one client at a time: a second Open while open fails, as do failOpen and a null
    // out-pointer.
    if (failOpen || open || handle == nullptr) return E_FAIL;
    *handle = &handleTag_;
    open = true;
    // A null name is kept as an empty clientName.
    clientName = name ? name : "";
    // The open acknowledgement waits in the queue until a dispatch procedure is installed and Pump
    // runs.
    messages_.push_back(MessageOf<SIMCONNECT_RECV>(SIMCONNECT_RECV_ID_OPEN));
    return S_OK;
}

HRESULT SimConnectSim::Close(HANDLE handle) {
    // This is counted even when the handle is wrong, so closeCalls tallies attempts, not
    // successful closes.
    ++closeCalls;
    if (!IsClient(handle)) return E_FAIL;
    open = false;
    // Dropping the procedure and the queue ends a Pump loop that is running when Close is called
    // from inside dispatch. Everything the client registered is forgotten, so a reopened client
    // starts from nothing.
    dispatch = nullptr;
    messages_.clear();
    subscriptions_.clear();
    simEventNames_.clear();
    notificationGroups_.clear();
    inputGroups_.clear();
    return S_OK;
}

HRESULT SimConnectSim::CallDispatch(HANDLE handle, DispatchProc procedure, void* context) {
    if (!IsClient(handle)) return E_FAIL;
    // This only installs the procedure; delivery happens in Pump.
    dispatch = procedure;
    dispatchContext = context;
    return S_OK;
}

HRESULT SimConnectSim::SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                              LPCSTR systemEventName) {
    if (!IsClient(handle) || systemEventName == nullptr) return E_FAIL;
    // Duplicates are kept, so an event subscribed twice is sent twice.
    subscriptions_.emplace_back(systemEventName, event);
    return S_OK;
}

// Only "FlightLoaded" is known: it answers with the loaded flight's path.
HRESULT SimConnectSim::RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                                          LPCSTR state) {
    if (!IsClient(handle) || state == nullptr) return E_FAIL;
    // The request is recorded before the name is checked, so unknown states show up in
    // stateRequests even though they fail.
    stateRequests.push_back(state);
    if (std::strcmp(state, "FlightLoaded") != 0) return E_FAIL;
    auto answer = MessageOf<SIMCONNECT_RECV_SYSTEM_STATE>(SIMCONNECT_RECV_ID_SYSTEM_STATE);
    answer.dwRequestID = request;
    // loadedFlight_ passed CheckPathFits in LoadFlight, so this copy does not throw.
    CopyPath(answer.szString, loadedFlight_);
    messages_.push_back(answer);
    return S_OK;
}

HRESULT SimConnectSim::MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                                LPCSTR simEventName) {
    if (!IsClient(handle)) return E_FAIL;
    // Remapping an event replaces its name; a null name stores an empty one, as for a private
    // event.
    simEventNames_[event] = simEventName ? simEventName : "";
    return S_OK;
}

HRESULT SimConnectSim::AddClientEventToNotificationGroup(HANDLE handle,
                                                         SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                         SIMCONNECT_CLIENT_EVENT_ID event,
                                                         bool maskable) {
    // The event must be mapped first. Adding it twice puts two entries in the group, and each
    // entry yields a message.
    if (!IsClient(handle) || !simEventNames_.contains(event)) return E_FAIL;
    // operator[] creates the group at default priority on its first event.
    notificationGroups_[group].events.emplace_back(event, maskable);
    return S_OK;
}

HRESULT SimConnectSim::SetNotificationGroupPriority(HANDLE handle,
                                                    SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                                    DWORD priority) {
    // A priority can only be set once the group has an event, since only
    // AddClientEventToNotificationGroup creates groups.
    if (!IsClient(handle) || !notificationGroups_.contains(group)) return E_FAIL;
    notificationGroups_[group].priority = priority;
    return S_OK;
}

HRESULT SimConnectSim::MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                                  LPCSTR inputDefinition,
                                                  const zel::simconnect::InputMapping& mapping) {
    if (!IsClient(handle) || inputDefinition == nullptr) return E_FAIL;
    // This creates the group off and at default priority; mapping the same definition again
    // replaces its mapping.
    inputGroups_[group].mappings[inputDefinition] = mapping;
    return S_OK;
}

HRESULT SimConnectSim::SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                          DWORD state) {
    if (!IsClient(handle) || !inputGroups_.contains(group)) return E_FAIL;
    // Any state other than SIMCONNECT_STATE_ON turns the group off, and Key skips groups that are
    // off.
    inputGroups_[group].on = state == SIMCONNECT_STATE_ON;
    return S_OK;
}

HRESULT SimConnectSim::SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                             DWORD priority) {
    if (!IsClient(handle) || !inputGroups_.contains(group)) return E_FAIL;
    inputGroups_[group].priority = priority;
    return S_OK;
}

void SimConnectSim::Pump() {
    // Reentrant calls, such as a dispatch procedure that makes the simulator act, return at once.
    // The outer loop still delivers what they queued, because it rereads the queue on each turn.
    if (pumping_) return;
    pumping_ = true;
    while (dispatch != nullptr && !messages_.empty()) {
        // The message is taken off the queue before dispatch, so the procedure may push new
        // messages or clear the queue without invalidating this one.
        Message message = std::move(messages_.front());
        messages_.pop_front();
        std::visit(
            [this](auto& record) {
                // Passes the alternative's own size, which equals the dwSize set by MessageOf.
                dispatch(&record, static_cast<DWORD>(sizeof record), dispatchContext);
            },
            message);
    }
    pumping_ = false;
}

std::vector<SIMCONNECT_CLIENT_EVENT_ID> SimConnectSim::SubscribersOf(
    const std::string& systemEvent) const {
    std::vector<SIMCONNECT_CLIENT_EVENT_ID> events;
    for (const auto& [name, event] : subscriptions_) {
        // Each subscription of the name counts, in the order it was made.
        if (name == systemEvent) events.push_back(event);
    }
    return events;
}

void SimConnectSim::SimStart() {
    for (const auto event : SubscribersOf("SimStart")) {
        // System events go out under SIMCONNECT_UNKNOWN_GROUP with data 0.
        messages_.push_back(EventMessage(SIMCONNECT_UNKNOWN_GROUP, event, 0));
    }
    Pump();
}

void SimConnectSim::SaveFlight(const std::string& path) {
    for (const auto event : SubscribersOf("FlightSaved")) {
        auto message = MessageOf<SIMCONNECT_RECV_EVENT_FILENAME>(SIMCONNECT_RECV_ID_EVENT_FILENAME);
        message.uGroupID = SIMCONNECT_UNKNOWN_GROUP;
        message.uEventID = event;
        // Throws on a path of MAX_PATH characters or more; when there are no subscribers, nothing
        // checks the path.
        CopyPath(message.szFileName, path);
        messages_.push_back(message);
    }
    Pump();
}

void SimConnectSim::LoadFlight(const std::string& path) {
    // The path is checked here so that a later FlightLoaded request can copy it without throwing.
    CheckPathFits(path);
    loadedFlight_ = path;
}

void SimConnectSim::PressKey(const std::string& name) {
    Key(name, true);
}

void SimConnectSim::ReleaseKey(const std::string& name) {
    Key(name, false);
}

void SimConnectSim::Key(const std::string& name, bool pressed) {
    std::vector<Receiver> receivers;
    for (const auto& [id, group] : inputGroups_) {
        const auto mapping = group.mappings.find(name);
        // A group that is off, or that does not map this key, takes no part.
        if (!group.on || mapping == group.mappings.end()) continue;
        const auto& m = mapping->second;
        // A press takes the down event and value, a release the up ones.
        receivers.push_back({group.priority, id, pressed ? m.downEvent : m.upEvent,
                             pressed ? m.downValue : m.upValue, m.maskable});
    }
    ByPriority(receivers);
    bool masked = false;
    for (const auto& receiver : receivers) {
        // The client event goes to every notification group that holds it, whatever that group's
        // priority. Only the input group's priority and the mapping decide masking.
        NotifyClientEvent(receiver.event, receiver.data);
        // This is reassigned on each turn, so after the loop it is true only if a receiver stopped
        // the loop. Example: a key is mapped maskable in a group at
        // SIMCONNECT_GROUP_PRIORITY_STANDARD and also in a group at the default. The first group
        // notifies and masks, so neither the second group nor keysToSimulator sees the stroke.
        masked = receiver.maskable && CanMask(receiver.priority);
        if (masked) break;
    }
    // With no receivers at all, the stroke goes to keysToSimulator unchanged.
    if (!masked) keysToSimulator.push_back({name, pressed});
    Pump();
}

void SimConnectSim::NotifyClientEvent(SIMCONNECT_CLIENT_EVENT_ID event, DWORD data) {
    for (const auto& [id, group] : notificationGroups_) {
        for (const auto& [member, maskable] : group.events) {
            // A group that holds the event twice gets two messages; the maskable flag plays no
            // part here.
            if (member == event) messages_.push_back(EventMessage(id, event, data));
        }
    }
}

bool SimConnectSim::RaiseSimEvent(const std::string& name, DWORD data) {
    std::vector<Receiver> receivers;
    for (const auto& [id, group] : notificationGroups_) {
        for (const auto& [event, maskable] : group.events) {
            // Every event in a group was mapped before it could be added, so at() finds a name for
            // each.
            if (simEventNames_.at(event) == name) {
                receivers.push_back({group.priority, id, event, data, maskable});
            }
        }
    }
    ByPriority(receivers);
    bool masked = false;
    for (const auto& receiver : receivers) {
        // The messages are queued in priority order, and Pump delivers them after the loop.
        messages_.push_back(EventMessage(receiver.group, receiver.event, receiver.data));
        masked = receiver.maskable && CanMask(receiver.priority);
        if (masked) break;
    }
    if (!masked) simEventsApplied.push_back(name);
    Pump();
    // False means a maskable receiver swallowed the event and simEventsApplied was left as it was.
    return !masked;
}

}  // namespace host
