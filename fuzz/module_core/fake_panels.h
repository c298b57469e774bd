// The simulator's service table as the fuzz targets give it to the cockpit module's code: every
// named variable registered gets its own id, and the module's writes and key events are kept.
#pragma once

#include <vector>

#include "platform/panel/panel_types.h"

namespace fuzz {

struct Write {
    ID id;
    FLOAT64 value;
};

struct Event {
    ID32 id;
    UINT32 value;
};

// Fills the module's ImportTable and registers its variables, as its first display does.
void InstallFakePanels();

// What the module wrote and sent since the last call.
std::vector<Write> TakeWrites();
std::vector<Event> TakeEvents();

// Whether the id is one that registration handed out.
bool IsRegisteredId(ID id);

}  // namespace fuzz
