/*
 * Handles the module client's SimConnect messages. On the open message it subscribes to SimStart
 * and FlightSaved and sets up the keyboard capture. Each SimStart asks for the FlightLoaded state,
 * whose reply path is read as the flight-state file, and only the first one also sets up the
 * aircraft; a FlightSaved message writes the file beside the saved flight's path. Keyboard events
 * either switch the scratchpad keys' capture (Tab) or are passed on as the bezel CDU keyboard key
 * event.
 */
#include "module_core/simconnect/simconnect_dispatch.h"

#include <cstring>
#include <string_view>

#include "module_core/bezel/bezel_key_events.h"
#include "module_core/scratchpad/cdu_scratchpad.h"
#include "module_core/flight_state/flight_state_file.h"
#include "module_core/module/module_state.h"
#include "module_core/values/systems_outputs.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/simconnect/simconnect_client.h"
#include "module_core/values/value_cache.h"

namespace {

// Set after the first "SimStart" of the module's life has set up the aircraft. Panel thread.
bool simStartInitDone = false;

// Indexed by engine number minus one.
constexpr const char* kEngineControls[] = {"Eng1_Ctrl", "Eng2_Ctrl"};
constexpr double kEngineRunning = 3.0;
constexpr double kProprotorSpinning = 80.0;
constexpr float kRunningN1Pct = 40.0f;
constexpr double kDisplaysFullBrightness = 2.0;

// The four PFD brightness variables and the CDU's, all set to one value at the first start.
constexpr ID SimVariableIds::*kBrightnessIds[] = {
    &SimVariableIds::idPfd1Offnightday, &SimVariableIds::idPfd2Offnightday,
    &SimVariableIds::idPfd3Offnightday, &SimVariableIds::idPfd4Offnightday,
    &SimVariableIds::idCduOffnightday,
};

// A path field of a message, at most its MAX_PATH bytes.
std::string_view PathField(const char (&field)[MAX_PATH]) {
    // The search is bounded by MAX_PATH, so a field with no terminator yields all MAX_PATH bytes
    // instead of reading past the field.
    const void* end = std::memchr(field, '\0', MAX_PATH);
    return {field,
            end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : MAX_PATH};
}

void OnOpen() {
    // Each call overwrites lastSimConnectResult, so only the later result remains in it.
    lastSimConnectResult =
        SimConnect_SubscribeToSystemEvent(simConnectHandle, EVENT_SIM_START, "SimStart");
    lastSimConnectResult =
        SimConnect_SubscribeToSystemEvent(simConnectHandle, EVENT_FLIGHT_SAVED, "FlightSaved");
    SetupSimConnectInput(simConnectHandle);
}

// The aircraft as the simulator starts it: engine controls from the engines' N2, the rotor
// spinning when an engine runs, the displays on when the avionics bus is.
void FirstStartInit() {
    PANELS* panels = Panels();
    for (SINT32 engine = 1; engine <= 2; ++engine) {
        // Engine 1 looks up "Eng1_Ctrl" and engine 2 "Eng2_Ctrl", each read against its own
        // engine's N2.
        const ID control = panels->check_named_variable(kEngineControls[engine - 1]);
        const double n2 = panels->aircraft_varget(simVariableIds.varTurbEngCorrectedN2,
                                                  simVariableIds.unitsPercent, engine);
        // Any positive N2 puts the control in its running mode, 3; otherwise it is set to 0.
        panels->set_named_variable_value(control, n2 > 0 ? kEngineRunning : 0.0);
    }
    // The spin test uses the cached N1 rather than the N2 just read, and it only ever sets the
    // spin, never clears it.
    if (simValueCache.eng1N1Pct > kRunningN1Pct || simValueCache.eng2N1Pct > kRunningN1Pct) {
        SetNamedVariable(&SimVariableIds::idProprotorSpin, kProprotorSpinning);
    }
    const double brightness = simValueCache.avionicsBusOn != 0 ? kDisplaysFullBrightness : 0.0;
    for (const auto id : kBrightnessIds) SetNamedVariable(id, brightness);
}

void OnSimStart() {
    // The request is made on every SimStart, so the flight-state file is read each time a flight
    // loads, while the set-up below runs once per module life.
    SimConnect_RequestSystemState(simConnectHandle, REQUEST_FLIGHT_LOADED, "FlightLoaded");
    if (simStartInitDone) return;
    FirstStartInit();
    simStartInitDone = true;
}

void OnEvent(const SIMCONNECT_RECV_EVENT& event) {
    // SimStart is acted on before the group switch; its group matches none of the cases, so it
    // falls through to default.
    if (event.uEventID == EVENT_SIM_START) OnSimStart();
    switch (event.uGroupID) {
        case NOTIFY_GROUP_TAB: {
            // Tab's release arrives in the same group as event 1101, which turns the scratchpad
            // keys off again, so they are captured only while Tab is held.
            const bool tabPressed =
                event.uEventID == EVENT_KEY_DOWN_BASE + static_cast<DWORD>(kTabKeyIndex);
            SimConnect_SetInputGroupState(simConnectHandle, INPUT_GROUP_CDU_KEYS,
                                          tabPressed ? SIMCONNECT_STATE_ON : SIMCONNECT_STATE_OFF);
            break;
        }
        case NOTIFY_GROUP_CDU_KEYS:
            // A press of key 5 (event 1005) is sent as 5 and its release (event 1105) as 105, the
            // released form CduTypeKey ignores.
            SendKeyEvent(BEZEL_CDU_KEYBOARD, event.uEventID - EVENT_KEY_DOWN_BASE);
            break;
        default:  // the lights toggle is swallowed; system events belong to no group
            break;
    }
}

}  // namespace

void CALLBACK SimConnectDispatch(SIMCONNECT_RECV* data, DWORD, void*) {
    switch (data->dwID) {
        case SIMCONNECT_RECV_ID_OPEN:
            OnOpen();
            break;
        case SIMCONNECT_RECV_ID_EVENT:
            OnEvent(*static_cast<SIMCONNECT_RECV_EVENT*>(data));
            break;
        case SIMCONNECT_RECV_ID_EVENT_FILENAME: {
            const auto& saved = *static_cast<SIMCONNECT_RECV_EVENT_FILENAME*>(data);
            // Filename messages for any other event are ignored.
            if (saved.uEventID == EVENT_FLIGHT_SAVED) {
                WriteFlightStateFile(PathField(saved.szFileName));
            }
            break;
        }
        case SIMCONNECT_RECV_ID_SYSTEM_STATE: {
            const auto& state = *static_cast<SIMCONNECT_RECV_SYSTEM_STATE*>(data);
            if (state.dwRequestID == REQUEST_FLIGHT_LOADED) {
                ReadFlightStateFile(PathField(state.szString));
            }
            break;
        }
        default:  // exceptions and every other kind of message
            break;
    }
}
