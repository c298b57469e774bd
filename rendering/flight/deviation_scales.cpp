// The approach deviation scales of the PFD page, shown while approach hold is on: the
// glideslope scale right of the attitude indicator and the localizer scale below it, each with
// four dots, a centre line and a diamond that follows its needle while the needle is valid.
#include "rendering/frame/page.h"

namespace {

struct DeviationScale {
    Box dots[4];  // 90 and 48 px either side of the centre
    IntLine centreLine;
    FloatPoint zero;    // where the diamond stands for a needle of 0
    FloatPoint travel;  // the direction in which the needle moves the diamond
    FloatPoint diamond[4];
};

constexpr DeviationScale kGlideslope = {
    .dots = {{389, 94, 12, 12}, {389, 136, 12, 12}, {389, 232, 12, 12}, {389, 274, 12, 12}},
    .centreLine = {{385, 189}, {402, 189}},
    .zero = {395, 189},
    .travel = {0, 1},
    .diamond = {{-6, 0}, {0, -12}, {6, 0}, {0, 12}},
};

constexpr DeviationScale kLocalizer = {
    .dots = {{160, 310, 12, 12}, {202, 310, 12, 12}, {298, 310, 12, 12}, {340, 310, 12, 12}},
    .centreLine = {{256, 306}, {255, 322}},
    .zero = {256, 316},
    .travel = {1, 0},
    .diamond = {{-12, 0}, {0, -6}, {12, 0}, {0, 6}},
};

// Needle limits: the HSI glideslope needle stops 2 px short of the NAV one above the centre.
constexpr float kHsiGlideslopeLow = -108;
constexpr float kHsiGlideslopeHigh = 106;
constexpr float kNavGlideslopeLimit = 108;
constexpr float kLocalizerLimit = 120;

// While its valid flag is 0 a diamond has no position and is not drawn; dots and centre line
// stay.
void DrawScale(DisplayCanvas& display, const DeviationScale& scale, bool valid, float needle) {
    for (const Box& dot : scale.dots) {
        display.graphics->FillEllipse(display.greenBrush.get(), dot.ToRectF());
    }
    const IntLine& line = scale.centreLine;
    display.graphics->DrawLine(display.greenPen2.get(), line.from.x, line.from.y, line.to.x,
                               line.to.y);
    if (!valid) return;
    display.graphics->TranslateTransform(scale.zero.x + scale.travel.x * needle,
                                         scale.zero.y + scale.travel.y * needle);
    FillPoints(display, display.whiteBrush.get(), scale.diamond);
    display.graphics->ResetTransform();
}

}  // namespace

void DrawDeviationScales(DisplayCanvas& display) {
    const SimValueCache& c = simValueCache;
    if (!(c.apApproachHold > 0)) return;
    const bool hsi = c.gpsDrivesNav1 != 0;
    const float glideslope =
        hsi ? ClampNeedle(c.hsiGsiNeedle, kHsiGlideslopeLow, kHsiGlideslopeHigh)
            : ClampNeedle(c.nav1Gsi, -kNavGlideslopeLimit, kNavGlideslopeLimit);
    const float localizer =
        ClampNeedle(hsi ? c.hsiCdiNeedleScaled : c.nav1Cdi, -kLocalizerLimit, kLocalizerLimit);
    DrawScale(display, kGlideslope, c.hsiGsiNeedleValid != 0, glideslope);
    DrawScale(display, kLocalizer, c.hsiCdiNeedleValid != 0, localizer);
}
