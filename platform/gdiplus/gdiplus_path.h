// Linux GDI+: paths and regions. A path keeps its points as GDI+ does: each point has a type
// (figure start, line or Bezier point, possibly closing its figure). An object is used by one
// thread at a time (see gdiplus_brush.h).
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

enum PathPointType {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeCloseSubpath = 0x80,
};

namespace detail {

struct PathData {
    std::vector<PointF> points;
    std::vector<BYTE> types;
    FillMode fillMode = FillModeAlternate;
    bool figureOpen = false;
};

// A call's numbers as the drawing-call record keeps them: its own arguments (a box, angles), or
// a path's points as x, y pairs with the type of each point.
struct CallArgs {
    CallArgs(std::initializer_list<REAL> arguments) : numbers(arguments) {}
    explicit CallArgs(const PathData& path);
    std::vector<REAL> numbers;
    std::vector<BYTE> pointTypes;  // one per x, y pair at the end of `numbers`
};

}  // namespace detail

class GraphicsPath {
  public:
    GraphicsPath(FillMode fillMode = FillModeAlternate);
    GraphicsPath(const GraphicsPath&) = delete;
    GraphicsPath& operator=(const GraphicsPath&) = delete;

    Status Reset();
    Status SetFillMode(FillMode fillMode);
    FillMode GetFillMode() const { return data_.fillMode; }
    INT GetPointCount() const { return static_cast<INT>(data_.points.size()); }

    Status AddLine(const PointF& pt1, const PointF& pt2);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(const Point& pt1, const Point& pt2);
    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
    Status AddPolygon(const PointF* points, INT count);
    Status AddPolygon(const Point* points, INT count);
    Status GetLastStatus() const { return status_.Take(); }

  private:
    friend class Graphics;
    friend class Region;

    detail::PathData data_;
    detail::LastStatus status_;
};

class Region {
  public:
    Region();
    Region(const RectF& rect);
    Region(const Rect& rect);
    Region(const GraphicsPath* path);
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    Status GetLastStatus() const { return status_.Take(); }

  private:
    friend class Graphics;

    bool infinite_ = true;
    detail::PathData data_;
    detail::LastStatus status_;
};

}  // namespace Gdiplus
