// Linux, host side: the assertion reports that modules made through ReportDebugAssertion.
// Thread-safe: any thread may report; the host reads on its own thread.
#pragma once

#include <string>
#include <vector>

namespace zel::win32 {

struct AssertionReport {
    std::string expression;
    std::string file;
    int line = 0;
};

// Returns the reports made since the last call, oldest first, and forgets them.
std::vector<AssertionReport> TakeAssertionReports();

}  // namespace zel::win32
