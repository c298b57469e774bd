// Linux GDI+: solid brushes and pens. An object is used by one thread at a time: the thread that
// draws with it, or the thread that creates or releases it while no thread draws with it.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Brush {
  public:
    virtual ~Brush() = default;
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    Status GetLastStatus() const { return status_.Take(); }

  protected:
    friend class Graphics;

    explicit Brush(ARGB argb) : argb_(argb) {}

    ARGB argb_;
    detail::LastStatus status_;
};

class SolidBrush : public Brush {
  public:
    explicit SolidBrush(const Color& color) : Brush(color.GetValue()) {}

    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);
};

class Pen {
  public:
    Pen(const Color& color, REAL width = 1.0f);
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    Status GetColor(Color* color) const;
    Status SetColor(const Color& color);
    REAL GetWidth() const { return width_; }
    Status SetWidth(REAL width);
    Status GetLastStatus() const { return status_.Take(); }

  private:
    friend class Graphics;

    ARGB argb_;
    REAL width_;
    detail::LastStatus status_;
};

}  // namespace Gdiplus
