// The module-wide cached copies of the simulator's values. Refreshed on the panel thread at the
// pre-draws of display 1; read by the panel thread and every render thread.
#pragma once

void RefreshSimVariables();
