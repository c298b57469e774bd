// Names of a display's drawing resources as table entries: a layout table says which brush, pen
// or font an element takes, the routine reads it from the display it draws. Any thread.
#pragma once

#include <memory>

#include "module_core/canvas/display_canvas.h"

using BrushMember = std::unique_ptr<Gdiplus::SolidBrush> DisplayCanvas::*;
using PenMember = std::unique_ptr<Gdiplus::Pen> DisplayCanvas::*;
using FontMember = std::unique_ptr<Gdiplus::Font> DisplayCanvas::*;
