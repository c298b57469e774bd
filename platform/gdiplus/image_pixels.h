// A picture as plain pixels: what the host copies out of a display's surface, on either system.
// A value type with no shared state.
#pragma once

#include <cstdint>
#include <vector>

namespace zel::gdiplus {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, not premultiplied, rows top to bottom

    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace zel::gdiplus
