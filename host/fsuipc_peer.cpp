/*
 * Carries out request blocks, sent as messages to a window, against a memory of kMemorySize bytes.
 * Reads are copied into the block in place, and the version words are laid over them. Writes are
 * stored. SetMode creates or removes that window through the peer-window functions, and the
 * window's callback passes request messages to Process. Each block Process carries out is kept in
 * a bounded recent list that TakeBlocks empties. ReadOffsets and WriteOffsets reach the same
 * memory directly.
 */
#include "host/fsuipc_peer.h"

#include <algorithm>
#include <optional>

#include "host/peer_window.h"
#include "var_bridge/fsuipc_block.h"
#include "var_bridge/fsuipc_client.h"

namespace host {
namespace {

constexpr char kWindowClass[] = "UIPCMAIN";

// Copies the part of `word` (stored at `wordOffset`) that overlaps [offset, offset + size).
void Overlay(DWORD wordOffset, DWORD word, DWORD offset, DWORD size, BYTE* data) {
    const DWORD from = std::max(wordOffset, offset);
    const DWORD to = std::min<DWORD>(wordOffset + sizeof word, offset + size);
    // A word lying wholly before or after the range copies nothing.
    if (from >= to) return;
    std::memcpy(data + (from - offset), reinterpret_cast<const BYTE*>(&word) + (from - wordOffset),
                to - from);
}

}  // namespace

FsuipcPeer::FsuipcPeer() {
    // Starting in On creates the window during construction.
    SetMode(FsuipcMode::On);
}

FsuipcPeer::~FsuipcPeer() {
    // The window's callback captures this object, so the window must go before the peer does.
    if (window_ != nullptr) RemovePeerWindow(window_);
}

void FsuipcPeer::SetMode(FsuipcMode mode) {
    mode_ = mode;
    // Old and Fail keep the window, so clients still find it but get an old version or refusals;
    // only Off removes it.
    const bool wantWindow = mode != FsuipcMode::Off;
    if (wantWindow && window_ == nullptr) {
        window_ = AddPeerWindow(kWindowClass, [this](UINT message, WPARAM w, LPARAM l) {
            return OnMessage(message, w, l);
        });
    } else if (!wantWindow && window_ != nullptr) {
        RemovePeerWindow(window_);
        window_ = nullptr;
    }
}

std::vector<BYTE> FsuipcPeer::ReadOffsets(DWORD offset, std::size_t size) const {
    if (offset >= kMemorySize) return {};
    // Example: an offset two bytes short of the end with a size of 8 gives a count of 2, so two
    // bytes come back.
    const std::size_t count = std::min<std::size_t>(size, kMemorySize - offset);
    std::vector<BYTE> bytes(memory_.begin() + offset, memory_.begin() + offset + count);
    // Direct reads see the same version values that clients see.
    Answer(offset, static_cast<DWORD>(count), bytes.data());
    return bytes;
}

void FsuipcPeer::WriteOffsets(DWORD offset, const std::vector<BYTE>& bytes) {
    if (offset >= kMemorySize) return;
    const std::size_t count = std::min<std::size_t>(bytes.size(), kMemorySize - offset);
    std::copy_n(bytes.begin(), count, memory_.begin() + offset);
}

bool FsuipcPeer::InMemory(DWORD offset, DWORD size) const {
    // Subtracting avoids the wrap that offset + size could cause; an offset at the very end with a
    // size of 0 still passes.
    return offset <= kMemorySize && size <= kMemorySize - offset;
}

// The version offsets are answered, whatever a client stored over them.
void FsuipcPeer::Answer(DWORD offset, DWORD size, BYTE* data) const {
    const DWORD version = mode_ == FsuipcMode::Old ? kOldVersion : version_;
    Overlay(FSUIPC_VERSION, version, offset, size, data);
    Overlay(FSUIPC_SIM_VERSION, simulatorWord_, offset, size, data);
}

LRESULT FsuipcPeer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Other messages are answered 0 and change nothing.
    if (message != FSUIPC_REQUEST_MESSAGE) return 0;
    return Process(wParam, reinterpret_cast<BYTE*>(lParam));
}

namespace {

// The head and data sizes of the record at `at`, or nothing when it reaches past the records.
struct RecordSpan {
    std::size_t head;
    DWORD size;
};

std::optional<RecordSpan> Span(const BYTE* block, std::size_t at, std::size_t end, DWORD kind) {
    const std::size_t head =
        kind == FSUIPC_RECORD_READ ? sizeof(FsuipcReadRecord) : sizeof(FsuipcWriteRecord);
    // The head must fit before its size field is read.
    if (end - at < head) return std::nullopt;
    const DWORD size = LoadBlockWord(block + at + offsetof(FsuipcWriteRecord, size));
    // The data must fit in what remains after the head; the check is written with subtraction so
    // no sum can overflow.
    if (size > end - at - head) return std::nullopt;
    return RecordSpan{head, size};
}

}  // namespace

LRESULT FsuipcPeer::Process(WPARAM length, BYTE* block) {
    // Fail refuses without logging the block.
    if (mode_ == FsuipcMode::Fail || block == nullptr) return 0;
    FsuipcBlockSeen seen{length, {}};
    // The records start after the caller word, and `length` counts the records alone.
    const std::size_t end = FSUIPC_CALLER_WORD_SIZE + length;
    LRESULT answer = FSUIPC_ANSWER_DONE;
    for (std::size_t at = FSUIPC_CALLER_WORD_SIZE; at < end;) {
        const DWORD kind = LoadBlockWord(block + at);
        // An end record stops the walk and the answer stays done.
        if (kind == FSUIPC_RECORD_END) break;
        const auto span = kind == FSUIPC_RECORD_READ || kind == FSUIPC_RECORD_WRITE
                              ? Span(block, at, end, kind)
                              : std::nullopt;
        const DWORD offset =
            span ? LoadBlockWord(block + at + offsetof(FsuipcWriteRecord, offset)) : 0;
        // An unknown kind, a record running past `end`, or a range outside memory fails the block.
        // The records before it stay carried out and logged.
        if (!span || !InMemory(offset, span->size)) {
            answer = 0;
            break;
        }
        BYTE* const data = block + at + span->head;
        if (kind == FSUIPC_RECORD_READ) {
            std::copy_n(memory_.begin() + offset, span->size, data);
            Answer(offset, span->size, data);
        } else {
            std::copy_n(data, span->size, memory_.begin() + offset);
        }
        // For a read this logs the bytes after the version overlay, which are exactly what the
        // client receives.
        seen.records.push_back({kind, offset, {data, data + span->size}});
        at += span->head + span->size;
    }
    // Failed blocks are logged too, with only the records carried out before the failure.
    blocks_.push_back(std::move(seen));
    return answer;
}

std::vector<FsuipcBlockSeen> FsuipcPeer::TakeBlocks() {
    return blocks_.Take();
}

}  // namespace host
