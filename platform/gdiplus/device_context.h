// Linux GDI+ internals: the surface behind a device context (see control_gdiplus.h for who may
// touch it when).
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/gdiplus/control_record.h"

struct HDC__ {
    cairo_surface_t* surface = nullptr;
    int width = 0;
    int height = 0;
    // Written by the host while no thread draws; read by the drawing thread.
    bool recording = false;
    // Appended to by the drawing thread; taken by the host while no thread draws.
    std::vector<zel::gdiplus::RecordedCall> record;
};
