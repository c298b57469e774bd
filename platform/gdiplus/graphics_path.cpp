// Linux GDI+: building paths.
#include "platform/gdiplus/gdiplus_path.h"

namespace Gdiplus {

GraphicsPath::GraphicsPath(FillMode fillMode) {
    data_.fillMode = fillMode;
}

Status GraphicsPath::Reset() {
    const FillMode fillMode = data_.fillMode;
    data_ = detail::PathData{};
    data_.fillMode = fillMode;
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode) {
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding) {
        return status_.Set(InvalidParameter);
    }
    data_.fillMode = fillMode;
    return Ok;
}

}  // namespace Gdiplus
