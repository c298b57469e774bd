// How far a picture drawn by the system's GDI+ (under Wine) is from the same frame drawn by our
// stand-in. The two differ where the implementations do: edges without antialiasing, arcs
// flattened into segments, text a pixel higher. Both pictures are blurred first (a Gaussian of
// `blur` pixels), which evens out how an edge is antialiased and leaves of a shift by a pixel a
// small difference, while a stroke that one picture has and the other lacks stays a large one.
// Pictures are compared as shown over black: premultiplied red, green and blue, so that a pixel
// half covered with black (our stand-in's antialiased edge) equals a fully covered one (Wine's).
// A pixel whose blurred colours differ by more than `colourDistance` in a channel, both where it
// stands and `textDrop` pixels lower in the second picture, is different, and a difference
// matters only as a group: one wrong digit of a readout is a group of dozens of such pixels.
// Any thread; no shared state.
#pragma once

#include <string>

#include "platform/gdiplus/image_pixels.h"

namespace windows_run {

// The largest group of different pixels allowed where a page has no wrapped labels, no rolling
// drums and no arcs of its own (the PFD page of the demo flight shows 17 under Wine); the
// clock's minutes one off make a group of 37 there. Pages whose labels wrap (Wine advances
// wrapped lines by about a pixel less) or whose drums roll have their measured limit in
// tests/windows/picture_tolerances.txt.
constexpr int kGroupLimit = 24;

struct Tolerance {
    double blur = 1.0;        // the Gaussian's standard deviation, pixels
    int colourDistance = 60;  // largest difference of one blurred colour channel, 0 to 255
    int groupReach = 2;       // different pixels this close belong to one group
    int textDrop = 1;         // the first picture's text may stand this many pixels higher
};

struct PictureDifference {
    bool sameSize = true;
    int differentPixels = 0;  // in either direction
    int largestGroup = 0;     // different pixels in the largest group
    int groupX = 0;           // one pixel of that group
    int groupY = 0;
};

PictureDifference Compare(const zel::gdiplus::Image& a, const zel::gdiplus::Image& b,
                          const Tolerance& tolerance = {});

// Reads a PNG file as premultiplied 0xAARRGGBB pixels; an empty image when it cannot.
zel::gdiplus::Image ReadPng(const std::string& path);

}  // namespace windows_run
