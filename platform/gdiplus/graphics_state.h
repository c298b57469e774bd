// Linux GDI+ internals: what a Graphics keeps besides its Cairo context. Used only by the thread
// that owns the Graphics.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/gdiplus/device_context.h"
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus::detail {

struct GraphicsState {
    HDC dc = nullptr;
    cairo_t* cr = nullptr;
    cairo_matrix_t world;  // GDI+'s world transform, in Cairo's layout
    SmoothingMode smoothing = SmoothingModeNone;
    TextRenderingHint textHint = TextRenderingHintSystemDefault;
    CompositingMode compositing = CompositingModeSourceOver;
    InterpolationMode interpolation = InterpolationModeBilinear;
    std::string clip = "none";
};

// Cairo's user space is the world transform followed by a half-pixel shift, so that integer
// coordinates fall on pixel centres as in GDI+.
void ApplyWorld(GraphicsState& state);
void SetSource(cairo_t* cr, ARGB argb);
void SetOperator(GraphicsState& state);

// The record entry for a call, with its numbers, transform and clip filled in; null while not
// recording.
zel::gdiplus::RecordedCall* Record(GraphicsState& state, const char* op, CallArgs args = {});

}  // namespace Gdiplus::detail
