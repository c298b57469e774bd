// The backup display's fuel: the usable fuel between two lines, and each engine's fuel flow in
// a rounded frame labelled FEED.
#include "rendering/backup/backup_instruments.h"
#include "rendering/frame/page.h"

namespace {

using CacheValue = CachedFloat SimValueCache::*;

// The two lines sit at y 27, left and right of the total's box, which spans x 159 to 229.
constexpr IntLine kLines[] = {{{130, 27}, {165, 27}}, {{223, 27}, {260, 27}}};
constexpr Box kTotalBox = {159, 17, 70, 20};
constexpr Box kUsableLabelBox = {143, 38, 132, 20};

// One per engine; the member pointer picks that engine's flow from simValueCache.
struct FlowReadout {
    CacheValue flow;
    Box valueBox;
    Box feedLabelBox;
    RoundedBox frame;  // corners of 16 x 16 (radius 8), the edge line down the left side
};

// The two entries differ only in position and the engine they read.
constexpr FlowReadout kFlows[] = {
    {&SimValueCache::eng1FuelFlowPph,
     {86, 21, 40, 20},
     {84, 47, 70, 20},
     {82, 16, 126, 46, 16, RoundedEdge::Left, 30, 38}},
    {&SimValueCache::eng2FuelFlowPph,
     {265, 21, 40, 20},
     {263, 47, 70, 20},
     {261, 16, 304, 46, 16, RoundedEdge::Left, 30, 38}},
};

void DrawFlow(DisplayCanvas& display, const FlowReadout& readout) {
    // The flow is shown rounded to whole pounds per hour.
    DrawValue(display, L"%3.0f", {simValueCache.*readout.flow}, 4, display.fontArial18.get(),
              readout.valueBox, display.formatNear.get(), display.whiteBrush.get());
    DrawLabel(display, L"FEED", display.fontArial14.get(), readout.feedLabelBox,
              display.formatNear.get(), display.whiteBrush.get());
    // RoundedBoxPath builds the frame into the shared scratch path, which DrawPath then strokes.
    RoundedBoxPath(display, readout.frame);
    display.graphics->DrawPath(display.whitePen1.get(), display.scratchPath.get());
    // Resetting empties the shared path, so the next engine's frame doesn't redraw this one, nor
    // does the next user of the path.
    display.scratchPath->Reset();
}

}  // namespace

void DrawBackupFuel(DisplayCanvas& display) {
    for (const IntLine& line : kLines) {
        display.graphics->DrawLine(display.whitePen1.get(), line.from.x, line.from.y, line.to.x,
                                   line.to.y);
    }
    // Drawn after the lines, so the number lies on top where they meet its box.
    DrawValue(display, L"%5.0f", {simValueCache.fuelTotalLbs}, 6, display.fontArial18.get(),
              kTotalBox, display.formatCenter.get(), display.whiteBrush.get());
    for (const FlowReadout& readout : kFlows) DrawFlow(display, readout);
    // The label box is wide enough for both words on one line under the total.
    DrawLabel(display, L"USABLE FUEL", display.fontArial14.get(), kUsableLabelBox,
              display.formatNear.get(), display.whiteBrush.get());
}
