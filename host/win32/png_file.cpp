/*
 * Writes an image as an uncompressed PNG file. The pixels become RGBA scanlines, the scanlines are
 * wrapped in a zlib stream of stored deflate blocks, and the file is the PNG signature followed by
 * IHDR, IDAT and IEND chunks, each closed by a CRC-32 of its type and data. Everything is built in
 * memory and then written at once.
 */
#include "host/win32/png_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace host {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A stored block's length field is 16 bits, so no block holds more than 65535 bytes.
constexpr std::size_t kStoredBlockLimit = 65535;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    // The table for the reflected CRC-32 polynomial that PNG uses is built once, on the first
    // call.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
    // This is the Adler-32 of the uncompressed data, which the zlib trailer needs; 65521 is the
    // modulus that checksum defines.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length before them.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + typeAt, out.size() - typeAt));
}

// Each row: filter byte 0, then R, G, B, A.
Bytes Scanlines(const zel::gdiplus::Image& image) {
    Bytes raw;
    // Each row needs one filter byte plus four bytes per pixel, so a 100 by 200 image needs 200 ×
    // 401 = 80200 bytes.
    raw.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * image.width));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < image.width; ++x) {
            // The pixel arrives as ARGB, and each cast below keeps the low eight bits of its
            // shift.
            const std::uint32_t argb = image.At(x, y);
            raw.insert(raw.end(),
                       {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                        static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
        }
    }
    return raw;
}

Bytes StoredZlib(const Bytes& raw) {
    Bytes out = {0x78, 0x01};
    std::size_t at = 0;
    // A do-while, so an empty image still gets one final block of length zero. The 80200 bytes
    // above become a block of 65535 and a final block of 14665.
    do {
        const std::size_t size = std::min(kStoredBlockLimit, raw.size() - at);
        const bool last = at + size == raw.size();
        // This byte sets only the final-block bit; the stored block type is zero.
        out.push_back(last ? 1 : 0);
        const auto length = static_cast<std::uint16_t>(size);
        // LEN and its one's complement NLEN are both little-endian, unlike the big-endian PNG
        // fields.
        const auto inverse = static_cast<std::uint16_t>(~length);
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                    static_cast<std::uint8_t>(inverse), static_cast<std::uint8_t>(inverse >> 8)});
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + size);
        at += size;
    } while (at < raw.size());
    // The zlib trailer is big-endian.
    PutBigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

bool WritePngFile(const zel::gdiplus::Image& image, const std::string& path) {
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(Scanlines(image)));
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    // Returns false when the file could not be opened or written, since the stream's failed state
    // carries through to flush.
    return static_cast<bool>(out.flush());
}

}  // namespace host
