// Text files as the Windows run time writes them: a stream opened in text mode turns every "\n"
// written into CR LF in the file. Modules open their text files through this one call, so that
// the files hold the same bytes on every build.
#pragma once

#include <cstdio>

#ifdef _WIN32
// The run time's streams are text streams unless a "b" asks otherwise.
inline std::FILE* OpenTextStream(const char* path, const char* mode) {
    return std::fopen(path, mode);
}
#else
// Linux: `mode` "w" (create or empty) or "a" (create or append); a write-only stream whose line
// feeds reach the file as CR LF. Null, with errno set, when the file cannot be opened or the
// mode is another.
std::FILE* OpenTextStream(const char* path, const char* mode);
#endif
