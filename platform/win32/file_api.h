// Linux: moving a file into place, as the modules replace a file whole.
#pragma once

#include "platform/win32/types.h"

constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;

// Renames `existing` to `newName`; with MOVEFILE_REPLACE_EXISTING a file of that name is
// replaced in one step, else the move fails when it exists. FALSE on failure.
BOOL MoveFileExA(LPCSTR existing, LPCSTR newName, DWORD flags);
