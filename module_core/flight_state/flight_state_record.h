// The flight-state companion file's 14 bytes, little-endian, packed in this order: rotor lock
// (byte), low four bytes of the rotor angle (a double), fold lever (byte), wing-fold progress
// (single), auxiliary power unit setting (single). Panel thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>

constexpr std::size_t kFlightStateFileSize = 14;

// The record of the value cache's current fields.
std::array<unsigned char, kFlightStateFileSize> EncodeFlightState();

// Reads the fields of an open file one after the other, applying each before reading the next:
// into the value cache, and for the lock, the lever and the power unit also into their panel
// variables. A field the file does not hold whole leaves its cached value, from which its
// panel variable is then written.
void RestoreFlightState(std::FILE* file);
