// A SYST page button: a label framed by a pair of square brackets, each drawn as a path.
#include "rendering/frame/page.h"

namespace {

constexpr int kArm = 10;

// The bracket's two arms as path lines from (x + arm, top) and to (x + arm, bottom); the path
// joins them with the upright at x. A positive arm opens the bracket to the right.
void DrawBracket(DisplayCanvas& display, int x, int top, int bottom, int arm) {
    Gdiplus::GraphicsPath& path = *display.scratchPath;
    path.AddLine(x + arm, top, x, top);
    path.AddLine(x, bottom, x + arm, bottom);
    display.graphics->DrawPath(display.greenPen1.get(), &path);
    path.Reset();
}

}  // namespace

void DrawFramedButton(DisplayCanvas& display, const FramedButton& button) {
    DrawBracket(display, button.leftX, button.top, button.bottom, kArm);
    DrawBracket(display, button.rightX, button.top, button.bottom, -kArm);
    DrawLabel(display, button.label, display.fontArial16.get(), button.textBox,
              (display.*button.format).get(), display.greenBrush.get());
}
