// Feeds the trace module's key-event handler records of 9 bytes: event number and event data
// (little-endian), then an action byte whose bits click the toggle (1), click reset (2) or set
// a non-empty gauge parameter (4) before the event. Each input starts from a reset log.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "key_trace/key_event_handler.h"
#include "key_trace/trace_clicks.h"
#include "key_trace/trace_gauge.h"
#include "key_trace/trace_module.h"
#include "key_trace/trace_panel.h"
#include "platform/panel/service_codes.h"

namespace {

constexpr std::size_t kRecordSize = 9;
char folder[] = "/tmp/fuzz_trace_handler.XXXXXX";

void FSAPI KeepHandler(GAUGE_KEY_EVENT_HANDLER, PVOID_PANEL) {}

BOOL FSAPI AnswerCalculatorCode(PCSTRINGZ, FLOAT64*, SINT32*, PCSTRINGZ* text) {
    *text = "Fuzz Aircraft";
    return TRUE;
}

PANELS services = [] {
    PANELS table{};
    table.register_key_event_handler = KeepHandler;
    table.unregister_key_event_handler = KeepHandler;
    table.execute_calculator_code = AnswerCalculatorCode;
    return table;
}();

std::uint32_t Word(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void SetNonEmptyParameter() {
    static char parameter[] = "1";
    GAUGEHDR gauge{};
    gauge.parameters = parameter;
    TraceGaugeCallback(&gauge, PANEL_SERVICE_PRE_UPDATE, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
    // The log goes nowhere: emptying a real file at every input costs milliseconds.
    if (symlink("/dev/null", "Key_Events_Sent.log") != 0) std::abort();
    std::atexit([] {
        unlink("Key_Events_Sent.log");
        rmdir(folder);
    });
    ImportTable.PANELSentry.fnptr = &services;
    TraceModuleInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetLog(nullptr, 0);
    for (; size >= kRecordSize; data += kRecordSize, size -= kRecordSize) {
        const std::uint8_t action = data[8];
        if (action & 1) ToggleLogging(nullptr, 0);
        if (action & 2) ResetLog(nullptr, 0);
        if (action & 4) SetNonEmptyParameter();
        TraceKeyEventHandler(Word(data), Word(data + 4), nullptr);
    }
    return 0;
}
