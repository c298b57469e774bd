// Linux: the surfaces are our GDI+ stand-in's device contexts.
#include "host/surfaces.h"

#include "platform/gdiplus/control_gdiplus.h"
#include "platform/gdiplus/control_image.h"

namespace host {

void StartDrawing() {
    zel::gdiplus::InitFonts();
}

HDC CreateSurface(int width, int height) {
    // The HDC returned here is the one DeleteSurface and CopySurface later take back.
    return zel::gdiplus::CreateDeviceContext(width, height);
}

void DeleteSurface(HDC dc) {
    zel::gdiplus::DeleteDeviceContext(dc);
}

zel::gdiplus::Image CopySurface(HDC dc) {
    return zel::gdiplus::CopyImage(dc);
}

bool WritePng(const zel::gdiplus::Image& image, const std::string& path) {
    return zel::gdiplus::WritePng(image, path);
}

}  // namespace host
