/*
 * Builds one panel image from the gauges that have a picture: a first pass sizes the panel to the
 * furthest right and bottom edges of their boxes, a second paints them in host order. Each box
 * samples its picture by integer scaling and blends every pixel over what lies below with
 * straight, not premultiplied, alpha.
 */
#include "host/panel_picture.h"

#include <algorithm>
#include <cstdint>

namespace host {
namespace {

using zel::gdiplus::Image;

struct Place {
    int x, y, width, height;
};

// The entry's box; a size the entry leaves out is the picture's own.
Place PlaceOf(const GaugeInstance& gauge) {
    const GaugeEntry& entry = gauge.entry();
    const Image& picture = gauge.picture();
    return {entry.x, entry.y, entry.width > 0 ? entry.width : picture.width,
            entry.height > 0 ? entry.height : picture.height};
}

double Channel(std::uint32_t argb, int shift) {
    return ((argb >> shift) & 0xFF) / 255.0;
}

// `top` over `bottom`, both not premultiplied.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
    const double topAlpha = Channel(top, 24);
    const double bottomAlpha = Channel(bottom, 24) * (1 - topAlpha);
    const double alpha = topAlpha + bottomAlpha;
    // Two fully transparent pixels give transparent black and avoid dividing by zero.
    if (alpha <= 0) return 0;
    std::uint32_t out = static_cast<std::uint32_t>(alpha * 255 + 0.5) << 24;
    for (int shift : {16, 8, 0}) {
        const double c =
            (Channel(top, shift) * topAlpha + Channel(bottom, shift) * bottomAlpha) / alpha;
        out |= static_cast<std::uint32_t>(c * 255 + 0.5) << shift;
    }
    return out;
}

// Each panel pixel of the box takes the picture pixel under its centre.
void Paint(Image& panel, const Image& picture, const Place& place) {
    // Parts of the box left of or above the panel, or beyond its edges, are skipped; a box of
    // height or width 0 paints nothing, so the divisions below never see 0.
    for (int y = std::max(place.y, 0); y < std::min(place.y + place.height, panel.height); ++y) {
        // A 256-pixel picture in a 512-pixel box: panel row 3 into the box reads picture row 3 ×
        // 256 / 512 = 1.
        const int sourceY = (y - place.y) * picture.height / place.height;
        for (int x = std::max(place.x, 0); x < std::min(place.x + place.width, panel.width); ++x) {
            const int sourceX = (x - place.x) * picture.width / place.width;
            std::uint32_t& pixel = panel.argb[static_cast<std::size_t>(y) * panel.width + x];
            pixel = Over(picture.At(sourceX, sourceY), pixel);
        }
    }
}

}  // namespace

Image PanelPicture(const Host& host) {
    Image panel;
    for (const auto& gauge : host.gauges()) {
        if (gauge->pictureCount() == 0) continue;
        const Place place = PlaceOf(*gauge);
        // The panel always starts at (0, 0), so a box at x 100 and width 50 makes it at least 150
        // wide.
        panel.width = std::max(panel.width, place.x + place.width);
        panel.height = std::max(panel.height, place.y + place.height);
    }
    // Every pixel starts at 0, fully transparent.
    panel.argb.assign(static_cast<std::size_t>(panel.width) * panel.height, 0);
    for (const auto& gauge : host.gauges()) {
        if (gauge->pictureCount() > 0) Paint(panel, gauge->picture(), PlaceOf(*gauge));
    }
    return panel;
}

}  // namespace host
