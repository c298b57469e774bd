// One bridge frame with every channel on, beside FSUIPC's own processing of the same blocks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "platform/panel/service_codes.h"
#include "var_bridge/fsuipc_block.h"

namespace {

// Each name is the stem of two panel variables, stem_control and stem_value. Both the constructor
// and BM_HostWorkOfOneFrame build their names from this list, so a channel added here is covered
// by every benchmark.
const char* const kChannels[] = {
    "zel_latitude",
    "zel_longitude",
    "zel_altitude",
    "zel_pitch",
    "zel_bank",
    "zel_heading",
    "lateral_acceleration",
    "vertical_acceleration",
    "longitudinal_acceleration",
    "pitch_acceleration",
    "roll_acceleration",
    "yaw_acceleration",
    "longitudinal_velocity",
    "lateral_velocity",
    "vertical_velocity",
    "pitch_velocity",
    "roll_velocity",
    "yaw_velocity",
};

// A connected bridge whose every control sends every frame.
struct BridgeOnHost {
    // gauge is bound in the initializer list, and host is declared before it, so host already
    // exists when AddGauge runs.
    BridgeOnHost() : gauge(host.AddGauge("zel_varbridge!varbridge, 0, 0, 10, 10")) {
        host.Start();
        double value = 1.0;
        for (const char* channel : kChannels) {
            // Every control is set to 2, and the values are set to 1.5, 2.0, 2.5 and so on, one
            // 0.5 step per channel, so no two channels carry the same value.
            host.sim().SetNamedVariable(std::string(channel) + "_control", 2.0);
            host.sim().SetNamedVariable(std::string(channel) + "_value", value += 0.5);
        }
        // One frame runs before timing, and its blocks are taken off the FSUIPC peer and dropped,
        // so blocks from this setup frame never mix with those a benchmark collects.
        host.Frame();
        host.sim().fsuipc().TakeBlocks();
    }

    void BridgeFrame() { gauge.Callback(PANEL_SERVICE_PRE_UPDATE); }

    host::Host host;
    host::GaugeInstance& gauge;
};

// A block as the client lays it out, from the records FSUIPC saw.
std::vector<BYTE> BlockBytes(const host::FsuipcBlockSeen& seen) {
    // Layout: a caller word, then for each record a head followed by its data, then an end word.
    // For example, one record of 8 data bytes gives FSUIPC_CALLER_WORD_SIZE +
    // sizeof(FsuipcWriteRecord) + 8 + FSUIPC_END_WORD_SIZE bytes.
    std::vector<BYTE> block(FSUIPC_CALLER_WORD_SIZE);
    for (const auto& record : seen.records) {
        // at is the offset where this record starts, taken before the resize grows the block.
        const std::size_t at = block.size();
        block.resize(at + sizeof(FsuipcWriteRecord) + record.data.size());
        StoreRecordHead(
            block.data() + at,
            FsuipcWriteRecord{record.kind, record.offset, static_cast<DWORD>(record.data.size())});
        std::copy(record.data.begin(), record.data.end(),
                  block.begin() + static_cast<std::ptrdiff_t>(at + sizeof(FsuipcWriteRecord)));
    }
    block.resize(block.size() + FSUIPC_END_WORD_SIZE);
    return block;
}

void BM_BridgeFrameAllChannels(benchmark::State& state) {
    BridgeOnHost bridge;
    for (auto _ : state) {
        bridge.BridgeFrame();
    }
}
BENCHMARK(BM_BridgeFrameAllChannels);

// The blocks of one bridge frame, as the client lays them out.
std::vector<std::vector<BYTE>> BlocksOfOneFrame(BridgeOnHost& bridge) {
    // Runs one frame and takes every block FSUIPC saw from it; these same bytes are processed
    // again in each iteration.
    bridge.BridgeFrame();
    std::vector<std::vector<BYTE>> blocks;
    for (const auto& seen : bridge.host.sim().fsuipc().TakeBlocks()) {
        blocks.push_back(BlockBytes(seen));
    }
    return blocks;
}

void ProcessBlocks(host::FsuipcPeer& fsuipc, std::vector<std::vector<BYTE>>& blocks) {
    for (auto& block : blocks) {
        // The size passed leaves out the caller and end words, so it counts only the records,
        // while the pointer is still the start of the whole block.
        benchmark::DoNotOptimize(fsuipc.Process(
            block.size() - FSUIPC_CALLER_WORD_SIZE - FSUIPC_END_WORD_SIZE, block.data()));
    }
}

void BM_FsuipcProcessesTheSameBlocks(benchmark::State& state) {
    BridgeOnHost bridge;
    auto blocks = BlocksOfOneFrame(bridge);
    for (auto _ : state) ProcessBlocks(bridge.host.sim().fsuipc(), blocks);
}
BENCHMARK(BM_FsuipcProcessesTheSameBlocks);

// Everything the host does in one bridge frame: the panel-variable and clock services the frame
// calls, and FSUIPC's processing of its blocks.
void BM_HostWorkOfOneFrame(benchmark::State& state) {
    BridgeOnHost bridge;
    auto blocks = BlocksOfOneFrame(bridge);
    PANELS& panels = *bridge.host.sim().services();
    std::vector<std::string> names;
    for (const char* channel : kChannels) {
        names.push_back(std::string(channel) + "_control");
        names.push_back(std::string(channel) + "_value");
    }
    // The clock variable is looked up once per iteration through lookup_var, as one of the
    // services a frame calls.
    MODULE_VAR clock{604, nullptr, 0, 0.0, 0.0};
    for (auto _ : state) {
        // Each name is resolved with check_named_variable and then read, giving 36 lookups and
        // reads per iteration for the 18 channels.
        for (const auto& name : names) {
            benchmark::DoNotOptimize(
                panels.get_named_variable_value(panels.check_named_variable(name.c_str())));
        }
        panels.lookup_var(&clock);
        ProcessBlocks(bridge.host.sim().fsuipc(), blocks);
    }
}
BENCHMARK(BM_HostWorkOfOneFrame);

}  // namespace
