// The drawing surfaces the host gives display gauges, the pictures it copies out of them and the
// PNG files it writes: the seam between the host's core and the system's drawing library.
// Linux: our GDI+ stand-in. Windows: memory device contexts over 32-bit DIB sections, drawn on by
// the system's GDI+. Panel thread only.
#pragma once

#include <string>

#include "platform/gdiplus/image_pixels.h"
#include "platform/os.h"

namespace host {

// Makes drawing ready before the first module loads, as the simulator's process is: Linux
// initialises fontconfig, Windows starts GDI+ (the modules never start it). Idempotent.
void StartDrawing();

// A 32-bit surface of the given size, cleared to transparent, behind a device context.
HDC CreateSurface(int width, int height);
void DeleteSurface(HDC dc);

// A copy of the surface's pixels. Only while no thread draws on it.
zel::gdiplus::Image CopySurface(HDC dc);

bool WritePng(const zel::gdiplus::Image& image, const std::string& path);

}  // namespace host
