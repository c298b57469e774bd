// Linux GDI+: the clip of a Graphics. Like a GDI+ region, the clip takes whole pixels (those whose
// centres it covers) and stays where it was set in device space when the transform changes. A
// region with a coordinate that is not finite or beyond the surface's range is refused, and the
// clip stays as it was.
#include <cmath>
#include <cstdio>

#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/graphics_state.h"
#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/value_convert.h"

namespace Gdiplus {
namespace {

std::string DescribeRegion(const detail::PathData& path, const cairo_matrix_t& world) {
    const RectF bounds = detail::PathBounds(path, world);
    // Adding 0.0 turns a negative zero, such as the rounding of -0.001, into 0 so that it does not
    // print as -0.
    auto round = [](REAL v) { return std::round(v * 100.0) / 100.0 + 0.0; };
    char text[160];
    std::snprintf(text, sizeof text, "region %s bounds (%g, %g, %g, %g)",
                  path.fillMode == FillModeWinding ? "winding" : "alternate", round(bounds.X),
                  round(bounds.Y), round(bounds.Width), round(bounds.Height));
    return text;
}

}  // namespace

// Only Replace and Intersect are carried out. A null path stands for an infinite region: Replace
// then just clears the clip, and Intersect leaves it alone.
Status Graphics::ApplyClip(const detail::PathData* path, CombineMode combineMode,
                           detail::CallArgs args) {
    if (state_ == nullptr) return status_.Set(InvalidParameter);
    if (combineMode != CombineModeReplace && combineMode != CombineModeIntersect) {
        return status_.Set(NotImplemented);
    }
    // The combine mode goes first in the recorded numbers, ahead of the region's points.
    args.numbers.insert(args.numbers.begin(), static_cast<REAL>(combineMode));
    detail::Record(*state_, "SetClip", std::move(args));
    // The range is checked before anything is reset, so a refused region leaves even a Replace
    // without effect, though the call is already recorded.
    if (path != nullptr) {
        const Status range = detail::CheckDeviceRange(*path, state_->world);
        if (range != Ok) return status_.Set(range);
    }
    cairo_t* cr = state_->cr;
    if (combineMode == CombineModeReplace) {
        cairo_reset_clip(cr);
        state_->clip = "none";
    }
    if (path == nullptr) return Ok;
    detail::TracePath(cr, *path);
    cairo_set_fill_rule(
        cr, path->fillMode == FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    // With antialiasing off the clip covers exactly the pixels whose centres lie inside it; the
    // earlier setting is put back for later drawing.
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_clip(cr);
    cairo_set_antialias(cr, antialias);
    const std::string region = DescribeRegion(*path, state_->world);
    // Intersections are joined with " and "; after a Replace the text starts over from the new
    // region.
    state_->clip = state_->clip == "none" ? region : state_->clip + " and " + region;
    return Ok;
}

Status Graphics::SetClip(const Region* region, CombineMode combineMode) {
    if (region == nullptr) return status_.Set(InvalidParameter);
    if (region->infinite_) return ApplyClip(nullptr, combineMode, {});
    return ApplyClip(&region->data_, combineMode, detail::CallArgs(region->data_));
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode combineMode) {
    if (path == nullptr) return status_.Set(InvalidParameter);
    return ApplyClip(&path->data_, combineMode, detail::CallArgs(path->data_));
}

Status Graphics::SetClip(const RectF& rect, CombineMode combineMode) {
    detail::PathData path;
    detail::AppendRectangle(path, rect);
    return ApplyClip(&path, combineMode, detail::CallArgs(path));
}

Status Graphics::SetClip(const Rect& rect, CombineMode combineMode) {
    return SetClip(detail::ToRectF(rect), combineMode);
}

Status Graphics::ResetClip() {
    if (state_ == nullptr) return status_.Set(InvalidParameter);
    detail::Record(*state_, "ResetClip");
    cairo_reset_clip(state_->cr);
    state_->clip = "none";
    return Ok;
}

}  // namespace Gdiplus
