// Build tool: writes the trace gauge's three bitmaps as 8-bit palette BMP files, named
// PREFIX256.bmp (background), PREFIX512.bmp (logging off) and PREFIX513.bmp (logging on).
// Usage: make_trace_bitmaps PREFIX
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Colours are 0xRRGGBB; kDarkGrey is the ground of every picture.
constexpr std::uint32_t kDarkGrey = 0x333333;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

// Each letter advances one blank column past its 5-pixel width: 6 pixels at scale 1 and 12 at
// scale 2.
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = kGlyphWidth + 1;

struct Glyph {
    char letter;
    std::array<std::uint8_t, kGlyphHeight> rows;  // bit 4 is the leftmost column
};

// Only the letters the labels use are defined. Rasterise draws nothing for any other character,
// but the pen still advances past it.
constexpr Glyph kGlyphs[] = {
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
};

// x and y are the label's top-left pixel; scale repeats each glyph pixel scale times in both
// directions.
struct Label {
    const char* text;
    int x;
    int y;
    int scale;
};

// id is the number in the file name; ink becomes palette entry 1.
struct Picture {
    int id;
    int width;
    int height;
    std::uint32_t ink;
    std::vector<Label> labels;
};

// Colours are 0xRRGGBB; every picture has the dark grey ground as palette entry 0 and its ink
// as entry 1.
const Picture kPictures[] = {
    {256, 129, 80, kWhite, {{"KEY EVENT TRACE", 20, 2, 1}, {"RST", 83, 28, 2}}},
    {512, 65, 35, kRed, {{"OFF", 15, 10, 2}}},
    {513, 65, 35, kGreen, {{"ON", 21, 10, 2}}},
};

const Glyph* FindGlyph(char letter) {
    for (const auto& glyph : kGlyphs) {
        if (glyph.letter == letter) return &glyph;
    }
    return nullptr;
}

// Pixels top row first, one palette index each.
std::vector<std::uint8_t> Rasterise(const Picture& picture) {
    // Pixels start as index 0, the ground, and set glyph bits become index 1. Labels must fit
    // inside the picture: for "RST" at x 83 and scale 2, the last letter starts at 83 + 24 = 107
    // and ends at column 116, inside the 129-pixel width.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(picture.width * picture.height), 0);
    for (const auto& label : picture.labels) {
        int left = label.x;
        for (const char* c = label.text; *c != '\0'; ++c, left += kGlyphAdvance * label.scale) {
            const Glyph* glyph = FindGlyph(*c);
            for (int row = 0; glyph && row < kGlyphHeight * label.scale; ++row) {
                for (int column = 0; column < kGlyphWidth * label.scale; ++column) {
                    // Dividing by scale maps each output column back to its glyph column, so at
                    // scale 2 output columns 0 and 1 both read bit 4.
                    const int bit = kGlyphWidth - 1 - column / label.scale;
                    if ((glyph->rows[row / label.scale] >> bit & 1) == 0) continue;
                    pixels[(label.y + row) * picture.width + left + column] = 1;
                }
            }
        }
    }
    return pixels;
}

// BMP fields are little-endian, so the low byte goes first.
void Put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back(value >> 8 & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Writing 0xRRGGBB little-endian puts its bytes in the palette's order; e.g. kRed 0xFF0000 becomes
// 00 00 FF 00.
void PutColour(std::vector<std::uint8_t>& out, std::uint32_t rgb) {
    Put32(out, rgb & 0xFFFFFF);  // blue, green, red, zero
}

// A bottom-up 8-bit BMP with a two-entry palette.
std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
    // A 14-byte file header, a 40-byte info header and two 4-byte palette entries: 62 bytes before
    // the pixels.
    constexpr std::uint32_t kHeaderSize = 14 + 40 + 2 * 4;
    // Rows are padded to a multiple of 4 bytes: the 129-pixel background gets a 132-byte stride
    // and the 65-pixel icons get 68.
    const std::uint32_t stride = (static_cast<std::uint32_t>(picture.width) + 3) & ~3u;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(picture.height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    // Total file size; for the background, 62 + 132 * 80 = 10622 bytes.
    Put32(out, kHeaderSize + imageSize);
    Put32(out, 0);
    Put32(out, kHeaderSize);
    // A positive height marks the image as bottom-up.
    for (std::uint32_t value : {40u, static_cast<std::uint32_t>(picture.width),
                                static_cast<std::uint32_t>(picture.height)}) {
        Put32(out, value);
    }
    Put16(out, 1);  // planes
    Put16(out, 8);  // bits per pixel
    // No compression, then the image size, 2835 pixels per metre (about 72 dots per inch) each
    // way, and two palette colours used and important.
    for (std::uint32_t value : {0u, imageSize, 2835u, 2835u, 2u, 2u}) Put32(out, value);
    PutColour(out, kDarkGrey);
    PutColour(out, picture.ink);
    const auto pixels = Rasterise(picture);
    // Rows go out last first, because the file is bottom-up while Rasterise returns them top
    // first.
    for (int row = picture.height - 1; row >= 0; --row) {
        const auto* line = &pixels[static_cast<std::size_t>(row * picture.width)];
        out.insert(out.end(), line, line + picture.width);
        out.resize(out.size() + stride - static_cast<std::uint32_t>(picture.width), 0);
    }
    return out;
}

// Succeeds only if every byte was written and the close also succeeded, since fclose can report a
// late write error.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_trace_bitmaps PREFIX\n");
        return 2;
    }
    for (const auto& picture : kPictures) {
        // The prefix is used as given, so "out/trace" yields out/trace256.bmp, out/trace512.bmp
        // and out/trace513.bmp.
        const std::string path = argv[1] + std::to_string(picture.id) + ".bmp";
        // Stops at the first failure; any files written before it stay written.
        if (!WriteFile(path, EncodeBmp(picture))) {
            std::fprintf(stderr, "make_trace_bitmaps: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
