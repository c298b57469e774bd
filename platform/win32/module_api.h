// Linux: module handles and exports, as the modules look up another module of the process.
#pragma once

#include "platform/win32/types.h"

constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_PIN = 0x1;
constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2;
constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

// Finds a module of the process by file name (case-insensitive). Never changes a reference count
// here: the stand-in's modules live as long as the host says.
BOOL GetModuleHandleExW(DWORD flags, LPCWSTR moduleName, HMODULE* module);

// An export by name, or by ordinal when `procName` is an ordinal (a value below 0x10000).
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

// The file path of a module; `module` null means the host program.
DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

inline LPCSTR MAKEINTRESOURCEA(WORD ordinal) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(ordinal));
}
