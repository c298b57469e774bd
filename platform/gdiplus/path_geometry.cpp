// Linux GDI+: path geometry. Arcs become cubic Bezier segments of at most a quarter turn of the
// ellipse's parameter; the ray angles of GDI+ are converted to that parameter first.
#include "platform/gdiplus/path_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gdiplus::detail {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;
constexpr int kBezierSamples = 16;

// Points and types grow together, one type per point, which TracePath and PathBounds rely on.
void Push(PathData& path, PointF point, BYTE type) {
    path.points.push_back(point);
    path.types.push_back(type);
}

// Starts a figure if none is open; otherwise adds a line to start unless the last point already is
// start.
void ConnectTo(PathData& path, PointF start) {
    if (!path.figureOpen) {
        Push(path, start, PathPointTypeStart);
        path.figureOpen = true;
    } else if (!path.points.back().Equals(start)) {
        Push(path, start, PathPointTypeLine);
    }
}

// The ellipse parameter of the ray at angle a (radians), continuous in a: the parameter lies in
// the same quadrant as the ray, so it differs from a by less than a quarter turn.
double Parameter(double a, double rx, double ry) {
    // The point at parameter t is (rx cos t, ry sin t), met by the ray at angle a where tan t =
    // (rx/ry) tan a; for rx 2, ry 1 and 45 degrees, t is about 63.4 degrees.
    const double t = std::atan2(rx * std::sin(a), ry * std::cos(a));
    // remainder keeps the whole turns of a, so a full sweep ends exactly one turn past t0.
    return a + std::remainder(t - a, 2.0 * std::numbers::pi);
}

struct Ellipse {
    double cx, cy, rx, ry;
    PointF At(double t) const {
        return PointF(static_cast<REAL>(cx + rx * std::cos(t)),
                      static_cast<REAL>(cy + ry * std::sin(t)));
    }
};

void AppendBeziers(PathData& path, const Ellipse& e, double t0, double t1) {
    // The allowance keeps a full turn, 2pi, at four quarter-turn parts instead of five; a sweep of
    // 0 still gives one segment, with its points all at the start.
    const int segments =
        std::max(1, static_cast<int>(std::ceil(std::fabs(t1 - t0) / kQuarterTurn - 1e-9)));
    const double step = (t1 - t0) / segments;
    // 4/3 tan(step/4), about 0.5523 for a quarter turn; it is negative for a negative step, so the
    // control points follow the path's direction.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    for (int i = 0; i < segments; ++i) {
        const double a = t0 + i * step;
        const double b = a + step;
        const PointF p0 = e.At(a);
        const PointF p3 = e.At(b);
        Push(path,
             PointF(static_cast<REAL>(p0.X - k * e.rx * std::sin(a)),
                    static_cast<REAL>(p0.Y + k * e.ry * std::cos(a))),
             PathPointTypeBezier);
        Push(path,
             PointF(static_cast<REAL>(p3.X + k * e.rx * std::sin(b)),
                    static_cast<REAL>(p3.Y - k * e.ry * std::cos(b))),
             PathPointTypeBezier);
        // Three points per segment, all typed Bezier, which TracePath consumes together.
        Push(path, p3, PathPointTypeBezier);
    }
}

PointF Cubic(const PointF* p, double t) {
    const double u = 1.0 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return PointF(static_cast<REAL>(a * p[0].X + b * p[1].X + c * p[2].X + d * p[3].X),
                  static_cast<REAL>(a * p[0].Y + b * p[1].Y + c * p[2].Y + d * p[3].Y));
}

}  // namespace

void AppendLine(PathData& path, PointF from, PointF to) {
    ConnectTo(path, from);
    Push(path, to, PathPointTypeLine);
}

Status AppendArc(PathData& path, const RectF& box, REAL startAngle, REAL sweepAngle) {
    // Written as !(x > 0) so that NaN is refused along with 0 and negatives.
    if (!(box.Width > 0) || !(box.Height > 0)) return InvalidParameter;
    if (!std::isfinite(startAngle) || !std::isfinite(sweepAngle)) return InvalidParameter;
    // A whole number of turns is dropped exactly, so that a start angle of any size keeps the
    // arc's few Bezier segments.
    const double start = std::fmod(static_cast<double>(startAngle), 360.0);
    // fmod keeps the sign, so a start of -450 becomes -90; a sweep beyond one turn is cut to one,
    // so 720 draws the ellipse once.
    const double sweep = std::clamp(static_cast<double>(sweepAngle), -360.0, 360.0);
    const Ellipse e{box.X + box.Width / 2.0, box.Y + box.Height / 2.0, box.Width / 2.0,
                    box.Height / 2.0};
    const double t0 = Parameter(start * kDegree, e.rx, e.ry);
    const double t1 = Parameter((start + sweep) * kDegree, e.rx, e.ry);
    ConnectTo(path, e.At(t0));
    AppendBeziers(path, e, t0, t1);
    return Ok;
}

// Needs at least three points; otherwise it returns InvalidParameter with the path unchanged. The
// points always form a new figure, closed at the end.
Status AppendPolygon(PathData& path, const PointF* points, INT count) {
    if (points == nullptr || count < 3) return InvalidParameter;
    path.figureOpen = false;
    for (INT i = 0; i < count; ++i) {
        Push(path, points[i], i == 0 ? PathPointTypeStart : PathPointTypeLine);
    }
    CloseFigure(path);
    return Ok;
}

Status AppendEllipse(PathData& path, const RectF& box) {
    path.figureOpen = false;
    const Status status = AppendArc(path, box, 0, 360);
    if (status == Ok) CloseFigure(path);
    return status;
}

Status AppendPie(PathData& path, const RectF& box, REAL startAngle, REAL sweepAngle) {
    if (!(box.Width > 0) || !(box.Height > 0)) return InvalidParameter;
    path.figureOpen = false;
    // The pie begins at the centre; the arc is joined to it by a line, and CloseFigure adds the
    // line back.
    ConnectTo(path, PointF(box.X + box.Width / 2, box.Y + box.Height / 2));
    const Status status = AppendArc(path, box, startAngle, sweepAngle);
    CloseFigure(path);
    return status;
}

Status AppendRectangle(PathData& path, const RectF& box) {
    // Top-left, top-right, bottom-right, bottom-left when y grows downward; there are four points,
    // so this returns Ok.
    const PointF corners[] = {PointF(box.X, box.Y), PointF(box.X + box.Width, box.Y),
                              PointF(box.X + box.Width, box.Y + box.Height),
                              PointF(box.X, box.Y + box.Height)};
    return AppendPolygon(path, corners, 4);
}

// Any point that is not finite returns InvalidParameter at once; otherwise a transformed
// coordinate beyond kCoordinateLimit, or NaN, gives ValueOverflow while the scan goes on. An empty
// path is Ok.
Status CheckDeviceRange(const PathData& path, const cairo_matrix_t& transform) {
    Status status = Ok;
    for (const PointF& point : path.points) {
        if (!std::isfinite(point.X) || !std::isfinite(point.Y)) return InvalidParameter;
        double x = point.X, y = point.Y;
        cairo_matrix_transform_point(&transform, &x, &y);
        if (!(std::fabs(x) <= kCoordinateLimit && std::fabs(y) <= kCoordinateLimit)) {
            status = ValueOverflow;
        }
    }
    return status;
}

CallArgs::CallArgs(const PathData& path) : pointTypes(path.types) {
    numbers.reserve(path.points.size() * 2);
    for (const PointF& point : path.points) {
        numbers.push_back(point.X);
        numbers.push_back(point.Y);
    }
}

void CloseFigure(PathData& path) {
    if (!path.types.empty()) path.types.back() |= PathPointTypeCloseSubpath;
    path.figureOpen = false;
}

void TracePath(cairo_t* cr, const PathData& path) {
    cairo_new_path(cr);
    const std::vector<PointF>& p = path.points;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const BYTE type = path.types[i] & PathPointTypePathTypeMask;
        if (type == PathPointTypeStart) {
            cairo_move_to(cr, p[i].X, p[i].Y);
        } else if (type == PathPointTypeBezier && i + 2 < p.size()) {
            cairo_curve_to(cr, p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, p[i + 2].X, p[i + 2].Y);
            i += 2;
        } else {
            cairo_line_to(cr, p[i].X, p[i].Y);
        }
        // After the jump, i is the curve's end point, so a close flag there closes after the
        // curve.
        if (path.types[i] & PathPointTypeCloseSubpath) cairo_close_path(cr);
    }
}

// Bounds in the transformed space. Each Bezier segment is sampled at 16 points starting from the
// previous point, so the box follows the curve rather than its control points, but it may fall a
// little short of a peak between samples.
RectF PathBounds(const PathData& path, const cairo_matrix_t& transform) {
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    auto include = [&](PointF point) {
        double x = point.X, y = point.Y;
        cairo_matrix_transform_point(&transform, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    };
    const std::vector<PointF>& p = path.points;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const BYTE type = path.types[i] & PathPointTypePathTypeMask;
        if (type == PathPointTypeBezier && i > 0 && i + 2 < p.size()) {
            for (int s = 1; s <= kBezierSamples; ++s)
                include(Cubic(&p[i - 1], static_cast<double>(s) / kBezierSamples));
            i += 2;
        } else {
            include(p[i]);
        }
    }
    // With no points the extremes stay at plus and minus HUGE_VAL, so an empty path returns a
    // default RectF instead.
    if (p.empty()) return RectF();
    return RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(right - left),
                 static_cast<REAL>(bottom - top));
}

}  // namespace Gdiplus::detail
