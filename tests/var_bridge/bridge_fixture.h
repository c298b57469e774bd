// The bridge gauge on the panel host, with FSUIPC there unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "tests/var_bridge/test_bytes.h"
#include "var_bridge/fsuipc_block.h"

template <typename T>
host::FsuipcRecordSeen WriteOf(DWORD offset, const T& value) {
    return {FSUIPC_RECORD_WRITE, offset, BytesOf(value)};
}

// Every record of the blocks, in order.
inline std::vector<host::FsuipcRecordSeen> RecordsOf(
    const std::vector<host::FsuipcBlockSeen>& blocks) {
    std::vector<host::FsuipcRecordSeen> records;
    for (const auto& block : blocks)
        records.insert(records.end(), block.records.begin(), block.records.end());
    return records;
}

// The block with which the client opens the link: it reads FSUIPC's version first.
inline bool IsOpenBlock(const host::FsuipcBlockSeen& block) {
    return !block.records.empty() && block.records[0].kind == FSUIPC_RECORD_READ &&
           block.records[0].offset == 0x3304;
}

class BridgeTest : public ::testing::Test {
  protected:
    BridgeTest() {
        host_.AddGauge("zel_varbridge!varbridge, 0, 0, 10, 10");
        host_.Start();
    }

    host::Sim& sim() { return host_.sim(); }
    host::FsuipcPeer& fsuipc() { return host_.sim().fsuipc(); }
    void Set(const std::string& name, double value) { sim().SetNamedVariable(name, value); }
    double Get(const std::string& name) { return sim().NamedVariable(name); }

    // One panel frame; the blocks FSUIPC carried out in it.
    std::vector<host::FsuipcBlockSeen> Frame() {
        host_.Frame();
        return fsuipc().TakeBlocks();
    }

    host::Host host_;
};

// The bridge after its first frame, which opened the link.
class ConnectedBridgeTest : public BridgeTest {
  protected:
    ConnectedBridgeTest() {
        const auto blocks = Frame();
        EXPECT_EQ(blocks.size(), 1u);
        EXPECT_TRUE(!blocks.empty() && IsOpenBlock(blocks[0]));
    }
};
