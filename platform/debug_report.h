// The run time's debug assertion report: an assertion that fails is reported with its
// expression, file name and line, and execution goes on.
#pragma once

#ifdef _WIN32
#include <cstdio>
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

inline void ReportDebugAssertion(const char* expression, const char* file, int line) {
    char text[512];
    std::snprintf(text, sizeof text, "Assertion failed: %s, file %s, line %d\n", expression, file,
                  line);
    OutputDebugStringA(text);
}
#else
// Linux: recorded by the platform stand-in, where the panel host reads it back.
void ReportDebugAssertion(const char* expression, const char* file, int line);
#endif

// Checks `condition`; reports `expression` under the fixed file name and line when it fails.
#define ZEL_ASSERT_AT(condition, expression, file, line)  \
    do {                                                  \
        if (!(condition)) {                               \
            ReportDebugAssertion(expression, file, line); \
        }                                                 \
    } while (0)
