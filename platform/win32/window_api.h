// Linux: window search and synchronous window messages, as far as modules use them to reach an
// in-process peer that listens on a window.
#pragma once

#include "platform/win32/types.h"

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
UINT RegisterWindowMessageA(LPCSTR name);
