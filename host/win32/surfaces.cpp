// Windows: a display's surface is a memory device context over a top-down 32-bit DIB section,
// on which the module draws with the system's GDI+. GDI+ is started once for the process, as the
// simulator has it started before any gauge loads.
#include "host/surfaces.h"

#include <map>

#include "host/win32/png_file.h"

namespace host {
namespace {

struct Surface {
    HBITMAP bitmap;
    HGDIOBJ previous;
    const std::uint32_t* pixels;  // premultiplied 0xAARRGGBB, rows top to bottom
    int width;
    int height;
};

std::map<HDC, Surface>& Surfaces() {
    static std::map<HDC, Surface> surfaces;  // panel thread only
    return surfaces;
}

std::uint32_t Unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return alpha == 0 ? 0 : pixel;
    auto channel = [&](int shift) {
        return std::min<std::uint32_t>(255, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

void StartDrawing() {
    static ULONG_PTR token = [] {
        ULONG_PTR started = 0;
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&started, &input, nullptr);
        return started;
    }();
    (void)token;
}

HDC CreateSurface(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    if (bitmap == nullptr || dc == nullptr) return nullptr;
    Surfaces()[dc] = {bitmap, SelectObject(dc, bitmap), static_cast<const std::uint32_t*>(bits),
                      width, height};
    return dc;
}

void DeleteSurface(HDC dc) {
    auto found = Surfaces().find(dc);
    if (found == Surfaces().end()) return;
    SelectObject(dc, found->second.previous);
    DeleteDC(dc);
    DeleteObject(found->second.bitmap);
    Surfaces().erase(found);
}

zel::gdiplus::Image CopySurface(HDC dc) {
    const auto found = Surfaces().find(dc);
    if (found == Surfaces().end()) return {};
    const Surface& surface = found->second;
    GdiFlush();
    zel::gdiplus::Image image{surface.width, surface.height, {}};
    const std::size_t count = static_cast<std::size_t>(surface.width) * surface.height;
    image.argb.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        image.argb.push_back(Unpremultiplied(surface.pixels[i]));
    return image;
}

bool WritePng(const zel::gdiplus::Image& image, const std::string& path) {
    return WritePngFile(image, path);
}

}  // namespace host
