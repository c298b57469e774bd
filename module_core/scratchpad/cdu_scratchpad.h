// The CDU's typed entry line and the number the CDU radio page reads from it.
//
// Threads: the panel thread edits the scratchpad (CduTypeKey, and the clear at a SimConnect
// open); the CDU's render thread reads its text and writes cduEntryValue, which the panel
// thread's line keys read. Each character and the value are stored whole, without a lock.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

struct CduScratchpad {
    static constexpr std::size_t kSize = 20;
    static constexpr std::int32_t kMaxLength = kSize - 1;

    // A zero-terminated text of at most 19 characters; the 20th byte is never anything but 0,
    // so a reader finds a terminator whatever moment it reads. Written by the panel thread,
    // read by the CDU's render thread.
    std::array<std::atomic<char>, kSize> entryText{};
    // Where the next character goes, 0 to 19. Panel thread only.
    std::int32_t entryCursor = 0;
};

extern CduScratchpad cduScratchpad;

// The number typed in the scratchpad, as the CDU radio page last computed it; 0 until that page
// is drawn. Written by the CDU's render thread, read by the panel thread's CDU line keys.
extern std::atomic<float> cduEntryValue;

// The SimConnect input events of the scratchpad keys; a key's position is its index.
constexpr std::size_t kKeyboardInputCount = 58;
extern const char* const keyboardInputNames[kKeyboardInputCount];
// The Tab key switches the capture of the others; it never reaches the scratchpad.
constexpr std::int32_t kTabKeyIndex = 1;

// Panel thread: edits the scratchpad for a key index (0 to 57); a release (100 and up) changes
// nothing.
void CduTypeKey(std::int32_t key);

// Panel thread: empties the text; the cursor stays where it is.
void ClearCduScratchpad();
