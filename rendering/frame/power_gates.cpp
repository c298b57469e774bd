/*
 * Power gates read from the cached sim values: any nonzero value means on.
 */
#include "rendering/frame/power_gates.h"

#include "module_core/values/value_cache.h"

bool IsAvionicsBusPowered() {
    return simValueCache.avionicsBusOn != 0;
}

bool IsMasterBatteryOn() {
    return simValueCache.masterBattery != 0;
}
