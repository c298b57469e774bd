/*
 * Decodes uncompressed 8-bit palette BMP files into opaque ARGB images. Layout checks the headers
 * and bounds and records where the palette and the pixel rows lie. ReadBitmapFile reads the whole
 * file into memory and emits rows from the image's top down, whatever order they are stored in. It
 * looks up each pixel's index in the palette. ReadModuleBitmap only builds the file name beside
 * the module.
 */
#include "host/bitmap_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace host {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kLargestSide = 4096;

std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint32_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8;
}

struct BmpLayout {
    std::uint32_t width;
    std::uint32_t height;
    bool topDown;
    std::size_t palette;  // offset of the palette
    std::uint32_t colours;
    std::size_t pixels;  // offset of the first stored row
    std::size_t stride;
};

std::optional<BmpLayout> Layout(const std::vector<std::uint8_t>& bytes) {
    // The 14-byte file header plus a 40-byte info header must be present before any field is read;
    // the last one read ends at offset 50.
    if (bytes.size() < kFileHeaderSize + 40 || bytes[0] != 'B' || bytes[1] != 'M') return {};
    const std::uint32_t infoSize = Read32(bytes, 14);
    const auto height = static_cast<std::int32_t>(Read32(bytes, 22));
    // A negative height marks a top-down bitmap. Its magnitude is taken in unsigned arithmetic, so
    // the most negative value does not overflow; it is then rejected by the side limit.
    BmpLayout layout{
        Read32(bytes, 18),
        height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height),
        height < 0,
        kFileHeaderSize + infoSize,
        Read32(bytes, 46),
        Read32(bytes, 10),
        0};
    // Requires 8 bits per pixel at offset 28 and compression 0 at offset 30.
    if (Read16(bytes, 28) != 8 || Read32(bytes, 30) != 0 || infoSize < 40) return {};
    if (layout.width == 0 || layout.height == 0 || layout.width > kLargestSide ||
        layout.height > kLargestSide) {
        return {};
    }
    // A count of 0 means the full 256-entry palette; larger counts are capped at 256 too.
    if (layout.colours == 0 || layout.colours > 256) layout.colours = 256;
    // Rows are padded to four bytes, e.g. width 5 gives a stride of 8.
    layout.stride = (layout.width + 3) & ~std::size_t{3};
    // With both sides capped at 4096, this check keeps every palette and pixel read in
    // ReadBitmapFile inside the file's bytes.
    if (layout.palette + layout.colours * 4 > bytes.size() ||
        layout.pixels + layout.stride * layout.height > bytes.size()) {
        return {};
    }
    return layout;
}

}  // namespace

std::optional<zel::gdiplus::Image> ReadBitmapFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto layout = Layout(bytes);
    if (!layout) return {};
    zel::gdiplus::Image image{
        static_cast<int>(layout->width), static_cast<int>(layout->height), {}};
    image.argb.reserve(std::size_t{layout->width} * layout->height);
    for (std::uint32_t y = 0; y < layout->height; ++y) {
        // Bottom-up files store the last row first; for height 3, image row 0 reads stored row 2.
        const std::uint32_t stored = layout->topDown ? y : layout->height - 1 - y;
        const std::size_t row = layout->pixels + stored * layout->stride;
        for (std::uint32_t x = 0; x < layout->width; ++x) {
            const std::uint32_t index = bytes[row + x];
            // An index past the palette's colours gives black. The palette entry's fourth byte is
            // dropped and alpha forced to FF.
            const std::uint32_t bgr =
                index < layout->colours ? Read32(bytes, layout->palette + index * 4) : 0;
            image.argb.push_back(0xFF000000u | (bgr & 0xFFFFFF));
        }
    }
    return image;
}

std::optional<zel::gdiplus::Image> ReadModuleBitmap(const LoadedModule& module, int id) {
    const auto folder = std::filesystem::path(module.path()).parent_path();
    return ReadBitmapFile((folder / (module.name() + "_" + std::to_string(id) + ".bmp")).string());
}

}  // namespace host
