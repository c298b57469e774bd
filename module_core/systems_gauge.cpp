#include "module_core/systems_gauge.h"

// The systems logic arrives with its own change; until then the gauge ignores every service.
void FSAPI SystemsGaugeCallback(GAUGEHDR*, SINT32, UINT32) {}
