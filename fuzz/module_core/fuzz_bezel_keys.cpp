// Feeds the bezel-button key handler records of 16 bytes: event number, event data, the
// scratchpad's number (single-precision bits, little-endian each), then four bytes that set the
// cached page selectors and flags the buttons test. Whatever the id and the data, the handler
// writes only the aircraft's registered variables, sends only the simulator's key events, and
// keeps the scratchpad within its 20 bytes with a terminator at the end.
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "fake_panels.h"
#include "module_core/bezel/bezel_key_handler.h"
#include "module_core/scratchpad/cdu_scratchpad.h"
#include "module_core/values/value_cache.h"

namespace {

constexpr std::size_t kRecordSize = 16;

const std::set<ID32> kSimulatorEvents = {0x10142, 0x100AB, 0x100AC, 0x100AD, 0x100B3, 0x101F8,
                                         0x10321, 0x10322, 0x10356, 0x1038A, 0x103B4, 0x103B5};

std::uint32_t Word(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

// Selectors from -1 to 5 (and the maintenance layer), the flags and values on or off.
void SetCache(const std::uint8_t* bytes) {
    SimValueCache& c = simValueCache;
    const auto screen = static_cast<std::int16_t>(bytes[0] % 7 - 1);
    const auto status = static_cast<std::int16_t>(bytes[1] % 7 - 1);
    const auto system = static_cast<std::int16_t>(bytes[2] & 1 ? 11 : bytes[2] % 3);
    for (CachedShort* s : {&c.pfd1ScreenMode, &c.pfd2ScreenMode, &c.pfd3ScreenMode,
                           &c.pfd4ScreenMode, &c.tevCduScreenMode}) {
        s->Set(screen);
    }
    for (CachedShort* s :
         {&c.pfd1StatusMode, &c.pfd2StatusMode, &c.pfd3StatusMode, &c.pfd4StatusMode,
          &c.cduStatusMode, &c.zCase, &c.terrainWarna, &c.antiIceAuto, &c.probeAirRefuel}) {
        s->Set(status);
    }
    for (CachedShort* s :
         {&c.pfd1SystemMode, &c.pfd2SystemMode, &c.pfd3SystemMode, &c.pfd4SystemMode}) {
        s->Set(system);
    }
    const std::uint8_t flags = bytes[3];
    c.proprotorLock.Set(flags & 1);
    c.wingFoldLever.Set((flags >> 1) & 1);
    c.decenterY.Set((flags >> 2) & 1);
    c.foldingWingLeftPct.Set(flags & 8 ? 99.0f : 0.0f);
    c.wingFold.Set(flags & 16 ? 99.96f : 0.0f);
    c.eng2Ctrl.Set(flags & 32 ? 3.0f : 0.0f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::InstallFakePanels();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (; size >= kRecordSize; data += kRecordSize, size -= kRecordSize) {
        cduEntryValue.store(std::bit_cast<float>(Word(data + 8)));
        SetCache(data + 12);
        BezelKeyHandler(Word(data), Word(data + 4), nullptr);
        for (const auto& write : fuzz::TakeWrites()) {
            Check(fuzz::IsRegisteredId(write.id));
            Check(write.value >= 0 && write.value <= 20);
        }
        for (const auto& event : fuzz::TakeEvents()) Check(kSimulatorEvents.contains(event.id));
        Check(cduScratchpad.entryCursor >= 0 &&
              cduScratchpad.entryCursor <= CduScratchpad::kMaxLength);
        Check(cduScratchpad.entryText[CduScratchpad::kSize - 1] == '\0');
    }
    return 0;
}
