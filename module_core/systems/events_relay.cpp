// The aircraft's panels leave a key-event number in "EVENTS_ID" for this module to send.
#include "module_core/values/systems_outputs.h"
#include "module_core/systems/systems_steps.h"
#include "module_core/values/value_cache.h"

// The variable is cleared here, but the cache keeps the number until its next refresh: a second
// pre-draw before then sends the event again.
void RelayPanelEvent() {
    const std::int32_t event = simValueCache.eventsId;
    if (event == 0) return;
    SendKeyEvent(static_cast<ID32>(event));
    SetNamedVariable(&SimVariableIds::idEventsId, 0.0);
}
