/*
 * Turns scratchpad key indices into edits of the shared entry line. A character key stores its
 * character at the cursor and advances the cursor, Backspace and Num_Del clear the character
 * before it, and a sign key may step back to flip a sign. Each character is stored through a
 * relaxed atomic so the CDU's render thread can read the text at any moment, while the cursor
 * itself is touched only here.
 */
#include "module_core/scratchpad/cdu_scratchpad.h"

CduScratchpad cduScratchpad;
std::atomic<float> cduEntryValue{0.0f};

// clang-format off
const char* const keyboardInputNames[kKeyboardInputCount] = {
    "Backspace", "Tab", "Space", "Num_Del",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "VK_NUMPAD0", "VK_NUMPAD1", "VK_NUMPAD2", "VK_NUMPAD3", "VK_NUMPAD4",
    "VK_NUMPAD5", "VK_NUMPAD6", "VK_NUMPAD7", "VK_NUMPAD8", "VK_NUMPAD9",
    "VK_ADD", "VK_SUBTRACT", "VK_DECIMAL", "VK_DIVIDE",
    "VK_PLUS", "VK_MINUS", "VK_PERIOD", "VK_SLASH",
};
// clang-format on

namespace {

enum KeyIndex : std::int32_t {
    KEY_BACKSPACE = 0,
    KEY_SPACE = 2,
    KEY_NUM_DEL = 3,
    KEY_DIGIT_0 = 4,
    KEY_DIGIT_9 = 13,
    KEY_LETTER_A = 14,
    KEY_LETTER_Z = 39,
    KEY_NUMPAD_0 = 40,
    KEY_NUMPAD_9 = 49,
    KEY_ADD = 50,
    KEY_SUBTRACT = 51,
    KEY_DECIMAL = 52,
    KEY_DIVIDE = 53,
    KEY_PLUS = 54,
    KEY_MINUS = 55,
    KEY_PERIOD = 56,
    KEY_SLASH = 57,
    KEY_RELEASED = 100,  // a release arrives as 100 + index
};

char At(std::int32_t index) {
    return cduScratchpad.entryText[index].load(std::memory_order_relaxed);
}

void Store(std::int32_t index, char c) {
    cduScratchpad.entryText[index].store(c, std::memory_order_relaxed);
}

void DeleteBeforeCursor() {
    // The cursor never goes below 0: at 0 the first character is cleared in place. With "12" and
    // cursor 2, the cursor becomes 1 and the text reads "1".
    if (cduScratchpad.entryCursor > 0) --cduScratchpad.entryCursor;
    Store(cduScratchpad.entryCursor, '\0');
}

// A sign key gives "+", or flips a sign just before the cursor in its place.
char SignKeyCharacter() {
    std::int32_t& cursor = cduScratchpad.entryCursor;
    // At cursor 0 the character looked at is the one the next key will overwrite. With "5-" and
    // cursor 2, the cursor drops to 1, '+' is returned, and CduTypeKey stores it at 1 and advances
    // to 2, giving "5+".
    const char before = At(cursor > 0 ? cursor - 1 : 0);
    if (before != '+' && before != '-') return '+';
    if (cursor > 0) --cursor;
    return before == '+' ? '-' : '+';
}

// The character a key stores; keys that are no character store a 0 byte.
char KeyCharacter(std::int32_t key) {
    if (key == KEY_SPACE) return ' ';
    // Digit and numpad ranges map by offset: key 7 gives '0' + 3, that is '3'; numpad key 45 gives
    // '5'.
    if (key >= KEY_DIGIT_0 && key <= KEY_DIGIT_9) return static_cast<char>('0' + key - KEY_DIGIT_0);
    if (key >= KEY_LETTER_A && key <= KEY_LETTER_Z) {
        return static_cast<char>('A' + key - KEY_LETTER_A);
    }
    if (key >= KEY_NUMPAD_0 && key <= KEY_NUMPAD_9) {
        return static_cast<char>('0' + key - KEY_NUMPAD_0);
    }
    if (key == KEY_ADD || key == KEY_SUBTRACT || key == KEY_PLUS || key == KEY_MINUS) {
        return SignKeyCharacter();
    }
    if (key == KEY_DECIMAL || key == KEY_PERIOD) return '.';
    if (key == KEY_DIVIDE || key == KEY_SLASH) return '/';
    return '\0';
}

}  // namespace

void CduTypeKey(std::int32_t key) {
    // Releases arrive as 100 plus the key index and change nothing.
    if (key >= KEY_RELEASED) return;
    if (key == KEY_BACKSPACE || key == KEY_NUM_DEL) {
        DeleteBeforeCursor();
        return;
    }
    const char c = KeyCharacter(key);
    // Writes stop at index 18, so the cursor tops out at 19, entryText[19] is never written and
    // stays the terminator; keys typed beyond that are dropped.
    if (cduScratchpad.entryCursor < CduScratchpad::kMaxLength) {
        Store(cduScratchpad.entryCursor, c);
        ++cduScratchpad.entryCursor;
    }
}

void ClearCduScratchpad() {
    for (auto& c : cduScratchpad.entryText) c.store('\0', std::memory_order_relaxed);
}
