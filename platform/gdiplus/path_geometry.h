// Linux GDI+ internals: adding lines, arcs and polygons to path data as GDI+ does, and tracing
// path data into Cairo. Any thread, on data it owns.
#pragma once

#include <cairo.h>

#include "platform/gdiplus/gdiplus_path.h"

namespace Gdiplus::detail {

// A line joins the figure's last point to its start with a straight segment when they differ.
void AppendLine(PathData& path, PointF from, PointF to);
// Arc angles are those of the ray from the box's centre, in degrees, clockwise on the screen.
// InvalidParameter for a box without area and for an angle that is not finite.
Status AppendArc(PathData& path, const RectF& box, REAL startAngle, REAL sweepAngle);
// A closed figure of its own.
Status AppendPolygon(PathData& path, const PointF* points, INT count);
Status AppendEllipse(PathData& path, const RectF& box);
Status AppendPie(PathData& path, const RectF& box, REAL startAngle, REAL sweepAngle);
Status AppendRectangle(PathData& path, const RectF& box);
void CloseFigure(PathData& path);

// How far from the surface's origin a device coordinate may lie. GDI+ refuses coordinates that
// its fixed-point rasteriser cannot hold; Cairo's 24.8 fixed point starts to bend shapes from
// 2^22 pixels on, so the limit leaves it room for pen widths and curve control points.
constexpr double kCoordinateLimit = 2097152.0;  // 2^21

// Whether the path can be drawn under the transform: InvalidParameter when a point is not finite,
// ValueOverflow when one lands beyond kCoordinateLimit on the surface, otherwise Ok.
Status CheckDeviceRange(const PathData& path, const cairo_matrix_t& transform);

void TracePath(cairo_t* cr, const PathData& path);
// Bounds of the path's outline after the transform.
RectF PathBounds(const PathData& path, const cairo_matrix_t& transform);

}  // namespace Gdiplus::detail
