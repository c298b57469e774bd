// A top-level window of a peer inside the simulator's process (FSUIPC's "UIPCMAIN"), which a
// module finds by its class and sends messages to. Linux: our Windows stand-in's window list.
// Windows: a real window of the panel thread, whose messages a module on that thread sends
// straight to its procedure. Panel thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/os.h"

namespace host {

using PeerWindowHandler = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

// Never null; the handler lives as long as the window.
HWND AddPeerWindow(const std::string& className, PeerWindowHandler handler);
void RemovePeerWindow(HWND window);

}  // namespace host
