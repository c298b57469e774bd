// Colours of the display palette, and how a display's fonts are made.
#pragma once

#include <memory>

#include "platform/os.h"

inline const Gdiplus::Color kTransparent{0, 0, 0, 0};
inline const Gdiplus::Color kBlack{255, 0, 0, 0};
inline const Gdiplus::Color kBlue{255, 0, 160, 230};
inline const Gdiplus::Color kNavy{255, 10, 10, 50};
inline const Gdiplus::Color kGreen{255, 64, 255, 64};
inline const Gdiplus::Color kDarkGreen{255, 0, 128, 0};
inline const Gdiplus::Color kViolet{255, 30, 20, 45};
inline const Gdiplus::Color kMagenta{255, 255, 20, 147};
inline const Gdiplus::Color kRed{255, 200, 0, 0};
inline const Gdiplus::Color kWhite{255, 255, 255, 255};
inline const Gdiplus::Color kAmber{255, 240, 200, 20};
inline const Gdiplus::Color kYellow{255, 255, 230, 20};
inline const Gdiplus::Color kGrey{255, 140, 140, 140};

// A font of `family` in pixel units; a family that is not installed falls back to the generic
// sans-serif family at the same size.
std::unique_ptr<Gdiplus::Font> MakePixelFont(const wchar_t* family, Gdiplus::REAL size, INT style);
