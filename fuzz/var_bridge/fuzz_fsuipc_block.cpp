// Queues reads and writes, lets FSUIPC carry the block out, then leaves arbitrary bytes and an
// arbitrary answer in it. The client must deliver only into the destinations it was given, only
// after an answer of 1, and come back with an empty queue.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "host/fsuipc_peer.h"
#include "platform/win32/control_windows.h"
#include "var_bridge/fsuipc_block.h"
#include "var_bridge/fsuipc_client.h"

namespace {

constexpr DWORD kSmallestBuffer = 66;
constexpr DWORD kLargestBuffer = 600;
constexpr int kMostRecords = 24;
constexpr DWORD kLargestRecord = 64;

// What the window does to the next block after carrying it out.
struct Tampering {
    bool active = false;
    LRESULT answer = FSUIPC_ANSWER_DONE;
    std::vector<BYTE> bytes;  // laid over the block from its first record on
    std::size_t room = 0;     // bytes of the buffer from the first record on
};

Tampering tampering;

host::FsuipcPeer& Peer() {
    static host::FsuipcPeer peer;
    return peer;
}

LRESULT OnMessage(UINT message, WPARAM length, LPARAM address) {
    if (message != FSUIPC_REQUEST_MESSAGE) return 0;
    BYTE* const block = reinterpret_cast<BYTE*>(address);
    const LRESULT answer = Peer().Process(length, block);
    if (!tampering.active) return answer;
    std::copy_n(tampering.bytes.begin(), std::min(tampering.bytes.size(), tampering.room),
                block + FSUIPC_CALLER_WORD_SIZE);
    return tampering.answer;
}

void SetUpWindowOnce() {
    static const bool done = [] {
        Peer().SetMode(host::FsuipcMode::Off);
        zel::win32::AddWindow("UIPCMAIN", OnMessage);
        return true;
    }();
    (void)done;
}

bool AllZero(const std::deque<std::vector<BYTE>>& destinations) {
    return std::all_of(destinations.begin(), destinations.end(), [](const auto& bytes) {
        return std::all_of(bytes.begin(), bytes.end(), [](BYTE b) { return b == 0; });
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpWindowOnce();
    FuzzedDataProvider input(data, size);
    const DWORD bufferSize = input.ConsumeIntegralInRange(kSmallestBuffer, kLargestBuffer);
    std::vector<BYTE> buffer(bufferSize);
    DWORD result = 0;
    tampering.active = false;
    if (!FsuipcOpen(0, &result, buffer.data(), bufferSize)) std::abort();

    // Each destination is its own allocation of exactly its size.
    std::deque<std::vector<BYTE>> destinations;
    const int records = input.ConsumeIntegralInRange(0, kMostRecords);
    for (int i = 0; i < records; ++i) {
        const bool read = input.ConsumeBool();
        const DWORD recordSize = input.ConsumeIntegralInRange<DWORD>(0, kLargestRecord);
        const DWORD offset = input.ConsumeIntegral<WORD>();
        if (read) {
            auto& destination = destinations.emplace_back(recordSize);
            FsuipcRead(offset, recordSize, recordSize ? destination.data() : nullptr, &result);
        } else {
            const std::vector<BYTE> source(recordSize);
            FsuipcWrite(offset, recordSize, source.data(), &result);
        }
    }

    tampering.answer = input.ConsumeIntegralInRange(0, 2);
    tampering.bytes = input.ConsumeRemainingBytes<BYTE>();
    tampering.room = bufferSize - FSUIPC_CALLER_WORD_SIZE;
    tampering.active = true;
    const BOOL processed = FsuipcProcess(&result);

    // Nothing reaches a destination unless FSUIPC answered that it carried the block out.
    if (!processed && !AllZero(destinations)) std::abort();
    // Whatever happened, the queue is empty again.
    if (FsuipcProcess(&result) || result != FSUIPC_RESULT_NOTHING_QUEUED) std::abort();
    FsuipcClose();
    return 0;
}
