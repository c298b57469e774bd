// The oil boxes of the ENG sub-page: two below each column with its engine's oil pressure and
// temperature, one between the lower two with the means of both engines, and the pairs of
// lines that join them. Everything here is green.
#include "rendering/status/engine_status_parts.h"
#include "rendering/drawing/path_steps.h"

namespace {

// Rounded with radius 13, the edge line starting 13 below the top.
constexpr RoundedBox OilBoxFrame(int left, int top, int right, int bottom) {
    return {left, top, right, bottom, 26, RoundedEdge::Right, top + 13, bottom - 13};
}

struct OilBoxLayout {
    RoundedBox frame;
    Box readouts[4];  // pressure, "PSI", temperature, "°C"
};

struct OilBoxesLayout {
    OilBoxLayout sides[2][2];  // by EngineSide: upper, lower
    OilBoxLayout middle;
    IntLine links[8];  // in pairs: left boxes, right boxes, left to middle, middle to right
};

constexpr OilBoxesLayout kPfdBoxes = {
    {{{OilBoxFrame(10, 315, 92, 378),
       {{17, 330, 50, 16}, {57, 330, 50, 16}, {17, 350, 50, 16}, {54, 350, 35, 16}}},
      {OilBoxFrame(10, 417, 92, 483),
       {{17, 430, 50, 16}, {57, 430, 50, 16}, {17, 450, 50, 16}, {54, 450, 35, 16}}}},
     {{OilBoxFrame(356, 315, 438, 378),
       {{362, 330, 50, 16}, {402, 330, 50, 16}, {362, 350, 50, 16}, {404, 350, 35, 16}}},
      {OilBoxFrame(356, 417, 438, 483),
       {{362, 430, 50, 16}, {402, 430, 50, 16}, {362, 450, 50, 16}, {404, 450, 35, 16}}}}},
    {OilBoxFrame(176, 417, 258, 483),
     {{183, 430, 50, 16}, {223, 430, 50, 16}, {183, 450, 50, 16}, {220, 450, 35, 16}}},
    {{{44, 380}, {44, 417}},
     {{56, 380}, {56, 417}},
     {{390, 380}, {390, 417}},
     {{402, 380}, {402, 417}},
     {{92, 443}, {176, 443}},
     {{92, 455}, {176, 455}},
     {{260, 443}, {355, 443}},
     {{260, 455}, {355, 455}}},
};

constexpr OilBoxesLayout kCduBoxes = {
    {{{OilBoxFrame(60, 255, 142, 318),
       {{67, 270, 70, 16}, {105, 270, 50, 16}, {67, 286, 70, 16}, {110, 286, 50, 16}}},
      {OilBoxFrame(60, 347, 142, 413),
       {{67, 363, 70, 16}, {105, 363, 50, 16}, {67, 380, 70, 16}, {110, 380, 50, 16}}}},
     {{OilBoxFrame(556, 255, 638, 318),
       {{562, 270, 70, 16}, {602, 270, 50, 16}, {562, 285, 70, 16}, {607, 285, 50, 16}}},
      {OilBoxFrame(556, 347, 638, 413),
       {{563, 363, 70, 16}, {603, 363, 50, 16}, {563, 380, 70, 16}, {606, 380, 50, 16}}}}},
    {OilBoxFrame(311, 347, 393, 413),
     {{318, 363, 70, 16}, {354, 363, 50, 16}, {320, 380, 70, 16}, {356, 380, 50, 16}}},
    {{{94, 320}, {94, 347}},
     {{106, 320}, {106, 347}},
     {{590, 320}, {590, 347}},
     {{602, 320}, {602, 347}},
     {{142, 373}, {311, 373}},
     {{142, 385}, {311, 385}},
     {{393, 373}, {556, 373}},
     {{393, 385}, {556, 385}}},
};

const OilBoxesLayout& BoxesOf(StatusLayout layout) {
    return layout == StatusLayout::Pfd ? kPfdBoxes : kCduBoxes;
}

void DrawOilBox(DisplayCanvas& display, StatusLayout layout, const OilBoxLayout& box,
                float pressure, float temperature) {
    DrawRoundedBox(display, display.greenPen1.get(), box.frame);
    DrawOilReadouts(display, layout, pressure, temperature, box.readouts);
}

}  // namespace

void DrawSideOilBoxes(DisplayCanvas& display, StatusLayout layout, EngineSide side, float pressure,
                      float temperature) {
    for (const OilBoxLayout& box : BoxesOf(layout).sides[side == EngineSide::Left ? 0 : 1]) {
        DrawOilBox(display, layout, box, pressure, temperature);
    }
}

void DrawMeanOilBox(DisplayCanvas& display, StatusLayout layout, float pressure,
                    float temperature) {
    DrawOilBox(display, layout, BoxesOf(layout).middle, pressure, temperature);
}

void DrawOilBoxLinks(DisplayCanvas& display, StatusLayout layout) {
    for (const IntLine& line : BoxesOf(layout).links) {
        display.graphics->DrawLine(display.greenPen1.get(), line.from.x, line.from.y, line.to.x,
                                   line.to.y);
    }
}
