// Windows: a hidden top-level window of its own class; its procedure hands every message to the
// handler kept in the window's user data.
#include <map>
#include <memory>
#include <stdexcept>

#include "host/peer_window.h"

namespace host {
namespace {

LRESULT CALLBACK PeerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handler is null until AddPeerWindow stores it, so messages sent during CreateWindowExA
    // take the default path.
    auto* handler = reinterpret_cast<PeerWindowHandler*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Only application messages at WM_USER or above reach the handler; system messages keep their
    // default handling.
    if (handler != nullptr && message >= WM_USER) return (*handler)(message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterPeerClass(const std::string& className) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = PeerProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className.c_str();
    // An already registered class is accepted, so several windows may share one class name.
    if (RegisterClassA(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        throw std::runtime_error("cannot register window class " + className);
    }
}

std::map<HWND, std::unique_ptr<PeerWindowHandler>>& Handlers() {
    static std::map<HWND, std::unique_ptr<PeerWindowHandler>> handlers;  // panel thread only
    return handlers;
}

}  // namespace

HWND AddPeerWindow(const std::string& className, PeerWindowHandler handler) {
    RegisterPeerClass(className);
    // The window is 1 by 1 and created without WS_VISIBLE; it serves only to receive messages.
    HWND window = CreateWindowExA(0, className.c_str(), className.c_str(), WS_OVERLAPPED, 0, 0, 1,
                                  1, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) {
        throw std::runtime_error("cannot create window " + className + ": error " +
                                 std::to_string(GetLastError()));
    }
    // The map owns the handler, and the unique_ptr keeps its address fixed while the map changes,
    // which the pointer in the user data relies on. A reused HWND value replaces the earlier
    // handler.
    auto& kept = Handlers()[window] = std::make_unique<PeerWindowHandler>(std::move(handler));
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(kept.get()));
    return window;
}

void RemovePeerWindow(HWND window) {
    // The user data is cleared before DestroyWindow, so no message sent during destruction reaches
    // the handler that the next line erases.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    Handlers().erase(window);
}

}  // namespace host
