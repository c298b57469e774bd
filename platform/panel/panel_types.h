// The simulator's panel interface as the modules see it: basic types and calling convention.
#pragma once

#include <cstdint>

#ifdef _WIN32
#define FSAPI __stdcall
#else
#define FSAPI
#endif

using SINT32 = std::int32_t;
using UINT32 = std::uint32_t;
using SINT16 = std::int16_t;
using UINT16 = std::uint16_t;
using FLOAT64 = double;
using FLAGS32 = std::uint32_t;
using ENUM = std::int32_t;
using ID = std::int32_t;
using ID32 = std::uint32_t;
using ERR = std::int32_t;
using PCSTRINGZ = const char*;
using PVOID_PANEL = void*;

struct PIXPOINT {
    SINT32 x;
    SINT32 y;
};

struct PIXBOX {
    SINT32 x;
    SINT32 y;
    SINT32 size_x;
    SINT32 size_y;
};
