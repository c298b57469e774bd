// The panel service table the host hands every module: plain functions reaching Sim::Current().
#pragma once

#include "platform/panel/panel_services.h"

namespace host {

void FillPanelServices(PANELS& services);

}  // namespace host
