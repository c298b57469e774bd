// The reference frame: five clipped tape windows with texts and ticks, a rose of ten rotated
// tick groups, and twenty arcs.
#include "tests/gdiplus/reference_frame.h"

#include <cwchar>

namespace zel::gdiplus::testing {
namespace {

using namespace Gdiplus;

// Draws a test frame whose calls depend only on the frame number. Each of five windows clips to
// its rectangle, or to a domed outline for the first one, draws scrolling ticks and numbered
// texts, then drops the clip. A rose of rotated tick groups and a set of arcs around the same
// centre follow. The windows share the resources' scratch path, which each window fills and then
// resets.
struct Window {
    INT x, y, width, height;
    bool dome;  // topped by an arc, as the attitude clip
};

constexpr Window kWindows[] = {
    {20, 300, 90, 200, true},   {118, 300, 90, 200, false}, {216, 300, 90, 200, false},
    {314, 300, 90, 200, false}, {412, 300, 90, 200, false},
};
constexpr int kTextsPerWindow = 10;
constexpr int kTicksPerWindow = 20;
constexpr int kRotations = 10;
constexpr int kTicksPerRotation = 10;
constexpr int kArcs = 20;
constexpr REAL kRoseX = 256, kRoseY = 150;

void ClipTo(Graphics& g, ReferenceResources& r, const Window& w, Region*& region) {
    const Point corners[] = {
        {w.x, w.y}, {w.x + w.width, w.y}, {w.x + w.width, w.y + w.height}, {w.x, w.y + w.height}};
    r.scratchPath.AddPolygon(corners, 4);
    // The dome is the top half of a circle whose diameter is the window width, centred on the top
    // edge. For the first window the arc's box is (20, 255, 90, 90).
    if (w.dome) r.scratchPath.AddArc(w.x, w.y - w.width / 2, w.width, w.width, 180, 180);
    // The region is handed back to the caller, which deletes it only after ResetClip.
    region = new Region(&r.scratchPath);
    g.SetClip(region, CombineModeReplace);
}

void DrawWindow(Graphics& g, ReferenceResources& r, const Window& w, int frame) {
    Region* region = nullptr;
    ClipTo(g, r, w, region);
    // The scroll cycles through 0 to 19: frame 3 gives 21 % 20, which is 1.
    const REAL scroll = static_cast<REAL>((frame * 7) % 20);
    for (int k = 0; k < kTicksPerWindow; ++k) {
        const REAL y = w.y + k * 10.0f + scroll;
        g.DrawLine(&r.greenPen2, static_cast<REAL>(w.x), y, w.x + 12.0f, y);
    }
    WCHAR text[16];
    for (int k = 0; k < kTextsPerWindow; ++k) {
        // Each text is a zero-padded three-digit number: frame 3 and k = 2 give "203".
        std::swprintf(text, 16, L"%03d", (frame + k * 100) % 1000);
        g.DrawString(text, -1, k % 2 == 0 ? &r.arial18 : &r.arial16Bold,
                     RectF(w.x + 14.0f, w.y + k * 20.0f + scroll - 10, w.width - 16.0f, 20),
                     k % 3 == 0 ? &r.farFormat : &r.nearFormat, &r.green);
    }
    // The clip is dropped before its region is deleted. The path is reset because AddPolygon
    // appends, and the next window must start from an empty path.
    g.ResetClip();
    r.scratchPath.Reset();
    delete region;
}

void DrawRose(Graphics& g, ReferenceResources& r, int frame) {
    for (int k = 0; k < kRotations; ++k) {
        // The transform is reset after each group, so every group composes its translate and
        // rotate from the identity: k = 1 at frame 0 turns 36 degrees.
        g.TranslateTransform(kRoseX, kRoseY);
        g.RotateTransform(k * 36.0f + frame);
        for (int t = 0; t < kTicksPerRotation; ++t) {
            const REAL angleStep = t * 3.6f;
            // Ticks 0 and 5 run from -120 to -105, and the rest stop at -112.
            g.DrawLine(&r.whitePen1, angleStep, -120.0f, angleStep, t % 5 == 0 ? -105.0f : -112.0f);
        }
        g.ResetTransform();
    }
}

void DrawArcs(Graphics& g, ReferenceResources& r, int frame) {
    for (int k = 0; k < kArcs; ++k) {
        // The radii run from 30 to 106, and the start angle moves 5 degrees per frame.
        const REAL radius = 30.0f + 4.0f * k;
        g.DrawArc(&r.greenPen2, kRoseX - radius, kRoseY - radius, 2 * radius, 2 * radius,
                  static_cast<REAL>(frame * 5 + k * 18), 60.0f + k * 3);
    }
}

}  // namespace

void DrawReferenceFrame(Graphics& graphics, ReferenceResources& resources, int frame) {
    graphics.Clear(Color(0, 0, 0, 0));
    // The surface is cleared to transparent and then covered in opaque black.
    graphics.FillRectangle(&resources.black, 0, 0, kReferenceSize, kReferenceSize);
    for (const Window& window : kWindows) DrawWindow(graphics, resources, window, frame);
    DrawRose(graphics, resources, frame);
    DrawArcs(graphics, resources, frame);
}

}  // namespace zel::gdiplus::testing
