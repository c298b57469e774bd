// Linux, host side: a copy of a device context's picture, as the simulator takes it when a
// gauge marks its element changed. Copy only while no thread draws on the context.
#pragma once

#include <string>

#include "platform/gdiplus/image_pixels.h"
#include "platform/win32/types.h"

namespace zel::gdiplus {

Image CopyImage(HDC dc);
bool WritePng(const Image& image, const std::string& path);

}  // namespace zel::gdiplus
