// Linux, host side: the top-level windows of the simulated process that FindWindowExA finds and
// SendMessageA reaches. A window is a class name, a title and a message handler; SendMessageA
// calls the handler synchronously on the sender's thread, as Windows does for a window of the
// sender's own thread. Thread-safe: windows may be added and removed on any thread, but a
// window must not be removed while a message to it is being handled.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/types.h"

namespace zel::win32 {

using WindowHandler = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;

// Creates a top-level window of class `className` (matched without regard to case, as Windows
// does) and returns its handle, never null. Later windows come after earlier ones in the search.
HWND AddWindow(const std::string& className, WindowHandler handler, std::string title = {});
void RemoveWindow(HWND window);

}  // namespace zel::win32
