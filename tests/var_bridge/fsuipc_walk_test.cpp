// What the client does with a block that FSUIPC has changed beyond filling the read data.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "host/fsuipc_peer.h"
#include "platform/win32/control_windows.h"
#include "var_bridge/fsuipc_block.h"
#include "var_bridge/fsuipc_client.h"

namespace {

// The first record starts right after the caller word; the second follows the first read record
// and its 4 data bytes.
constexpr std::size_t kFirstRecord = FSUIPC_CALLER_WORD_SIZE;
constexpr std::size_t kSecondRecord = kFirstRecord + sizeof(FsuipcReadRecord) + 4;

// A FSUIPC window that carries blocks out properly and then changes them with `tamper`.
class TamperingPeer : public ::testing::Test {
  protected:
    // Turns the peer's own window Off and adds a UIPCMAIN window in its place whose handler lets
    // the peer carry the block out and then runs `tamper` on it before answering. The open block
    // passes untouched because `tamper` is still empty during the constructor.
    TamperingPeer() {
        peer.SetMode(host::FsuipcMode::Off);
        window = zel::win32::AddWindow("UIPCMAIN", [this](UINT message, WPARAM w, LPARAM l) {
            // Any other message is answered with 0.
            if (message != FSUIPC_REQUEST_MESSAGE) return LRESULT{0};
            BYTE* const block = reinterpret_cast<BYTE*>(l);
            const LRESULT answer = peer.Process(w, block);
            if (tamper) tamper(block);
            return answer;
        });
        DWORD result = 0;
        EXPECT_TRUE(FsuipcOpen(0, &result, buffer.data(), buffer.size()));
        // Bytes 1 to 8 at 0x1000, so an untampered walk gives 0x04030201 in `first` and 0x08070605
        // in `second`.
        peer.WriteOffsets(0x1000, {1, 2, 3, 4, 5, 6, 7, 8});
    }
    // Closing resets the client's global state for the next test before its window is removed.
    ~TamperingPeer() override {
        FsuipcClose();
        zel::win32::RemoveWindow(window);
    }

    // Queues two 4-byte reads of 0x1000 and 0x1004 and processes them.
    DWORD ReadTwo() {
        DWORD result = 0;
        FsuipcRead(0x1000, 4, &first, &result);
        FsuipcRead(0x1004, 4, &second, &result);
        FsuipcProcess(&result);
        return result;
    }

    host::FsuipcPeer peer;
    HWND window = nullptr;
    std::function<void(BYTE*)> tamper;
    std::array<BYTE, 300> buffer{};
    // Sentinel values that show which destinations the walk left unwritten.
    DWORD first = 0xAAAAAAAA;
    DWORD second = 0xBBBBBBBB;
};

// The client delivers to the destinations it kept when queuing, not to the address word the
// returned block holds.
TEST_F(TamperingPeer, ReadsGoToTheQueuedDestinationWhateverTheDestinationWordSays) {
    tamper = [](BYTE* block) {
        StoreBlockWord(block + kFirstRecord + offsetof(FsuipcReadRecord, destination), 0x1234);
    };
    EXPECT_EQ(ReadTwo(), FSUIPC_RESULT_OK);
    EXPECT_EQ(first, 0x04030201u);
    EXPECT_EQ(second, 0x08070605u);
}

// An unknown kind in the second record stops the walk: the first read has been delivered, the
// second is not, and the client writes the end word over the unknown kind.
TEST_F(TamperingPeer, AnUnknownKindEndsTheWalkAndIsOverwrittenWithTheEndWord) {
    tamper = [](BYTE* block) { StoreBlockWord(block + kSecondRecord, 7); };
    EXPECT_EQ(ReadTwo(), FSUIPC_RESULT_OK);
    EXPECT_EQ(first, 0x04030201u);
    EXPECT_EQ(second, 0xBBBBBBBBu);
    EXPECT_EQ(LoadBlockWord(buffer.data() + kSecondRecord), FSUIPC_RECORD_END);
}

TEST_F(TamperingPeer, AnEndWordLeftEarlyEndsTheWalk) {
    tamper = [](BYTE* block) { StoreBlockWord(block + kSecondRecord, FSUIPC_RECORD_END); };
    EXPECT_EQ(ReadTwo(), FSUIPC_RESULT_OK);
    EXPECT_EQ(first, 0x04030201u);
    EXPECT_EQ(second, 0xBBBBBBBBu);
}

struct SizeCase {
    const char* name;
    DWORD size;
};

class TamperedSize : public TamperingPeer, public ::testing::WithParamInterface<SizeCase> {};

// A changed size in the first record stops delivery before even that record, whether the size
// shrank, grew, ran past the records or was large enough to wrap; nothing is copied.
TEST_P(TamperedSize, ARecordWhoseSizeChangedDeliversNothingFromThereOn) {
    const DWORD size = GetParam().size;
    tamper = [size](BYTE* block) {
        StoreBlockWord(block + kFirstRecord + offsetof(FsuipcReadRecord, size), size);
    };
    EXPECT_EQ(ReadTwo(), FSUIPC_RESULT_OK);
    EXPECT_EQ(first, 0xAAAAAAAAu);
    EXPECT_EQ(second, 0xBBBBBBBBu);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TamperedSize,
                         ::testing::Values(SizeCase{"Smaller", 0}, SizeCase{"Larger", 8},
                                           SizeCase{"PastTheRecords", 200},
                                           SizeCase{"Huge", 0xFFFFFFF0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A changed kind on the first record likewise stops delivery of both reads.
TEST_F(TamperingPeer, AReadTurnedIntoAWriteIsNotDelivered) {
    tamper = [](BYTE* block) { StoreBlockWord(block + kFirstRecord, FSUIPC_RECORD_WRITE); };
    EXPECT_EQ(ReadTwo(), FSUIPC_RESULT_OK);
    EXPECT_EQ(first, 0xAAAAAAAAu);
    EXPECT_EQ(second, 0xBBBBBBBBu);
}

}  // namespace
