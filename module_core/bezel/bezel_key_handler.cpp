#include "module_core/bezel/bezel_key_handler.h"

#include "module_core/bezel/bezel_buttons.h"
#include "module_core/bezel/bezel_key_events.h"
#include "module_core/scratchpad/cdu_scratchpad.h"
#include "module_core/values/systems_outputs.h"
#include "module_core/values/sim_variable_ids.h"
#include "platform/panel/key_events.h"

void ClickBezelButton() {
    SetNamedVariable(&SimVariableIds::idButtonSound, 1.0);
}

double NextOfThree(std::int16_t value) {
    return static_cast<double>((static_cast<std::int32_t>(value) + 1) % 3);
}

void ToggleEngineAntiIce() {
    SendKeyEvent(KEY_ANTI_ICE_TOGGLE_ENG1);
    SendKeyEvent(KEY_ANTI_ICE_TOGGLE_ENG2);
}

// The simulator calls this for every key event, its own included; all but the bezel buttons
// and the typed keys pass untouched.
void FSAPI BezelKeyHandler(ID32 event, UINT32 evdata, void*) {
    if (event == BEZEL_CDU_KEYBOARD) {
        CduTypeKey(static_cast<std::int32_t>(evdata));
        return;
    }
    if (!PressDisplayBezelKey(event)) PressCduBezelKey(event);
}
