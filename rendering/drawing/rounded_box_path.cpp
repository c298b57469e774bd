// The rounded outline of the status sub-page boxes: the edge line, then the four corners
// clockwise from the one the line runs into. Each corner is a quarter of a d x d ellipse; the
// path joins each arc to the point before it with a straight segment, so the sides come free.
#include "rendering/frame/page.h"

namespace {

struct Corner {
    bool right;
    bool bottom;
    float start;
};

constexpr float kQuarter = 90;
constexpr Corner kTopLeft{false, false, 180};
constexpr Corner kTopRight{true, false, 270};
constexpr Corner kBottomRight{true, true, 0};
constexpr Corner kBottomLeft{false, true, 90};

constexpr Corner kLeftEdgeOrder[] = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};
constexpr Corner kRightEdgeOrder[] = {kBottomRight, kBottomLeft, kTopLeft, kTopRight};

void AddCorner(Gdiplus::GraphicsPath& path, const RoundedBox& box, const Corner& corner) {
    const int x = corner.right ? box.right - box.d : box.left;
    const int y = corner.bottom ? box.bottom - box.d : box.top;
    path.AddArc(x, y, box.d, box.d, corner.start, kQuarter);
}

}  // namespace

void RoundedBoxPath(DisplayCanvas& display, const RoundedBox& box) {
    Gdiplus::GraphicsPath& path = *display.scratchPath;
    path.Reset();
    const bool leftEdge = box.edge == RoundedEdge::Left;
    const int edgeX = leftEdge ? box.left : box.right;
    path.AddLine(edgeX, box.edgeFrom, edgeX, box.edgeTo);
    for (const Corner& corner : leftEdge ? kLeftEdgeOrder : kRightEdgeOrder) {
        AddCorner(path, box, corner);
    }
}
