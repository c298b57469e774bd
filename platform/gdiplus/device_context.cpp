// Linux GDI+: device contexts as 32-bit ARGB Cairo image surfaces, and fontconfig start-up.
#include "platform/gdiplus/device_context.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

#include "platform/gdiplus/control_gdiplus.h"

namespace zel::gdiplus {

// Runs FcInit once per process however many threads call it; the font lookups call this before
// each fontconfig query, so callers need not order start-up themselves.
void InitFonts() {
    static std::once_flag once;
    std::call_once(once, [] { FcInit(); });
}

HDC CreateDeviceContext(int width, int height) {
    // A zero or negative size returns nullptr without allocating anything.
    if (width <= 0 || height <= 0) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo hands back an error surface instead of null when it cannot allocate, so that surface
    // still has to be destroyed before giving up.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // The caller owns the context and releases it with DeleteDeviceContext, which destroys the
    // surface with it.
    HDC dc = new HDC__;
    dc->surface = surface;
    dc->width = width;
    dc->height = height;
    return dc;
}

void DeleteDeviceContext(HDC dc) {
    if (dc == nullptr) return;
    cairo_surface_destroy(dc->surface);
    delete dc;
}

int Width(HDC dc) {
    return dc == nullptr ? 0 : dc->width;
}

int Height(HDC dc) {
    return dc == nullptr ? 0 : dc->height;
}

std::uint32_t Pixel(HDC dc, int x, int y) {
    if (dc == nullptr || x < 0 || y < 0 || x >= dc->width || y >= dc->height) return 0;
    // Flushing makes pending Cairo drawing reach the pixel data before it is read.
    cairo_surface_flush(dc->surface);
    const unsigned char* row =
        cairo_image_surface_get_data(dc->surface) +
        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(dc->surface);
    // ARGB32 pixels are native-endian 32-bit words with alpha in the top byte and colour
    // premultiplied by alpha.
    const std::uint32_t premultiplied = reinterpret_cast<const std::uint32_t*>(row)[x];
    const std::uint32_t alpha = premultiplied >> 24;
    // A fully transparent pixel keeps no colour to recover, so it reads as 0.
    if (alpha == 0) return 0;
    auto channel = [&](int shift) {
        const std::uint32_t c = (premultiplied >> shift) & 0xFF;
        // Undoes premultiplication with rounding: alpha 128 and stored red 64 give (64 * 255 + 64)
        // / 128 = 128.
        return ((c * 255 + alpha / 2) / alpha) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

bool WritePng(HDC dc, const std::string& path) {
    if (dc == nullptr) return false;
    return cairo_surface_write_to_png(dc->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace zel::gdiplus
