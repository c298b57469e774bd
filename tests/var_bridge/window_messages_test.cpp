/*
 * Tests zel::win32's window registry through FindWindowExA, SendMessageA and
 * RegisterWindowMessageA. AddWindow registers a top-level window with a handler that these calls
 * find and call, and RemoveWindow takes it out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/control_windows.h"
#include "platform/win32/window_api.h"

namespace {

using zel::win32::AddWindow;
using zel::win32::RemoveWindow;

// Class names match without regard to case, titles with it; passing a window as the second
// argument resumes the search after it, and a non-null parent finds nothing among these top-level
// windows.
TEST(WindowSearch, FindsTopLevelWindowsByClassAndTitleInOrder) {
    const HWND first = AddWindow("ZelTestClass", [](UINT, WPARAM, LPARAM) { return 0; });
    const HWND second = AddWindow(
        "ZelTestClass", [](UINT, WPARAM, LPARAM) { return 0; }, "Two");

    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "zeltestclass", nullptr), first);
    EXPECT_EQ(FindWindowExA(nullptr, first, "ZelTestClass", nullptr), second);
    EXPECT_EQ(FindWindowExA(nullptr, second, "ZelTestClass", nullptr), nullptr);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "ZelTestClass", "Two"), second);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "ZelTestClass", "two"), nullptr);
    EXPECT_EQ(FindWindowExA(first, nullptr, "ZelTestClass", nullptr), nullptr);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "NoSuchClass", nullptr), nullptr);

    RemoveWindow(first);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "ZelTestClass", nullptr), second);
    RemoveWindow(second);
    EXPECT_EQ(FindWindowExA(nullptr, nullptr, "ZelTestClass", nullptr), nullptr);
}

// After RemoveWindow the handle answers 0 and the handler is not called again.
TEST(WindowMessages, SendMessageRunsTheHandlerAndReturnsItsAnswer) {
    std::vector<UINT> received;
    const HWND window = AddWindow("ZelTestClass", [&](UINT message, WPARAM w, LPARAM l) {
        received.push_back(message);
        return static_cast<LRESULT>(w + static_cast<WPARAM>(l));
    });

    EXPECT_EQ(SendMessageA(window, 0x482, 40, 2), 42);
    EXPECT_EQ(received, std::vector<UINT>{0x482});

    RemoveWindow(window);
    EXPECT_EQ(SendMessageA(window, 0x482, 40, 2), 0);
    EXPECT_EQ(received.size(), 1u);
}

// A name maps without regard to case to one number in 0xC000..0xFFFF; an empty or null name gets
// 0.
TEST(WindowMessages, RegisteredMessagesAreNumberedByNameFrom0xC000) {
    const UINT first = RegisterWindowMessageA("ZelTestMessage");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageA("zeltestmessage"), first);
    EXPECT_NE(RegisterWindowMessageA("ZelOtherMessage"), first);
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
    EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
}

}  // namespace
