/*
 * Moves pictures between a device context, a plain Image and a PNG file. CopyImage reads the
 * context pixel by pixel in row order; WritePng premultiplies each pixel into a Cairo ARGB32
 * surface and has Cairo encode it.
 */
#include <cairo.h>

#include "platform/gdiplus/control_gdiplus.h"
#include "platform/gdiplus/control_image.h"

namespace zel::gdiplus {
namespace {

// Scales each colour channel by alpha/255, rounded to nearest: 0x80FF0000 has alpha 128 and red
// (255·128 + 127)/255 = 128, giving 0x80800000.
std::uint32_t Premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * alpha + 127) / 255; };
    return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

Image CopyImage(HDC dc) {
    Image image;
    image.width = Width(dc);
    image.height = Height(dc);
    image.argb.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.argb.push_back(Pixel(dc, x, y));
    }
    return image;
}

bool WritePng(const Image& image, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) row[x] = Premultiplied(image.At(x, y));
    }
    // Flushing before and marking dirty after bracket the direct writes to the surface's memory.
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace zel::gdiplus
