/*
 * Compares two pictures with tolerance for blur and for text drawn a little lower. ReadPng loads
 * each PNG through cairo into rows of 32-bit ARGB; Compare blurs the three colour planes of both
 * pictures with the same Gaussian, marks a pixel as different when even its best vertical shift
 * leaves some channel apart by more than colourDistance, and flood-fills the marked pixels into
 * groups. The result holds the marked count and the size and first pixel of the largest group.
 */
#include "tests/windows/picture_diff.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace windows_run {
namespace {

using zel::gdiplus::Image;

// One channel of a picture as floats, blurred.
using Plane = std::vector<float>;

// Gaussian weights out to ceil(3 sigma) on each side, normalised to sum to 1; sigma 1 gives reach
// 3 and seven weights.
std::vector<float> Kernel(double sigma) {
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> weights;
    double total = 0;
    for (int i = -reach; i <= reach; ++i) {
        weights.push_back(static_cast<float>(std::exp(-0.5 * i * i / (sigma * sigma))));
        total += weights.back();
    }
    for (float& w : weights) w = static_cast<float>(w / total);
    return weights;
}

// Blurs along the rows when `rows`, else along the columns; the edge pixel repeats.
Plane BlurAlong(const Plane& in, int width, int height, bool rows,
                const std::vector<float>& kernel) {
    // The kernel has 2 * reach + 1 weights, so halving its size recovers reach.
    const int reach = static_cast<int>(kernel.size() / 2);
    Plane out(in.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (int k = -reach; k <= reach; ++k) {
                // Clamping to the edge repeats the border pixel instead of reading outside the row
                // or column.
                const int sx = rows ? std::clamp(x + k, 0, width - 1) : x;
                const int sy = rows ? y : std::clamp(y + k, 0, height - 1);
                sum += kernel[k + reach] * in[static_cast<std::size_t>(sy) * width + sx];
            }
            out[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }
    return out;
}

// Takes the 8-bit channel at `shift` as floats and blurs it along rows and then columns, together
// a 2-D Gaussian.
Plane BlurredChannel(const Image& image, int shift, const std::vector<float>& kernel) {
    Plane plane;
    plane.reserve(image.argb.size());
    for (std::uint32_t pixel : image.argb)
        plane.push_back(static_cast<float>((pixel >> shift) & 0xFF));
    return BlurAlong(BlurAlong(plane, image.width, image.height, true, kernel), image.width,
                     image.height, false, kernel);
}

// The largest difference of one colour channel between a's pixel at `at` and b's pixel `offset`
// pixels further on.
float ChannelDistance(const std::vector<Plane>& a, const std::vector<Plane>& b, std::size_t at,
                      std::ptrdiff_t offset) {
    float largest = 0;
    for (std::size_t channel = 0; channel < a.size(); ++channel) {
        // The largest of the channel differences, so one channel alone can mark a pixel.
        largest = std::max(largest, std::abs(a[channel][at] - b[channel][at + offset]));
    }
    return largest;
}

std::vector<char> DifferentPixels(const Image& a, const Image& b, const Tolerance& tolerance) {
    const std::vector<float> kernel = Kernel(tolerance.blur);
    std::vector<Plane> pa, pb;
    // Shifts 0, 8 and 16 take the three colour bytes; the alpha byte at 24 is left out.
    for (int shift = 0; shift < 24; shift += 8) {
        pa.push_back(BlurredChannel(a, shift, kernel));
        pb.push_back(BlurredChannel(b, shift, kernel));
    }
    std::vector<char> different(a.argb.size(), 0);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * a.width + x;
            float best = ChannelDistance(pa, pb, at, 0);
            // Also tries b's pixel 1 to textDrop rows lower and keeps the smallest distance, so
            // text drawn that much lower in b is not counted; the bound on y keeps at + offset
            // inside the plane.
            for (int drop = 1; drop <= tolerance.textDrop && y + drop < a.height; ++drop) {
                best = std::min(best, ChannelDistance(pa, pb, at, std::ptrdiff_t{a.width} * drop));
            }
            different[at] = best > tolerance.colourDistance;
        }
    }
    return different;
}

// Labels the groups of different pixels and keeps the largest in `result`.
void FindLargestGroup(std::vector<char> different, int width, int height, int reach,
                      PictureDifference& result) {
    // `different` is taken by value because the fill clears each pixel it visits, which also keeps
    // any pixel from joining two groups.
    std::vector<int> stack;
    // Scanning in row order means each group is first reached at its earliest pixel in row-major
    // order, which becomes groupX and groupY.
    for (int start = 0; start < width * height; ++start) {
        if (!different[start]) continue;
        int size = 0;
        different[start] = 0;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            const int x = at % width, y = at / width;
            // Neighbours are all pixels within `reach` in both x and y, so marked pixels up to
            // reach apart join one group; reach 1 is 8-connectivity.
            for (int ny = std::max(0, y - reach); ny <= std::min(height - 1, y + reach); ++ny) {
                for (int nx = std::max(0, x - reach); nx <= std::min(width - 1, x + reach); ++nx) {
                    const int next = ny * width + nx;
                    if (!different[next]) continue;
                    different[next] = 0;
                    stack.push_back(next);
                }
            }
        }
        // Strictly greater keeps the earliest of equal-sized groups.
        if (size > result.largestGroup) {
            result.largestGroup = size;
            result.groupX = start % width;
            result.groupY = start / width;
        }
    }
}

}  // namespace

PictureDifference Compare(const Image& a, const Image& b, const Tolerance& tolerance) {
    PictureDifference result;
    // Pictures of different sizes are not compared; the counts stay as PictureDifference starts
    // them.
    if (a.width != b.width || a.height != b.height) {
        result.sameSize = false;
        return result;
    }
    const std::vector<char> different = DifferentPixels(a, b, tolerance);
    // DifferentPixels stores each mark as 1 or 0, so counting 1 gives the number of marked pixels.
    result.differentPixels = static_cast<int>(std::count(different.begin(), different.end(), 1));
    FindLargestGroup(different, a.width, a.height, tolerance.groupReach, result);
    return result;
}

// A file cairo cannot read gives an Image with empty argb, which the caller takes as a failed
// read; the surface is destroyed either way.
Image ReadPng(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    Image image;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        image.width = cairo_image_surface_get_width(surface);
        image.height = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows are copied one at a time because cairo's stride can exceed width * 4 bytes.
        for (int y = 0; y < image.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                data + static_cast<std::ptrdiff_t>(y) * stride);
            image.argb.insert(image.argb.end(), row, row + image.width);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace windows_run
