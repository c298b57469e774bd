// The simulator end of SimConnect that the modules' client talks to: client events and their
// notification groups, the simulator's keyboard with its input groups, the system events of
// starting and saving a flight, and the loaded flight's state. Panel thread only.
//
// Messages for the client wait in a queue until Pump hands them to its dispatch procedure; the
// host pumps at the end of Start, at the start of every frame, and after each of the
// simulator's doings below.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "host/recent.h"
#include "platform/simconnect/control_simconnect.h"

namespace host {

class SimConnectSim : public zel::simconnect::Backend {
  public:
    SimConnectSim();
    ~SimConnectSim() override;

    HRESULT Open(HANDLE* handle, LPCSTR name) override;
    HRESULT Close(HANDLE handle) override;
    HRESULT CallDispatch(HANDLE handle, DispatchProc dispatch, void* context) override;
    HRESULT SubscribeToSystemEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                   LPCSTR systemEventName) override;
    HRESULT RequestSystemState(HANDLE handle, SIMCONNECT_DATA_REQUEST_ID request,
                               LPCSTR state) override;
    HRESULT MapClientEventToSimEvent(HANDLE handle, SIMCONNECT_CLIENT_EVENT_ID event,
                                     LPCSTR simEventName) override;
    HRESULT AddClientEventToNotificationGroup(HANDLE handle, SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                              SIMCONNECT_CLIENT_EVENT_ID event,
                                              bool maskable) override;
    HRESULT SetNotificationGroupPriority(HANDLE handle, SIMCONNECT_NOTIFICATION_GROUP_ID group,
                                         DWORD priority) override;
    HRESULT MapInputEventToClientEvent(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                       LPCSTR inputDefinition,
                                       const zel::simconnect::InputMapping& mapping) override;
    HRESULT SetInputGroupState(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                               DWORD state) override;
    HRESULT SetInputGroupPriority(HANDLE handle, SIMCONNECT_INPUT_GROUP_ID group,
                                  DWORD priority) override;

    // Hands every waiting message to the dispatch procedure, oldest first, with those that the
    // client's calls add meanwhile. Messages wait while no procedure is installed.
    void Pump();

    // The simulation starts: the "SimStart" system event.
    void SimStart();
    // The simulator saved the flight at `path`: the "FlightSaved" system event with the path.
    void SaveFlight(const std::string& path);
    // The simulator loaded the flight at `path`: "FlightLoaded" answers with it from now on.
    void LoadFlight(const std::string& path);

    // A key of the keyboard, by its input-event name ("Tab", "5", "VK_DECIMAL"), goes down or
    // up. Input groups that are on and map the key get their client events, the highest
    // priority first; a maskable mapping in a group of maskable priority keeps the key from
    // every group after it and from the simulator.
    void PressKey(const std::string& name);
    void ReleaseKey(const std::string& name);

    // The simulator raises one of its events ("ALL_LIGHTS_TOGGLE"). Client events mapped to it
    // are notified, the highest group priority first, and a maskable one in a group of maskable
    // priority swallows it. True when the event took effect in the simulator.
    bool RaiseSimEvent(const std::string& name, DWORD data = 0);

    struct KeyStroke {
        std::string name;
        bool pressed;
        bool operator==(const KeyStroke&) const = default;
    };
    // Key strokes that reached the simulator, and the simulator events that took effect there,
    // oldest first. Like every record the host keeps, each holds only its most recent entries:
    // 1024 each (40 bytes an entry, 40 KB, and names longer than 15 characters).
    static constexpr std::size_t kEntriesKept = 1024;
    Recent<KeyStroke, kEntriesKept> keysToSimulator;
    Recent<std::string, kEntriesKept> simEventsApplied;
    // System states the client asked for, in order.
    Recent<std::string, kEntriesKept> stateRequests;

    // Makes every later open fail, as when SimConnect is not running.
    bool failOpen = false;

    bool open = false;
    std::string clientName;
    int closeCalls = 0;
    DispatchProc dispatch = nullptr;
    void* dispatchContext = nullptr;

  private:
    using Message = std::variant<SIMCONNECT_RECV, SIMCONNECT_RECV_EVENT,
                                 SIMCONNECT_RECV_EVENT_FILENAME, SIMCONNECT_RECV_SYSTEM_STATE>;

    struct NotificationGroup {
        DWORD priority = SIMCONNECT_GROUP_PRIORITY_DEFAULT;
        std::vector<std::pair<SIMCONNECT_CLIENT_EVENT_ID, bool>> events;  // event, maskable
    };
    struct InputGroup {
        DWORD priority = SIMCONNECT_GROUP_PRIORITY_DEFAULT;
        bool on = false;
        std::map<std::string, zel::simconnect::InputMapping> mappings;
    };

    bool IsClient(HANDLE handle) const { return open && handle == &handleTag_; }
    void Key(const std::string& name, bool pressed);
    // Queues the event for every notification group that holds it.
    void NotifyClientEvent(SIMCONNECT_CLIENT_EVENT_ID event, DWORD data);
    std::vector<SIMCONNECT_CLIENT_EVENT_ID> SubscribersOf(const std::string& systemEvent) const;

    int handleTag_ = 0;  // the client handle points here
    bool pumping_ = false;
    std::string loadedFlight_;
    std::deque<Message> messages_;
    std::vector<std::pair<std::string, SIMCONNECT_CLIENT_EVENT_ID>> subscriptions_;
    std::map<SIMCONNECT_CLIENT_EVENT_ID, std::string> simEventNames_;  // "" for a private event
    std::map<SIMCONNECT_NOTIFICATION_GROUP_ID, NotificationGroup> notificationGroups_;
    std::map<SIMCONNECT_INPUT_GROUP_ID, InputGroup> inputGroups_;
};

}  // namespace host
