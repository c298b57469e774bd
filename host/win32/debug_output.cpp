// Windows: what the modules send to the debugger output reaches the host as the exception that
// OutputDebugString raises. A vectored handler takes it first: a failed assertion's report
// ("Assertion failed: EXPR, file FILE, line N") is kept for TakeAssertionReports, any other text
// goes to standard error. Any thread may report; the host takes the reports on the panel thread.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/os.h"
#include "platform/win32/control_assertions.h"

namespace zel::win32 {
namespace {

constexpr DWORD kDebugPrintException = 0x40010006;  // DBG_PRINTEXCEPTION_C
constexpr char kAssertionHead[] = "Assertion failed: ";

std::mutex reportsMutex;
std::vector<AssertionReport> reports;  // guarded by reportsMutex

bool ParseAssertion(const std::string& text, AssertionReport& report) {
    if (text.rfind(kAssertionHead, 0) != 0) return false;
    const auto fileAt = text.rfind(", file ");
    const auto lineAt = text.rfind(", line ");
    if (fileAt == std::string::npos || lineAt == std::string::npos || lineAt < fileAt) return false;
    report.expression =
        text.substr(sizeof kAssertionHead - 1, fileAt - (sizeof kAssertionHead - 1));
    report.file = text.substr(fileAt + 7, lineAt - fileAt - 7);
    report.line = std::atoi(text.c_str() + lineAt + 7);
    return true;
}

void Take(const char* text, std::size_t length) {
    std::string line(text, strnlen(text, length));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    AssertionReport report;
    if (ParseAssertion(line, report)) {
        std::lock_guard lock(reportsMutex);
        reports.push_back(std::move(report));
    } else {
        std::fprintf(stderr, "debug output: %s\n", line.c_str());
    }
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD* record = pointers->ExceptionRecord;
    if (record->ExceptionCode != kDebugPrintException || record->NumberParameters < 2) {
        return EXCEPTION_CONTINUE_SEARCH;
    }
    Take(reinterpret_cast<const char*>(record->ExceptionInformation[1]),
         static_cast<std::size_t>(record->ExceptionInformation[0]));
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

std::vector<AssertionReport> TakeAssertionReports() {
    static const PVOID handler = AddVectoredExceptionHandler(1, OnException);
    (void)handler;
    std::lock_guard lock(reportsMutex);
    return std::exchange(reports, {});
}

}  // namespace zel::win32
