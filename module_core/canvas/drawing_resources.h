// Colours of the display palette, and how a display's fonts are made.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/os.h"

// The display palette: every colour a page draws with, as 0xAARRGGBB. The brushes and pens of a
// display object are made in these colours; only the green brush changes its alpha (the
// display's brightness).
enum PaletteColor : std::uint32_t {
    PALETTE_TRANSPARENT = 0x00000000,
    PALETTE_BLACK = 0xFF000000,
    PALETTE_BLUE = 0xFF00A0E6,
    PALETTE_NAVY = 0xFF0A0A32,
    PALETTE_GREEN = 0xFF40FF40,
    PALETTE_DARK_GREEN = 0xFF008000,
    PALETTE_VIOLET = 0xFF1E142D,
    PALETTE_MAGENTA = 0xFFFF1493,
    PALETTE_RED = 0xFFC80000,
    PALETTE_WHITE = 0xFFFFFFFF,
    PALETTE_AMBER = 0xFFF0C814,
    PALETTE_YELLOW = 0xFFFFE614,
    PALETTE_GREY = 0xFF8C8C8C,
};

inline Gdiplus::Color PaletteArgb(PaletteColor colour) {
    return Gdiplus::Color(static_cast<Gdiplus::ARGB>(colour));
}

// A font of `family` in pixel units; a family that is not installed falls back to the generic
// sans-serif family at the same size.
std::unique_ptr<Gdiplus::Font> MakePixelFont(const wchar_t* family, Gdiplus::REAL size, INT style);
