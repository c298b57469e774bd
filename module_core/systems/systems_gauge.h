// The gauge callback of tev_function, which draws nothing and runs the aircraft's systems.
// Panel thread only.
#pragma once

#include "platform/panel/gauge_records.h"

void FSAPI SystemsGaugeCallback(GAUGEHDR* gau, SINT32 service, UINT32 extra);
