// The bitmaps a module ships beside its file, as the simulator reads its resources.
// Any thread; no shared state.
#pragma once

#include <optional>
#include <string>

#include "host/module_loader.h"
#include "platform/gdiplus/image_pixels.h"

namespace host {

// Reads an uncompressed 8-bit palette BMP; every pixel opaque. None when the file is missing
// or not such a bitmap.
std::optional<zel::gdiplus::Image> ReadBitmapFile(const std::string& path);

// Bitmap resource `id` of a module: "<module>_<id>.bmp" beside the module's file.
std::optional<zel::gdiplus::Image> ReadModuleBitmap(const LoadedModule& module, int id);

}  // namespace host
