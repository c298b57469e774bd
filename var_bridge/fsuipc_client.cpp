#include "var_bridge/fsuipc_client.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "var_bridge/fsuipc_block.h"

namespace {

constexpr char kPeerWindowClass[] = "UIPCMAIN";
constexpr WORD clientLibraryVersion = 1200;

// A record must leave room after it for the end word and four more bytes.
constexpr DWORD kReadReserve = sizeof(FsuipcReadRecord) + 8;
constexpr DWORD kWriteReserve = sizeof(FsuipcWriteRecord) + 8;

// The most reads one block can hold: reads of no bytes, each one head long, while the fit test
// still passes.
constexpr std::size_t kMaxPendingReads =
    (FSUIPC_MAX_BLOCK_SIZE - FSUIPC_CALLER_WORD_SIZE - kReadReserve) / sizeof(FsuipcReadRecord) + 1;

// The one fsuipcLink. blockStart null means closed.
struct FsuipcLink {
    HWND peerWindow = nullptr;
    BYTE* blockStart = nullptr;
    BYTE* blockNext = nullptr;
    DWORD blockCapacity = 0;
    DWORD fsuipcVersion = 0;
    DWORD simulatorVersion = 0;
};

// A read queued since the last process: where its record lies and where its bytes go. The
// record's destination word has 32 bits on every build; the real destination is kept here, and
// bytes go only where the caller asked for them, whatever the peer leaves in the block.
struct PendingRead {
    std::size_t position;  // of the record, counted from blockStart
    DWORD size;
    void* destination;
};

// Module-wide state, written and read on the panel thread only.
FsuipcLink fsuipcLink;
std::array<PendingRead, kMaxPendingReads> pendingReads;
std::size_t pendingReadCount = 0;

BOOL Fail(DWORD* result, FsuipcResult code) {
    *result = code;
    return FALSE;
}

BOOL Succeed(DWORD* result) {
    *result = FSUIPC_RESULT_OK;
    return TRUE;
}

std::size_t UsedBytes() {
    return static_cast<std::size_t>(fsuipcLink.blockNext - fsuipcLink.blockStart);
}

bool Fits(DWORD size, DWORD reserve) {
    return std::uint64_t{UsedBytes()} + size + reserve <= fsuipcLink.blockCapacity;
}

void EmptyQueue() {
    fsuipcLink.blockNext = fsuipcLink.blockStart + FSUIPC_CALLER_WORD_SIZE;
    pendingReadCount = 0;
}

// On 32-bit Windows the word is the destination's address; on a 64-bit build, where an address
// does not fit, it numbers the read (0 still means no destination).
DWORD DestinationWord(const void* destination) {
    if (destination == nullptr) return 0;
    if constexpr (sizeof(void*) == sizeof(DWORD)) {
        return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(destination));
    } else {
        return static_cast<DWORD>(pendingReadCount + 1);
    }
}

DWORD CallerAddressWord() {
    return static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(&FsuipcProcess));
}

bool IsQueuedRead(std::size_t readIndex, std::size_t readCount, std::size_t position, DWORD size) {
    return readIndex < readCount && pendingReads[readIndex].position == position &&
           pendingReads[readIndex].size == size;
}

void Deliver(const PendingRead& read, const BYTE* data) {
    if (read.destination != nullptr && read.size != 0) {
        std::memcpy(read.destination, data, read.size);
    }
}

// Walks the records as the peer left them, up to the end word that was sent. A record that no
// longer lies where it was queued, or reaches past the records, ends the walk; an unknown kind is
// overwritten with the end word.
void DeliverReads(std::size_t recordsEnd, std::size_t readCount) {
    BYTE* const block = fsuipcLink.blockStart;
    std::size_t at = FSUIPC_CALLER_WORD_SIZE;
    std::size_t readIndex = 0;
    while (at < recordsEnd) {
        const DWORD kind = LoadBlockWord(block + at);
        if (kind == FSUIPC_RECORD_END) return;
        if (kind != FSUIPC_RECORD_READ && kind != FSUIPC_RECORD_WRITE) {
            StoreBlockWord(block + at, FSUIPC_RECORD_END);
            return;
        }
        const std::size_t headSize =
            kind == FSUIPC_RECORD_READ ? sizeof(FsuipcReadRecord) : sizeof(FsuipcWriteRecord);
        if (recordsEnd - at < headSize) return;
        const DWORD size = LoadBlockWord(block + at + offsetof(FsuipcWriteRecord, size));
        if (size > recordsEnd - at - headSize) return;
        if (kind == FSUIPC_RECORD_READ) {
            if (!IsQueuedRead(readIndex, readCount, at, size)) return;
            Deliver(pendingReads[readIndex++], block + at + headSize);
        }
        at += headSize + size;
    }
}

bool ExchangeVersions(DWORD* result) {
    const WORD clientVersion = clientLibraryVersion;
    return FsuipcRead(FSUIPC_VERSION, sizeof fsuipcLink.fsuipcVersion, &fsuipcLink.fsuipcVersion,
                      result) &&
           FsuipcRead(FSUIPC_SIM_VERSION, sizeof fsuipcLink.simulatorVersion,
                      &fsuipcLink.simulatorVersion, result) &&
           FsuipcWrite(FSUIPC_CLIENT_VERSION, sizeof clientVersion, &clientVersion, result) &&
           FsuipcProcess(result);
}

BOOL FailOpen(DWORD* result, FsuipcResult code) {
    FsuipcClose();
    return Fail(result, code);
}

}  // namespace

BOOL FsuipcOpen(DWORD requestedSimulator, DWORD* result, BYTE* buffer, DWORD bufferSize) {
    if (fsuipcLink.blockStart != nullptr) return Fail(result, FSUIPC_RESULT_ALREADY_OPEN);
    if (buffer == nullptr || bufferSize < FSUIPC_MIN_BUFFER_SIZE) {
        return Fail(result, FSUIPC_RESULT_BAD_BUFFER);
    }
    fsuipcLink.fsuipcVersion = 0;
    fsuipcLink.simulatorVersion = 0;
    fsuipcLink.peerWindow = FindWindowExA(nullptr, nullptr, kPeerWindowClass, nullptr);
    if (fsuipcLink.peerWindow == nullptr) return Fail(result, FSUIPC_RESULT_NO_PEER);
    fsuipcLink.blockCapacity = std::min(bufferSize, FSUIPC_MAX_BLOCK_SIZE);
    fsuipcLink.blockStart = buffer;
    EmptyQueue();
    if (!ExchangeVersions(result)) {
        FsuipcClose();
        return FALSE;
    }
    if (fsuipcLink.fsuipcVersion < FSUIPC_MIN_VERSION ||
        (fsuipcLink.simulatorVersion >> 16) != FSUIPC_SIM_TAG) {
        return FailOpen(result, FSUIPC_RESULT_PEER_VERSION);
    }
    fsuipcLink.simulatorVersion &= 0xFFFF;
    if (requestedSimulator != 0 && requestedSimulator != fsuipcLink.simulatorVersion) {
        return FailOpen(result, FSUIPC_RESULT_WRONG_SIMULATOR);
    }
    return Succeed(result);
}

BOOL FsuipcRead(DWORD offset, DWORD size, void* destination, DWORD* result) {
    if (fsuipcLink.blockStart == nullptr) return Fail(result, FSUIPC_RESULT_NOT_OPEN);
    if (!Fits(size, kReadReserve)) return Fail(result, FSUIPC_RESULT_BLOCK_FULL);
    StoreRecordHead(fsuipcLink.blockNext, FsuipcReadRecord{FSUIPC_RECORD_READ, offset, size,
                                                           DestinationWord(destination)});
    std::memset(fsuipcLink.blockNext + sizeof(FsuipcReadRecord), 0, size);
    pendingReads[pendingReadCount++] = {UsedBytes(), size, destination};
    fsuipcLink.blockNext += sizeof(FsuipcReadRecord) + size;
    return Succeed(result);
}

BOOL FsuipcWrite(DWORD offset, DWORD size, const void* source, DWORD* result) {
    if (fsuipcLink.blockStart == nullptr) return Fail(result, FSUIPC_RESULT_NOT_OPEN);
    if (!Fits(size, kWriteReserve)) return Fail(result, FSUIPC_RESULT_BLOCK_FULL);
    StoreRecordHead(fsuipcLink.blockNext, FsuipcWriteRecord{FSUIPC_RECORD_WRITE, offset, size});
    if (size != 0) std::memcpy(fsuipcLink.blockNext + sizeof(FsuipcWriteRecord), source, size);
    fsuipcLink.blockNext += sizeof(FsuipcWriteRecord) + size;
    return Succeed(result);
}

BOOL FsuipcProcess(DWORD* result) {
    if (fsuipcLink.blockStart == nullptr) return Fail(result, FSUIPC_RESULT_NOT_OPEN);
    const std::size_t recordsEnd = UsedBytes();
    if (recordsEnd <= FSUIPC_CALLER_WORD_SIZE) return Fail(result, FSUIPC_RESULT_NOTHING_QUEUED);
    StoreBlockWord(fsuipcLink.blockNext, FSUIPC_RECORD_END);
    StoreBlockWord(fsuipcLink.blockStart, CallerAddressWord());
    const LRESULT answer = SendMessageA(fsuipcLink.peerWindow, FSUIPC_REQUEST_MESSAGE,
                                        recordsEnd - FSUIPC_CALLER_WORD_SIZE,
                                        reinterpret_cast<LPARAM>(fsuipcLink.blockStart));
    const std::size_t readCount = pendingReadCount;
    EmptyQueue();
    if (answer != FSUIPC_ANSWER_DONE) return Fail(result, FSUIPC_RESULT_SEND_FAILED);
    DeliverReads(recordsEnd, readCount);
    return Succeed(result);
}

void FsuipcClose() {
    fsuipcLink.peerWindow = nullptr;
    fsuipcLink.blockStart = nullptr;
}
