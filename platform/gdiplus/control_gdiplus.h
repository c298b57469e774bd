// Linux, host side: the drawing surfaces behind device contexts, and the drawing-call record.
// A device context is created and destroyed on the panel thread; between the two, the one thread
// that draws on it through a Graphics owns its pixels and record. The host reads pixels and the
// record only while no thread draws on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace zel::gdiplus {

// Initialises fontconfig; call once on the main thread before any thread draws. Idempotent.
void InitFonts();

// A 32-bit ARGB surface of the given size, cleared to transparent, behind a device context.
HDC CreateDeviceContext(int width, int height);
void DeleteDeviceContext(HDC dc);
int Width(HDC dc);
int Height(HDC dc);

// One pixel as 0xAARRGGBB, not premultiplied.
std::uint32_t Pixel(HDC dc, int x, int y);
bool WritePng(HDC dc, const std::string& path);

}  // namespace zel::gdiplus
