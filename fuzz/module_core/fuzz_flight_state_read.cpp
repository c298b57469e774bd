// Feeds the flight-state companion file's read any file contents. Whatever the bytes, the three
// panel variables are written once each, in file order, with 0 or 1 for the lock and the lever
// and 0 or 3 for the power unit; the fields the file holds whole go into the value cache, the
// others keep their cached values.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fake_panels.h"
#include "module_core/flight_state/flight_state_record.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/values/value_cache.h"

namespace {

constexpr double kCachedRate = 1234.5;
constexpr float kCachedWingFold = 12.0f;
constexpr float kCachedApu = 0.0f;

void Check(bool holds) {
    if (!holds) std::abort();
}

std::uint32_t Word(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void ResetCache() {
    SimValueCache& c = simValueCache;
    c.proprotorLock.Set(0);
    c.proprotorRate.Set(kCachedRate);
    c.wingFoldLever.Set(0);
    c.wingFold.Set(kCachedWingFold);
    c.apuPengatur.Set(kCachedApu);
}

void CheckWrites(const std::uint8_t* data, std::size_t size) {
    const auto writes = fuzz::TakeWrites();
    Check(writes.size() == 3);
    Check(writes[0].id == simVariableIds.idProprotorLock);
    Check(writes[1].id == simVariableIds.idWingFoldLever);
    Check(writes[2].id == simVariableIds.idApuPengatur);
    Check(writes[0].value == (size >= 1 && data[0] != 0 ? 1.0 : 0.0));
    Check(writes[1].value == (size >= 6 && data[5] != 0 ? 1.0 : 0.0));
    Check(writes[2].value == 0.0 || writes[2].value == 3.0);
}

void CheckCache(const std::uint8_t* data, std::size_t size) {
    const SimValueCache& c = simValueCache;
    const auto rate = std::bit_cast<std::uint64_t>(c.proprotorRate.Get());
    const auto cachedRate = std::bit_cast<std::uint64_t>(kCachedRate);
    Check(rate >> 32 == cachedRate >> 32);
    Check(static_cast<std::uint32_t>(rate) ==
          (size >= 5 ? Word(data + 1) : static_cast<std::uint32_t>(cachedRate)));
    const std::uint32_t wingFold = std::bit_cast<std::uint32_t>(c.wingFold.Get());
    Check(wingFold ==
          (size >= 10 ? Word(data + 6) : std::bit_cast<std::uint32_t>(kCachedWingFold)));
    const std::uint32_t apu = std::bit_cast<std::uint32_t>(c.apuPengatur.Get());
    Check(apu == (size >= 14 ? Word(data + 10) : std::bit_cast<std::uint32_t>(kCachedApu)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InstallFakePanels();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetCache();
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (file == nullptr) return 0;
    RestoreFlightState(file);
    std::fclose(file);
    CheckWrites(data, size);
    CheckCache(data, size);
    return 0;
}
