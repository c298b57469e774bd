// A PNG file of a picture: 8-bit RGBA, unfiltered, in stored (uncompressed) deflate blocks.
// Any thread; no shared state.
#pragma once

#include <string>

#include "platform/gdiplus/image_pixels.h"

namespace host {

bool WritePngFile(const zel::gdiplus::Image& image, const std::string& path);

}  // namespace host
