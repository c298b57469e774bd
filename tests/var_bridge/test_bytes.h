// Bytes of a value as they lie in memory (little-endian), for comparing with FSUIPC's records.
#pragma once

#include <cstring>
#include <vector>

#include "platform/win32/types.h"

template <typename T>
std::vector<BYTE> BytesOf(const T& value) {
    std::vector<BYTE> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}
