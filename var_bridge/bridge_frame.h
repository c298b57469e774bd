// The bridge gauge's frame: at every pre-update it copies the switched-on panel variables to
// FSUIPC's offsets. Panel thread only.
#pragma once

#include "platform/panel/gauge_records.h"

namespace bridge {

void FSAPI BridgeGaugeCallback(GAUGEHDR* gau, SINT32 service_id, UINT32 extra_data);

// Closes the link to FSUIPC; the next pre-update opens it again.
void DropFsuipcLink();

}  // namespace bridge
