/*
 * Implements MoveFileExA with std::rename, refusing first when the target exists and replacing was
 * not asked for.
 */
#include <unistd.h>

#include <cstdio>

#include "platform/win32/file_api.h"

BOOL MoveFileExA(LPCSTR existing, LPCSTR newName, DWORD flags) {
    if (existing == nullptr || newName == nullptr) return FALSE;
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && access(newName, F_OK) == 0) return FALSE;
    return std::rename(existing, newName) == 0 ? TRUE : FALSE;
}
