/*
 * Encodes a flight-state record from simValueCache and restores the cache from a file in the same
 * order: a flag at byte 0, the low 32 bits of proprotorRate at 1 to 4, a flag at 5, and the float
 * bits of wingFold and apuPengatur at 6 to 9 and 10 to 13. Restoring keeps the cached value of any
 * field the file is too short to hold, then sets named variables from the flags and apuPengatur.
 */
#include "module_core/flight_state/flight_state_record.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "module_core/values/systems_outputs.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/values/value_cache.h"

namespace {

constexpr std::uint64_t kLowHalf = 0xFFFFFFFFu;

void PutWord(unsigned char* out, std::uint32_t word) {
    // Little-endian: 0x11223344 is stored as the bytes 44 33 22 11.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(word >> (8 * i));
}

std::uint32_t Word(const std::array<unsigned char, 4>& bytes) {
    // bytes[3] is widened first because it would otherwise promote to int, where a top byte of
    // 0x80 shifted by 24 overflows.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The next N bytes of the file, or nothing when it holds fewer.
template <std::size_t N>
std::optional<std::array<unsigned char, N>> ReadField(std::FILE* file) {
    std::array<unsigned char, N> bytes{};
    if (std::fread(bytes.data(), 1, N, file) != N) return std::nullopt;
    return bytes;
}

std::uint32_t LowHalfOf(double value) {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) & kLowHalf);
}

// Keeps the high 32 bits of value and takes the low half from the file, so a restored rate equals
// the saved one only when the high halves already agree.
double WithLowHalf(double value, std::uint32_t low) {
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(value) & ~kLowHalf) | low);
}

void RestoreFlag(std::FILE* file, CachedFlag& field, ID SimVariableIds::*variable) {
    // Any nonzero byte restores as 1; with the byte missing, the named variable is still set from
    // the cached flag.
    if (const auto byte = ReadField<1>(file)) field.Set((*byte)[0] != 0 ? 1 : 0);
    SetNamedVariable(variable, field != 0 ? 1.0 : 0.0);
}

void RestoreFloat(std::FILE* file, CachedFloat& field) {
    if (const auto bytes = ReadField<4>(file)) field.Set(std::bit_cast<float>(Word(*bytes)));
}

}  // namespace

std::array<unsigned char, kFlightStateFileSize> EncodeFlightState() {
    const SimValueCache& c = simValueCache;
    std::array<unsigned char, kFlightStateFileSize> record{};
    record[0] = c.proprotorLock != 0 ? 1 : 0;
    PutWord(&record[1], LowHalfOf(c.proprotorRate));
    record[5] = c.wingFoldLever != 0 ? 1 : 0;
    PutWord(&record[6], std::bit_cast<std::uint32_t>(c.wingFold.Get()));
    PutWord(&record[10], std::bit_cast<std::uint32_t>(c.apuPengatur.Get()));
    return record;
}

void RestoreFlightState(std::FILE* file) {
    SimValueCache& c = simValueCache;
    RestoreFlag(file, c.proprotorLock, &SimVariableIds::idProprotorLock);
    if (const auto bytes = ReadField<4>(file)) {
        c.proprotorRate.Set(WithLowHalf(c.proprotorRate, Word(*bytes)));
    }
    RestoreFlag(file, c.wingFoldLever, &SimVariableIds::idWingFoldLever);
    RestoreFloat(file, c.wingFold);
    RestoreFloat(file, c.apuPengatur);
    SetNamedVariable(&SimVariableIds::idApuPengatur, c.apuPengatur == 0 ? 0.0 : 3.0);
}
