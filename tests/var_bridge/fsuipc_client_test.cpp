/*
 * Tests the FSUIPC client's free functions against an in-process host::FsuipcPeer that answers as
 * the FSUIPC window. FsuipcOpen takes the caller's buffer and at once sends a block of two version
 * reads and a client-version write; FsuipcRead and FsuipcWrite then queue records into that
 * buffer, and FsuipcProcess sends the block, copies read data to the queued destinations and
 * empties the queue. The client's open state is global, so TearDown closes it after each test and
 * a second open while open is refused. Each helper returns the result code and checks that the
 * BOOL return agrees with it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/fsuipc_peer.h"
#include "tests/support/case_name.h"
#include "var_bridge/fsuipc_block.h"
#include "tests/var_bridge/test_bytes.h"
#include "var_bridge/fsuipc_client.h"

namespace {

using host::FsuipcMode;

class FsuipcClientTest : public ::testing::Test {
  protected:
    void TearDown() override { FsuipcClose(); }

    // Opens on the fixture's buffer; returns the result code and checks that the return value
    // agrees with it.
    DWORD Open(DWORD size = 300, DWORD requested = 0) {
        DWORD result = 0xFFFF;
        const BOOL opened = FsuipcOpen(requested, &result, buffer.data(), size);
        EXPECT_EQ(opened, result == FSUIPC_RESULT_OK ? TRUE : FALSE);
        return result;
    }

    DWORD Write(DWORD offset, const std::vector<BYTE>& bytes) {
        DWORD result = 0xFFFF;
        const BOOL queued =
            FsuipcWrite(offset, static_cast<DWORD>(bytes.size()), bytes.data(), &result);
        EXPECT_EQ(queued, result == FSUIPC_RESULT_OK ? TRUE : FALSE);
        return result;
    }

    DWORD Read(DWORD offset, DWORD size, void* destination) {
        DWORD result = 0xFFFF;
        const BOOL queued = FsuipcRead(offset, size, destination, &result);
        EXPECT_EQ(queued, result == FSUIPC_RESULT_OK ? TRUE : FALSE);
        return result;
    }

    DWORD Process() {
        DWORD result = 0xFFFF;
        const BOOL processed = FsuipcProcess(&result);
        EXPECT_EQ(processed, result == FSUIPC_RESULT_OK ? TRUE : FALSE);
        return result;
    }

    // Reads a 4-byte block word at byte `at` of the buffer, as the client laid it out, so tests
    // can inspect the block in place.
    DWORD WordAt(std::size_t at) const { return LoadBlockWord(buffer.data() + at); }

    host::FsuipcPeer peer;
    // 0x8000 bytes so the capacity case can offer a buffer larger than the 0x7F00 the client will
    // use.
    std::array<BYTE, 0x8000> buffer{};
};

struct BufferCase {
    DWORD size;
    DWORD expected;
};

class FsuipcBufferSize : public FsuipcClientTest,
                         public ::testing::WithParamInterface<BufferCase> {};

TEST_P(FsuipcBufferSize, OpensOnlyWhenTheOpenRequestsFit) {
    EXPECT_EQ(Open(GetParam().size), GetParam().expected);
    const bool open = GetParam().expected == FSUIPC_RESULT_OK;
    EXPECT_EQ(Write(0x2000, {1}), open ? FSUIPC_RESULT_OK : FSUIPC_RESULT_NOT_OPEN);
}

// The open block is a 4-byte caller word, 54 bytes of records, then room for the 4-byte end word
// and four spare bytes: 4 + 54 + 4 + 4 = 66, the smallest size that opens. Below 32 the buffer
// itself is refused; from 32 to 65 it is taken but the open block does not fit, and the link stays
// closed.
INSTANTIATE_TEST_SUITE_P(Sizes, FsuipcBufferSize,
                         ::testing::Values(BufferCase{0, FSUIPC_RESULT_BAD_BUFFER},
                                           BufferCase{31, FSUIPC_RESULT_BAD_BUFFER},
                                           BufferCase{32, FSUIPC_RESULT_BLOCK_FULL},
                                           BufferCase{51, FSUIPC_RESULT_BLOCK_FULL},
                                           BufferCase{52, FSUIPC_RESULT_BLOCK_FULL},
                                           BufferCase{65, FSUIPC_RESULT_BLOCK_FULL},
                                           BufferCase{66, FSUIPC_RESULT_OK},
                                           BufferCase{300, FSUIPC_RESULT_OK}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

// A null buffer gives BAD_BUFFER even with a size that would otherwise fit.
TEST_F(FsuipcClientTest, OpenWithoutBufferIsRefused) {
    DWORD result = 0;
    EXPECT_EQ(FsuipcOpen(0, &result, nullptr, 300), FALSE);
    EXPECT_EQ(result, FSUIPC_RESULT_BAD_BUFFER);
}

// The open block: two reads, each a 16-byte header (kind, offset, size, destination word) plus 4
// data bytes, and one write, a 12-byte header plus the 2-byte client version: 20 + 20 + 14 = 54.
TEST_F(FsuipcClientTest, OpenSendsTheVersionRequestsByteForByte) {
    ASSERT_EQ(Open(66), FSUIPC_RESULT_OK);

    const auto blocks = peer.TakeBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].length, 54u);
    const std::vector<host::FsuipcRecordSeen> expected{
        {FSUIPC_RECORD_READ, FSUIPC_VERSION, BytesOf(host::FsuipcPeer::kDefaultVersion)},
        {FSUIPC_RECORD_READ, FSUIPC_SIM_VERSION, BytesOf(host::FsuipcPeer::kDefaultSimulatorWord)},
        {FSUIPC_RECORD_WRITE, FSUIPC_CLIENT_VERSION, BytesOf(WORD{1200})},
    };
    EXPECT_EQ(blocks[0].records, expected);

    // The block as it lies in the buffer, read data filled in place.
    EXPECT_NE(WordAt(0), 0u);
    EXPECT_EQ(WordAt(4), FSUIPC_RECORD_READ);
    EXPECT_EQ(WordAt(8), FSUIPC_VERSION);
    EXPECT_EQ(WordAt(12), 4u);
    EXPECT_NE(WordAt(16), 0u);
    EXPECT_EQ(WordAt(20), host::FsuipcPeer::kDefaultVersion);
    EXPECT_EQ(WordAt(24), FSUIPC_RECORD_READ);
    EXPECT_EQ(WordAt(28), FSUIPC_SIM_VERSION);
    EXPECT_EQ(WordAt(32), 4u);
    EXPECT_NE(WordAt(36), 0u);
    EXPECT_EQ(WordAt(40), host::FsuipcPeer::kDefaultSimulatorWord);
    EXPECT_EQ(WordAt(44), FSUIPC_RECORD_WRITE);
    EXPECT_EQ(WordAt(48), FSUIPC_CLIENT_VERSION);
    EXPECT_EQ(WordAt(52), 2u);
    // 1200 is 0x04B0, stored low byte first.
    EXPECT_EQ(buffer[56], 0xB0);
    EXPECT_EQ(buffer[57], 0x04);
    // The end word follows straight after the two data bytes, at 58, with no padding to a 4-byte
    // boundary.
    EXPECT_EQ(WordAt(58), FSUIPC_RECORD_END);
}

// The refused second open leaves the first untouched: its buffer is ignored and queued writes
// still reach the peer.
TEST_F(FsuipcClientTest, OpenWhileOpenIsRefusedAndTheLinkKeepsWorking) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    std::array<BYTE, 300> other{};
    DWORD result = 0;
    EXPECT_EQ(FsuipcOpen(0, &result, other.data(), 300), FALSE);
    EXPECT_EQ(result, FSUIPC_RESULT_ALREADY_OPEN);

    peer.TakeBlocks();
    EXPECT_EQ(Write(0x2000, {7, 8}), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_OK);
    EXPECT_EQ(peer.ReadOffsets(0x2000, 2), (std::vector<BYTE>{7, 8}));
}

// With no FSUIPC window the open fails with NO_PEER before any block is sent, so the peer records
// nothing and the link stays closed.
TEST_F(FsuipcClientTest, OpenWithoutFsuipcWindowLeavesTheLinkClosed) {
    peer.SetMode(FsuipcMode::Off);
    EXPECT_EQ(Open(), FSUIPC_RESULT_NO_PEER);
    EXPECT_EQ(Process(), FSUIPC_RESULT_NOT_OPEN);
    EXPECT_TRUE(peer.TakeBlocks().empty());
}

// When the window refuses the open block the client closes again, so later writes see NOT_OPEN.
TEST_F(FsuipcClientTest, OpenWhenFsuipcRefusesTheBlockFailsAndCloses) {
    peer.SetMode(FsuipcMode::Fail);
    EXPECT_EQ(Open(), FSUIPC_RESULT_SEND_FAILED);
    EXPECT_EQ(Write(0x2000, {1}), FSUIPC_RESULT_NOT_OPEN);
}

struct VersionCase {
    FsuipcMode mode;
    DWORD simulatorWord;
    DWORD requested;
    DWORD expected;
};

class FsuipcVersions : public FsuipcClientTest,
                       public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FsuipcVersions, AcceptsOnlyARecentFsuipcForTheRequestedSimulator) {
    peer.SetMode(GetParam().mode);
    peer.SetSimulatorWord(GetParam().simulatorWord);
    EXPECT_EQ(Open(300, GetParam().requested), GetParam().expected);
    const bool open = GetParam().expected == FSUIPC_RESULT_OK;
    EXPECT_EQ(Write(0x2000, {1}), open ? FSUIPC_RESULT_OK : FSUIPC_RESULT_NOT_OPEN);
}

// With requested 0 any low half of the simulator word is taken; otherwise it must equal that low
// half, 10 here, or the result is WRONG_SIMULATOR. A different high half, or an Old-mode peer,
// gives PEER_VERSION whatever was requested.
INSTANTIATE_TEST_SUITE_P(
    Versions, FsuipcVersions,
    ::testing::Values(VersionCase{FsuipcMode::On, 0xFADE000A, 0, FSUIPC_RESULT_OK},
                      VersionCase{FsuipcMode::On, 0xFADE000A, 10, FSUIPC_RESULT_OK},
                      VersionCase{FsuipcMode::On, 0xFADE000A, 9, FSUIPC_RESULT_WRONG_SIMULATOR},
                      VersionCase{FsuipcMode::On, 0xFADE0009, 10, FSUIPC_RESULT_WRONG_SIMULATOR},
                      VersionCase{FsuipcMode::On, 0xFADF000A, 0, FSUIPC_RESULT_PEER_VERSION},
                      VersionCase{FsuipcMode::On, 0x0000000A, 10, FSUIPC_RESULT_PEER_VERSION},
                      VersionCase{FsuipcMode::Old, 0xFADE000A, 0, FSUIPC_RESULT_PEER_VERSION}),
    [](const auto& info) {
        const VersionCase& c = info.param;
        return std::string(c.mode == FsuipcMode::Old ? "OldFsuipc" : "Fsuipc") + "_Simulator" +
               testing_support::Hex(c.simulatorWord, 8) + "_Requested" +
               std::to_string(c.requested);
    });

// FSUIPC_MIN_VERSION is an inclusive lower bound with no upper one: one below fails, 0xFFFFFFFF
// opens. The failed open leaves the link closed, which is why the second Open is not refused as
// ALREADY_OPEN.
TEST_F(FsuipcClientTest, VersionJustBelowTheMinimumIsRefused) {
    peer.SetVersion(FSUIPC_MIN_VERSION - 1);
    EXPECT_EQ(Open(), FSUIPC_RESULT_PEER_VERSION);
    peer.SetVersion(0xFFFFFFFF);
    EXPECT_EQ(Open(), FSUIPC_RESULT_OK);
}

// Before an open every call gives NOT_OPEN; once open, a Process with nothing queued gives
// NOTHING_QUEUED, and a successful Process empties the queue again.
TEST_F(FsuipcClientTest, ProcessNeedsAnOpenLinkAndQueuedRecords) {
    EXPECT_EQ(Process(), FSUIPC_RESULT_NOT_OPEN);
    BYTE byte = 0;
    EXPECT_EQ(Read(0x2000, 1, &byte), FSUIPC_RESULT_NOT_OPEN);
    EXPECT_EQ(Write(0x2000, {1}), FSUIPC_RESULT_NOT_OPEN);

    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_NOTHING_QUEUED);
    EXPECT_EQ(Write(0x2000, {1}), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_NOTHING_QUEUED);
}

// A write record is a 12-byte header (kind, offset, size) followed by its data, 12 + 8 = 20, so
// the end word sits at 4 + 20 = 24 in the buffer.
TEST_F(FsuipcClientTest, OneEightByteWriteIsSentAsTwentyBytesOfRecords) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    peer.TakeBlocks();
    const std::vector<BYTE> value{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_EQ(Write(0x0560, value), FSUIPC_RESULT_OK);
    ASSERT_EQ(Process(), FSUIPC_RESULT_OK);

    const auto blocks = peer.TakeBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].length, 20u);
    EXPECT_EQ(blocks[0].records,
              (std::vector<host::FsuipcRecordSeen>{{FSUIPC_RECORD_WRITE, 0x0560, value}}));
    EXPECT_EQ(WordAt(24), FSUIPC_RECORD_END);
    EXPECT_EQ(peer.ReadOffsets(0x0560, 8), value);
    EXPECT_EQ(Process(), FSUIPC_RESULT_NOTHING_QUEUED);
}

struct FitCase {
    DWORD bufferSize;
    DWORD fillerSize;  // one write that brings `used` to 16 + fillerSize
    DWORD size;        // the write tested after it
    DWORD expected;
};

class FsuipcFit : public FsuipcClientTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FsuipcFit, AWriteFitsWhileItLeavesRoomForTheEndWordAndFourBytes) {
    ASSERT_EQ(Open(GetParam().bufferSize), FSUIPC_RESULT_OK);
    ASSERT_EQ(Write(0x2000, std::vector<BYTE>(GetParam().fillerSize)), FSUIPC_RESULT_OK);
    EXPECT_EQ(Write(0x3000, std::vector<BYTE>(GetParam().size)), GetParam().expected);
    EXPECT_EQ(Process(), FSUIPC_RESULT_OK);
}

// Worked fit with a 300-byte buffer: a 256-byte filler makes used 4 + 12 + 256 = 272; an 8-byte
// write adds 12 + 8 to reach 292, and 292 + 4 end word + 4 spare = 300 fits, while a 257-byte
// filler ends at 301. With 0x8000 the limit is 0x7F00: 16 + 12 + 32476 + 8 = 32512 = 0x7F00
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FsuipcFit,
    ::testing::Values(FitCase{300, 256, 8, FSUIPC_RESULT_OK},          // used 272
                      FitCase{300, 257, 8, FSUIPC_RESULT_BLOCK_FULL},  // used 273
                      FitCase{300, 256, 0, FSUIPC_RESULT_OK},          // used 272
                      FitCase{0x8000, 0, 32476, FSUIPC_RESULT_OK},     // capped at 0x7F00
                      FitCase{0x8000, 0, 32477, FSUIPC_RESULT_BLOCK_FULL}),
    [](const auto& info) {
        const FitCase& c = info.param;
        return "Buffer" + std::to_string(c.bufferSize) + "_Filler" + std::to_string(c.fillerSize) +
               "_Write" + std::to_string(c.size);
    });

// A read costs a 16-byte header plus its data: 272 + 16 + 4 + 8 = 300 fits, and a 5-byte read
// makes 301. A null destination is accepted when queuing.
TEST_F(FsuipcClientTest, AReadFitsWhileItLeavesRoomForTheEndWordAndFourBytes) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    ASSERT_EQ(Write(0x2000, std::vector<BYTE>(256)), FSUIPC_RESULT_OK);  // used 272
    EXPECT_EQ(Read(0x3000, 5, nullptr), FSUIPC_RESULT_BLOCK_FULL);
    EXPECT_EQ(Read(0x3000, 4, nullptr), FSUIPC_RESULT_OK);
}

// 0xFFFFFFF0 plus a record header would wrap past 2^32 to a small number; the client refuses it
// with BLOCK_FULL, while a zero-length write is still accepted.
TEST_F(FsuipcClientTest, SizesThatWrapThirtyTwoBitsAreRefused) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    BYTE byte = 0;
    EXPECT_EQ(Read(0x2000, 0xFFFFFFF0, &byte), FSUIPC_RESULT_BLOCK_FULL);
    EXPECT_EQ(Write(0x2000, {}), FSUIPC_RESULT_OK);
    DWORD result = 0;
    EXPECT_EQ(FsuipcWrite(0x2000, 0xFFFFFFF0, &byte, &result), FALSE);
    EXPECT_EQ(result, FSUIPC_RESULT_BLOCK_FULL);
}

// Destinations stay untouched until Process; the second read has a null destination, so its two
// bytes are fetched but copied nowhere, and destination[4] and [5] keep 0xAA.
TEST_F(FsuipcClientTest, ReadsReachTheirDestinationsOnlyAfterAProcess) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    peer.WriteOffsets(0x1000, {1, 2, 3, 4, 5, 6});
    std::array<BYTE, 6> destination{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};

    ASSERT_EQ(Read(0x1000, 4, destination.data()), FSUIPC_RESULT_OK);
    ASSERT_EQ(Read(0x1004, 2, nullptr), FSUIPC_RESULT_OK);
    EXPECT_EQ(WordAt(4 + 16), 0u) << "a read's data starts zeroed";
    EXPECT_EQ(destination[0], 0xAA);

    ASSERT_EQ(Process(), FSUIPC_RESULT_OK);
    EXPECT_EQ(destination, (std::array<BYTE, 6>{1, 2, 3, 4, 0xAA, 0xAA}));
}

// The peer applies records in block order, so the read queued before the write sees the old 0 and
// the read after it sees the new value.
TEST_F(FsuipcClientTest, RecordsAreCarriedOutInTheOrderQueued) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    DWORD before = 0;
    DWORD after = 0;
    ASSERT_EQ(Read(0x2000, 4, &before), FSUIPC_RESULT_OK);
    ASSERT_EQ(Write(0x2000, BytesOf(DWORD{0x12345678})), FSUIPC_RESULT_OK);
    ASSERT_EQ(Read(0x2000, 4, &after), FSUIPC_RESULT_OK);
    ASSERT_EQ(Process(), FSUIPC_RESULT_OK);
    EXPECT_EQ(before, 0u);
    EXPECT_EQ(after, 0x12345678u);
}

// A failed send drops the whole queued block: no read is delivered, the write of 5 never reaches
// 0x2000, and the queue is empty afterwards. The link stays open and the next block goes through.
TEST_F(FsuipcClientTest, AFailedSendLosesTheBlockButKeepsTheLink) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    peer.WriteOffsets(0x1000, {9, 9, 9, 9});
    DWORD destination = 0xAAAAAAAA;
    peer.SetMode(FsuipcMode::Fail);
    ASSERT_EQ(Read(0x1000, 4, &destination), FSUIPC_RESULT_OK);
    ASSERT_EQ(Write(0x2000, {5}), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_SEND_FAILED);
    EXPECT_EQ(destination, 0xAAAAAAAAu);
    EXPECT_EQ(Process(), FSUIPC_RESULT_NOTHING_QUEUED);

    peer.SetMode(FsuipcMode::On);
    ASSERT_EQ(Read(0x1000, 4, &destination), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_OK);
    EXPECT_EQ(destination, 0x09090909u);
    EXPECT_EQ(peer.ReadOffsets(0x2000, 1), std::vector<BYTE>{0});
}

// Switching the peer Off after a successful open makes the next send fail with SEND_FAILED.
TEST_F(FsuipcClientTest, AWindowThatVanishesFailsTheSend) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    peer.SetMode(FsuipcMode::Off);
    ASSERT_EQ(Write(0x2000, {5}), FSUIPC_RESULT_OK);
    EXPECT_EQ(Process(), FSUIPC_RESULT_SEND_FAILED);
}

// Close resets the global state, so the same buffer opens again and writes queue as before.
TEST_F(FsuipcClientTest, CloseThenOpenAgain) {
    ASSERT_EQ(Open(), FSUIPC_RESULT_OK);
    FsuipcClose();
    EXPECT_EQ(Write(0x2000, {1}), FSUIPC_RESULT_NOT_OPEN);
    EXPECT_EQ(Open(), FSUIPC_RESULT_OK);
    EXPECT_EQ(Write(0x2000, {1}), FSUIPC_RESULT_OK);
}

}  // namespace
