// Linux GDI+: a Graphics draws on a device context made by zel::gdiplus::CreateDeviceContext.
// Only one thread at a time may use a Graphics and its device context: the render thread that
// draws with it (each render thread has its own Graphics).
#pragma once

#include <vector>

#include "platform/gdiplus/gdiplus_types.h"
#include "platform/gdiplus/gdiplus_brush.h"
#include "platform/gdiplus/gdiplus_font.h"
#include "platform/gdiplus/gdiplus_path.h"

namespace Gdiplus {

namespace detail {
// Graphics holds only a pointer to this, so the full definition is needed only where state_ is
// used.
struct GraphicsState;
}

// Each drawing call records itself and then draws through Cairo onto the device context's surface.
// A Graphics made from a null HDC has no state, and every setter and drawing call then returns
// InvalidParameter.
class Graphics {
  public:
    // Not explicit, so an HDC converts implicitly. On success it creates a Cairo context with an
    // identity world transform, no antialiasing and a flattening tolerance of a quarter pixel.
    Graphics(HDC hdc);
    // Destroys the Cairo context and the state but not the device context; the state keeps a
    // pointer to it, so it must outlive the Graphics.
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Accepts Default through AntiAlias8x8 and refuses Invalid. HighQuality, AntiAlias and
    // AntiAlias8x8 switch on Cairo's fast antialiasing; the other modes draw without it.
    Status SetSmoothingMode(SmoothingMode smoothingMode);
    SmoothingMode GetSmoothingMode() const;
    // Values outside 0 to 5 are refused with InvalidParameter and leave the stored hint unchanged.
    Status SetTextRenderingHint(TextRenderingHint newMode);
    TextRenderingHint GetTextRenderingHint() const;
    Status SetCompositingMode(CompositingMode compositingMode);
    CompositingMode GetCompositingMode() const;
    Status SetInterpolationMode(InterpolationMode interpolationMode);
    // Each getter returns a fixed value when the Graphics has no state: Invalid for smoothing and
    // interpolation, SystemDefault for the text hint and SourceOver for compositing.
    InterpolationMode GetInterpolationMode() const;

    // Uses Cairo's SOURCE operator, so the colour replaces every pixel, alpha included, instead of
    // blending over it.
    Status Clear(const Color& color);

    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);

    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);

    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, const PointF& pt1, const PointF& pt2);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawLine(const Pen* pen, const Point& pt1, const Point& pt2);

    // Start and sweep angles are in degrees.
    Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle);
    Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle,
                   REAL sweepAngle);
    Status DrawArc(const Pen* pen, const Rect& rect, REAL startAngle, REAL sweepAngle);

    Status DrawEllipse(const Pen* pen, const RectF& rect);
    Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL width, REAL height);
    Status DrawEllipse(const Pen* pen, const Rect& rect);
    Status DrawEllipse(const Pen* pen, INT x, INT y, INT width, INT height);

    Status FillEllipse(const Brush* brush, const RectF& rect);
    Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL width, REAL height);
    Status FillEllipse(const Brush* brush, const Rect& rect);
    Status FillEllipse(const Brush* brush, INT x, INT y, INT width, INT height);

    Status FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status FillPie(const Brush* brush, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                   REAL sweepAngle);
    Status FillPie(const Brush* brush, const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status FillPie(const Brush* brush, INT x, INT y, INT width, INT height, REAL startAngle,
                   REAL sweepAngle);

    Status FillPolygon(const Brush* brush, const PointF* points, INT count);
    Status FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fillMode);
    Status FillPolygon(const Brush* brush, const Point* points, INT count);
    Status FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fillMode);

    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);

    Status DrawString(const WCHAR* string, INT length, const Font* font, const RectF& layoutRect,
                      const StringFormat* stringFormat, const Brush* brush);
    Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                      const Brush* brush);
    Status DrawString(const WCHAR* string, INT length, const Font* font, const PointF& origin,
                      const StringFormat* stringFormat, const Brush* brush);

    Status SetClip(const Region* region, CombineMode combineMode = CombineModeReplace);
    Status SetClip(const GraphicsPath* path, CombineMode combineMode = CombineModeReplace);
    Status SetClip(const RectF& rect, CombineMode combineMode = CombineModeReplace);
    Status SetClip(const Rect& rect, CombineMode combineMode = CombineModeReplace);
    Status ResetClip();

    // Prepend makes the translation act on drawn points first, Append last. A non-finite step
    // gives InvalidParameter and an origin beyond the coordinate limit gives ValueOverflow; in
    // both cases the call is still recorded and the transform is left as it was.
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    // Converts degrees to radians before composing, so 90 becomes pi / 2.
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status ResetTransform();

    // Returns the last failure and resets it to Ok, so a second call right after returns Ok.
    Status GetLastStatus() const { return status_.Take(); }

  private:
    // Record the call, then draw the path unless building it failed (`built`) or a point of it
    // lies beyond the surface's range; `paints` false draws nothing either.
    Status FillShape(const Brush* brush, const char* op, detail::CallArgs args,
                     const detail::PathData& path, Status built = Ok, bool paints = true);
    // Counterpart of FillShape for outlines; `built` carries the status of building the path.
    Status StrokeShape(const Pen* pen, const char* op, detail::CallArgs args,
                       const detail::PathData& path, Status built = Ok);
    Status ApplyClip(const detail::PathData* path, CombineMode combineMode, detail::CallArgs args);

    // Null when constructed from a null HDC; otherwise owned by this Graphics and deleted in its
    // destructor.
    detail::GraphicsState* state_;
    // Written by const getters too, since LastStatus keeps its value mutable.
    detail::LastStatus status_;
};

}  // namespace Gdiplus
