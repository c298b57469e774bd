// Linux GDI+: a Graphics on a device context, its quality settings, Clear and transforms.
#include "platform/gdiplus/gdiplus_graphics.h"

#include <cmath>
#include <numbers>

#include "platform/gdiplus/graphics_state.h"
#include "platform/gdiplus/path_geometry.h"

namespace Gdiplus {
namespace {

// GDI+ flattens curves to within a quarter of a device pixel.
constexpr double kFlatness = 0.25;

bool ValidOrder(MatrixOrder order) {
    return order == MatrixOrderPrepend || order == MatrixOrderAppend;
}

bool Finite(const cairo_matrix_t& m) {
    return std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) &&
           std::isfinite(m.yy) && std::isfinite(m.x0) && std::isfinite(m.y0);
}

// Records the step and composes it with the world transform. Prepending makes the step act on
// the drawn points first; appending makes it act last. The steps are translations and rotations,
// so the world transform stays invertible; a step with a number that is not finite, or one that
// would move the origin beyond the coordinates a surface can hold, is refused and leaves the
// transform as it was.
Status Compose(detail::GraphicsState& state, const char* op, detail::CallArgs args,
               const cairo_matrix_t& step, MatrixOrder order) {
    detail::Record(state, op, std::move(args));
    if (!Finite(step)) return InvalidParameter;
    cairo_matrix_t world;
    if (order == MatrixOrderPrepend) {
        cairo_matrix_multiply(&world, &step, &state.world);
    } else {
        cairo_matrix_multiply(&world, &state.world, &step);
    }
    if (!(std::fabs(world.x0) <= detail::kCoordinateLimit &&
          std::fabs(world.y0) <= detail::kCoordinateLimit)) {
        return ValueOverflow;
    }
    state.world = world;
    detail::ApplyWorld(state);
    return Ok;
}

}  // namespace

Graphics::Graphics(HDC hdc) : state_(nullptr) {
    if (hdc == nullptr) {
        status_.Set(InvalidParameter);
        return;
    }
    state_ = new detail::GraphicsState;
    state_->dc = hdc;
    state_->cr = cairo_create(hdc->surface);
    cairo_matrix_init_identity(&state_->world);
    detail::ApplyWorld(*state_);
    cairo_set_antialias(state_->cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_tolerance(state_->cr, kFlatness);
}

Graphics::~Graphics() {
    if (state_ == nullptr) return;
    cairo_destroy(state_->cr);
    delete state_;
}

Status Graphics::SetSmoothingMode(SmoothingMode smoothingMode) {
    if (state_ == nullptr || smoothingMode < SmoothingModeDefault ||
        smoothingMode > SmoothingModeAntiAlias8x8) {
        return status_.Set(InvalidParameter);
    }
    state_->smoothing = smoothingMode;
    // GDI+ antialiases on a coarse sample grid (8 x 4 per pixel); Cairo's fast rasteriser
    // (4 x 4) is nearer to it than Cairo's exact coverage, and much cheaper for curves.
    const bool smooth = smoothingMode == SmoothingModeHighQuality ||
                        smoothingMode == SmoothingModeAntiAlias ||
                        smoothingMode == SmoothingModeAntiAlias8x8;
    cairo_set_antialias(state_->cr, smooth ? CAIRO_ANTIALIAS_FAST : CAIRO_ANTIALIAS_NONE);
    return Ok;
}

SmoothingMode Graphics::GetSmoothingMode() const {
    return state_ == nullptr ? SmoothingModeInvalid : state_->smoothing;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint newMode) {
    if (state_ == nullptr || newMode < TextRenderingHintSystemDefault ||
        newMode > TextRenderingHintClearTypeGridFit) {
        return status_.Set(InvalidParameter);
    }
    state_->textHint = newMode;
    return Ok;
}

TextRenderingHint Graphics::GetTextRenderingHint() const {
    return state_ == nullptr ? TextRenderingHintSystemDefault : state_->textHint;
}

Status Graphics::SetCompositingMode(CompositingMode compositingMode) {
    if (state_ == nullptr || compositingMode < CompositingModeSourceOver ||
        compositingMode > CompositingModeSourceCopy) {
        return status_.Set(InvalidParameter);
    }
    state_->compositing = compositingMode;
    return Ok;
}

CompositingMode Graphics::GetCompositingMode() const {
    return state_ == nullptr ? CompositingModeSourceOver : state_->compositing;
}

Status Graphics::SetInterpolationMode(InterpolationMode interpolationMode) {
    if (state_ == nullptr || interpolationMode < InterpolationModeDefault ||
        interpolationMode > InterpolationModeHighQualityBicubic) {
        return status_.Set(InvalidParameter);
    }
    state_->interpolation = interpolationMode;
    return Ok;
}

InterpolationMode Graphics::GetInterpolationMode() const {
    return state_ == nullptr ? InterpolationModeInvalid : state_->interpolation;
}

Status Graphics::Clear(const Color& color) {
    if (state_ == nullptr) return status_.Set(InvalidParameter);
    if (auto* call = detail::Record(*state_, "Clear")) call->argb = color.GetValue();
    cairo_t* cr = state_->cr;
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    detail::SetSource(cr, color.GetValue());
    cairo_paint(cr);
    return Ok;
}

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    if (state_ == nullptr || !ValidOrder(order)) return status_.Set(InvalidParameter);
    cairo_matrix_t step;
    cairo_matrix_init_translate(&step, dx, dy);
    return status_.Set(Compose(*state_, "TranslateTransform", {dx, dy}, step, order));
}

Status Graphics::RotateTransform(REAL angle, MatrixOrder order) {
    if (state_ == nullptr || !ValidOrder(order)) return status_.Set(InvalidParameter);
    cairo_matrix_t step;
    cairo_matrix_init_rotate(&step, angle * std::numbers::pi / 180.0);
    return status_.Set(Compose(*state_, "RotateTransform", {angle}, step, order));
}

Status Graphics::ResetTransform() {
    if (state_ == nullptr) return status_.Set(InvalidParameter);
    detail::Record(*state_, "ResetTransform");
    cairo_matrix_init_identity(&state_->world);
    detail::ApplyWorld(*state_);
    return Ok;
}

}  // namespace Gdiplus
