// Linux, host side: a copy of a device context's picture, as the simulator takes it when a
// gauge marks its element changed. Copy only while no thread draws on the context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/types.h"

namespace zel::gdiplus {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, rows top to bottom

    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

Image CopyImage(HDC dc);
bool WritePng(const Image& image, const std::string& path);

}  // namespace zel::gdiplus
