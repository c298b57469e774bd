// Linux: the slice of GDI+'s C++ wrapper classes that the modules call, drawn with Cairo and
// Pango. Names, argument orders, enumeration values and status results follow GDI+, so the same
// module sources build against the real <gdiplus.h> on Windows.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"
#include "platform/gdiplus/gdiplus_brush.h"
#include "platform/gdiplus/gdiplus_font.h"
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/gdiplus_graphics.h"
