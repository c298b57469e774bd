/*
 * Collects the assertions that ReportDebugAssertion reports, from any thread, in one mutex-guarded
 * list that TakeAssertionReports empties for the host.
 */
#include <mutex>
#include <utility>

#include "platform/debug_report.h"
#include "platform/win32/control_assertions.h"

namespace zel::win32 {
namespace {

std::mutex reportsMutex;
std::vector<AssertionReport> reports;  // guarded by reportsMutex

}  // namespace

std::vector<AssertionReport> TakeAssertionReports() {
    std::lock_guard lock(reportsMutex);
    // Swaps in an empty list while the lock is held, so each report lands in exactly one batch.
    return std::exchange(reports, {});
}

}  // namespace zel::win32

void ReportDebugAssertion(const char* expression, const char* file, int line) {
    std::lock_guard lock(zel::win32::reportsMutex);
    zel::win32::reports.push_back({expression, file, line});
}
