/*
 * Declares the init and deinit routines that the module's Linkage record hands to the simulator.
 */
#pragma once

#include "platform/panel/panel_types.h"

void FSAPI DisplayModuleInit();
void FSAPI DisplayModuleDeinit();
