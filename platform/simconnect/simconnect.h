// The SimConnect calls the cockpit module makes, declared from their documented behaviour.
// Linux: answered by the panel host. Windows: bound at run time to "SimConnect.dll".
#pragma once

#include "platform/os.h"

using SIMCONNECT_CLIENT_EVENT_ID = DWORD;
using SIMCONNECT_NOTIFICATION_GROUP_ID = DWORD;
using SIMCONNECT_INPUT_GROUP_ID = DWORD;
using SIMCONNECT_DATA_REQUEST_ID = DWORD;

// Header of every message SimConnect hands the dispatch procedure.
struct SIMCONNECT_RECV {
    DWORD dwSize;
    DWORD dwVersion;
    DWORD dwID;
};

using DispatchProc = void(CALLBACK*)(SIMCONNECT_RECV* data, DWORD size, void* context);

extern "C" {
HRESULT SimConnect_Open(HANDLE* handle, LPCSTR name, HWND window, DWORD userEventWin32,
                        HANDLE eventHandle, DWORD configIndex);
HRESULT SimConnect_Close(HANDLE handle);
HRESULT SimConnect_CallDispatch(HANDLE handle, DispatchProc dispatch, void* context);
}
