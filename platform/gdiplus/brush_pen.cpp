// Linux GDI+: solid brushes and pens keep their colour and width.
#include "platform/gdiplus/gdiplus_brush.h"

namespace Gdiplus {

// A null out-pointer is refused with InvalidParameter, passed through status_; otherwise the
// packed ARGB value kept since construction or SetColor is written into it.
Status SolidBrush::GetColor(Color* color) const {
    if (color == nullptr) return status_.Set(InvalidParameter);
    color->SetValue(argb_);
    return Ok;
}

Status SolidBrush::SetColor(const Color& color) {
    argb_ = color.GetValue();
    return Ok;
}

// Keeps the colour as its packed ARGB value and the width unchecked.
Pen::Pen(const Color& color, REAL width) : argb_(color.GetValue()), width_(width) {}

Status Pen::GetColor(Color* color) const {
    if (color == nullptr) return status_.Set(InvalidParameter);
    color->SetValue(argb_);
    return Ok;
}

Status Pen::SetColor(const Color& color) {
    argb_ = color.GetValue();
    return Ok;
}

// Any width, zero or negative included, is stored as given and reported Ok.
Status Pen::SetWidth(REAL width) {
    width_ = width;
    return Ok;
}

}  // namespace Gdiplus
