#include "module_core/value_cache.h"

constinit SimValueCache simValueCache;

// The refresh arrives with its own change; until then the cache keeps its zeros.
void RefreshSimVariables() {}
