#include "module_core/bezel_key_handler.h"

// Bezel buttons arrive with the input handling; until then every key event passes untouched.
void FSAPI BezelKeyHandler(ID32, UINT32, void*) {}
