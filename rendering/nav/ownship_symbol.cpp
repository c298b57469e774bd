// The own-aircraft symbol of the NAV page: a grey 1 px figure on a 3 px black outline, nose at
// (256, 256), moved down to the decentred arc's centre while the page is decentred.
#include "rendering/frame/page.h"

namespace {

constexpr float kDecentredDrop = 194;

// Left half (fuselage side, wing, tail plane, tail) top down, then the right half mirrored about
// x 256. Nose, wing tips, tail tips and tail end stay open: the outline closes them.
constexpr IntLine kFigure[] = {
    {{255, 256}, {255, 269}}, {{240, 269}, {255, 269}}, {{240, 271}, {255, 271}},
    {{255, 271}, {255, 290}}, {{248, 290}, {255, 290}}, {{248, 292}, {255, 292}},
    {{255, 292}, {255, 300}}, {{257, 256}, {257, 269}}, {{272, 269}, {257, 269}},
    {{272, 271}, {257, 271}}, {{257, 271}, {257, 290}}, {{264, 290}, {257, 290}},
    {{264, 292}, {257, 292}}, {{257, 292}, {257, 300}},
};

void DrawFigure(DisplayCanvas& display, const Gdiplus::Pen* pen) {
    for (const IntLine& line : kFigure) {
        display.graphics->DrawLine(pen, line.from.x, line.from.y, line.to.x, line.to.y);
    }
}

}  // namespace

void DrawOwnshipSymbol(DisplayCanvas& display) {
    const float drop = simValueCache.decenterY == 0 ? 0 : kDecentredDrop;
    display.graphics->TranslateTransform(0, drop);
    DrawFigure(display, display.blackPen3.get());
    DrawFigure(display, display.greyPen1.get());
    display.graphics->ResetTransform();
}
