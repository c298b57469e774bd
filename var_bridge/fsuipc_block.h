// The request block that a client hands to FSUIPC's in-process window: a first word, records
// back to back with nothing between them, and an end word. Every word is 32 bits little-endian on
// every build, so the block has the same bytes whichever side reads it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/os.h"

static_assert(std::endian::native == std::endian::little, "the block's words are little-endian");

// Window message that carries a block: first parameter the length of the records, second the
// block's address. FSUIPC answers 1 when it has carried the block out.
constexpr UINT FSUIPC_REQUEST_MESSAGE = 0x482;
constexpr LRESULT FSUIPC_ANSWER_DONE = 1;

constexpr DWORD FSUIPC_RECORD_END = 0;
constexpr DWORD FSUIPC_RECORD_READ = 1;
constexpr DWORD FSUIPC_RECORD_WRITE = 2;

// Bytes 0-3 of the block: an address inside the client's code.
constexpr std::size_t FSUIPC_CALLER_WORD_SIZE = 4;
constexpr std::size_t FSUIPC_END_WORD_SIZE = 4;

// A read record: this head, then `size` bytes that FSUIPC fills.
struct FsuipcReadRecord {
    DWORD recordKind;
    DWORD offset;
    DWORD size;
    DWORD destination;
};

// A write record: this head, then the `size` bytes to store.
struct FsuipcWriteRecord {
    DWORD recordKind;
    DWORD offset;
    DWORD size;
};

static_assert(sizeof(DWORD) == 4);
static_assert(sizeof(FsuipcReadRecord) == 16);
static_assert(sizeof(FsuipcWriteRecord) == 12);

// Records lie back to back at any byte position, so their words are copied, never dereferenced.
inline DWORD LoadBlockWord(const BYTE* at) {
    DWORD word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

inline void StoreBlockWord(BYTE* at, DWORD word) {
    std::memcpy(at, &word, sizeof word);
}

template <typename Record>
Record LoadRecordHead(const BYTE* at) {
    Record head;
    std::memcpy(&head, at, sizeof head);
    return head;
}

template <typename Record>
void StoreRecordHead(BYTE* at, const Record& head) {
    std::memcpy(at, &head, sizeof head);
}
