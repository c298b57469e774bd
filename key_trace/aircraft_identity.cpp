/*
 * Runs three calculator expressions through the panel services and copies each returned string
 * into its fixed 260-byte buffer.
 */
#include "key_trace/aircraft_identity.h"

#include <cstring>

#include "key_trace/trace_panel.h"
#include "key_trace/trace_state.h"

namespace {

void CopyCalculatorText(PCSTRINGZ code, char (&copy)[kTraceTextSize]) {
    PCSTRINGZ text = nullptr;
    Panels()->execute_calculator_code(code, nullptr, nullptr, &text);
    if (text == nullptr) return;
    // strnlen caps the copy at 259 bytes so the terminator always fits; a longer answer is cut
    // short rather than written past the buffer.
    const std::size_t length = strnlen(text, kTraceTextSize - 1);
    std::memcpy(copy, text, length);
    copy[length] = '\0';
}

}  // namespace

void ReadAircraftIdentity() {
    CopyCalculatorText("(A:TITLE, string)", aircraftTitle);
    CopyCalculatorText("(A:ATC TYPE, string)", aircraftType);
    CopyCalculatorText("(A:ATC MODEL, string)", aircraftModel);
}
