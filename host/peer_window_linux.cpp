// Linux: the window is an entry of our Windows stand-in's window list.
#include "host/peer_window.h"

#include "platform/win32/control_windows.h"

namespace host {

HWND AddPeerWindow(const std::string& className, PeerWindowHandler handler) {
    return zel::win32::AddWindow(className, std::move(handler));
}

void RemovePeerWindow(HWND window) {
    zel::win32::RemoveWindow(window);
}

}  // namespace host
