#include "module_core/value_cache.h"

// The cache's fields arrive with the value cache change; until then there is nothing to refresh.
void RefreshSimVariables() {}
