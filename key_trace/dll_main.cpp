// The loader's entry point: keeps this module's handle for its file path.
#include "key_trace/trace_state.h"
#include "platform/dll_entry.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
    moduleInstance = instance;
    return TRUE;
}

ZEL_DLL_ENTRY(DllMain)
