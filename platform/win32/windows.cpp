/*
 * Keeps an in-process list of windows, each with a class name, a title and a handler, which
 * control code adds and removes. Window search, synchronous message sends and message-name
 * registration are answered from that list. Handles are made-up addresses that grow by 0x10 and
 * are never reused. SendMessageA copies a window's handler under the mutex and calls it after
 * unlocking, so a handler may call back into these functions. Registered message numbers come from
 * a map of lower-cased names, guarded by the same mutex.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/win32/control_windows.h"
#include "platform/win32/window_api.h"

namespace zel::win32 {
namespace {

struct Window {
    HWND handle = nullptr;
    std::string className;
    std::string title;
    // Shared so SendMessageA can keep the handler alive after unlocking, even if RemoveWindow
    // erases this entry meanwhile.
    std::shared_ptr<const WindowHandler> handler;
};

// First number Windows hands out for a registered message.
constexpr UINT kFirstRegisteredMessage = 0xC000;
// The range holds 0x4000 numbers.
constexpr UINT kLastRegisteredMessage = 0xFFFF;

std::mutex windowsMutex;
// Written by AddWindow, RemoveWindow and RegisterWindowMessageA, read by the window calls, all
// under windowsMutex.
std::vector<Window> windows;
std::uintptr_t nextHandle = 0x10010;
std::map<std::string, UINT> registeredMessages;

// Equal lengths and byte-by-byte equality under tolower; `b` must not be null, and callers check
// it first.
bool SameText(const std::string& a, const char* b) {
    const std::string other = b;
    return std::equal(a.begin(), a.end(), other.begin(), other.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Lower(const char* text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return out;
}

}  // namespace

HWND AddWindow(const std::string& className, WindowHandler handler, std::string title) {
    std::lock_guard lock(windowsMutex);
    const HWND handle = reinterpret_cast<HWND>(nextHandle);
    // nextHandle only grows, so a removed window's handle is never handed out again.
    nextHandle += 0x10;
    // Appended in order of adding, so FindWindowExA finds older windows first.
    windows.push_back({handle, className, std::move(title),
                       std::make_shared<const WindowHandler>(std::move(handler))});
    return handle;
}

void RemoveWindow(HWND window) {
    std::lock_guard lock(windowsMutex);
    std::erase_if(windows, [window](const Window& w) { return w.handle == window; });
}

}  // namespace zel::win32

using zel::win32::windows;
using zel::win32::windowsMutex;

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
    if (parent != nullptr) return nullptr;  // every window here is top-level
    std::lock_guard lock(windowsMutex);
    auto from = windows.begin();
    // With childAfter set, the search resumes just after that window; an unknown childAfter
    // returns null rather than starting over.
    if (childAfter != nullptr) {
        from = std::find_if(windows.begin(), windows.end(),
                            [childAfter](const auto& w) { return w.handle == childAfter; });
        if (from == windows.end()) return nullptr;
        ++from;
    }
    const auto found = std::find_if(from, windows.end(), [&](const auto& w) {
        return (className == nullptr || zel::win32::SameText(w.className, className)) &&
               (windowName == nullptr || w.title == windowName);
    });
    return found == windows.end() ? nullptr : found->handle;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<const zel::win32::WindowHandler> handler;
    {
        std::lock_guard lock(windowsMutex);
        const auto found = std::find_if(windows.begin(), windows.end(),
                                        [window](const auto& w) { return w.handle == window; });
        // An unknown window gives 0, the same as a handler returning 0.
        if (found == windows.end()) return 0;
        handler = found->handler;
    }
    // Called without the lock held, so a handler can send messages or add windows without
    // deadlocking.
    return (*handler)(message, wParam, lParam);
}

UINT RegisterWindowMessageA(LPCSTR name) {
    using zel::win32::kFirstRegisteredMessage;
    using zel::win32::kLastRegisteredMessage;
    if (name == nullptr || *name == '\0') return 0;
    std::lock_guard lock(windowsMutex);
    auto& messages = zel::win32::registeredMessages;
    const std::string key = zel::win32::Lower(name);
    // The same name in any case always returns the same number.
    if (const auto found = messages.find(key); found != messages.end()) return found->second;
    // No name is ever erased, so numbers go out in registration order: the first name gets 0xC000,
    // the second 0xC001; once 0x4000 names exist, new names get 0.
    if (messages.size() > kLastRegisteredMessage - kFirstRegisteredMessage) return 0;
    const UINT message = kFirstRegisteredMessage + static_cast<UINT>(messages.size());
    messages.emplace(key, message);
    return message;
}
