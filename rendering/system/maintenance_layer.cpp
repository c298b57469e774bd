// The maintenance layer of the SYST page: the framed labels of the four fold buttons and the
// check list from flight-ready to fully stowed, each step with an arrow once the aircraft's state
// shows it done.
#include "rendering/frame/page.h"

namespace {

constexpr int kCanvas = 512;
constexpr TextFormat kLeft = &DisplayCanvas::formatNear;

// Left-column bezel buttons 1 to 4.
constexpr FramedButton kButtons[] = {
    {L"FLT\nRDY", 15, 65, 63, 102, {20, 65, 42, 38}, kLeft},
    {L"FULL\nSTOW", 15, 80, 118, 157, {20, 120, 70, 38}, kLeft},
    {L"ROTOR\nLOCK", 15, 90, 170, 215, {20, 175, 70, 52}, kLeft},
    {L"FOLD\nHORIZ", 15, 85, 228, 267, {20, 230, 60, 38}, kLeft},
};

constexpr const wchar_t* kTitle = L"FLT RDY to FULL STOW";
constexpr Box kTitleBox{165, 80, 200, 16};

// Blades and wing count as folded above this percentage (strictly; not a number is not above).
constexpr float kFoldedAbovePct = 97;
// The nacelles are down once the fold trim is back below this percentage.
constexpr float kTrimNeutralBelowPct = 1;

bool RotorLocked() {
    return simValueCache.proprotorLock != 0;
}
bool BladesFolded() {
    return simValueCache.foldingWingLeftPct > kFoldedAbovePct;
}
bool NacellesLowered() {
    return simValueCache.aileronTrimPct < kTrimNeutralBelowPct && RotorLocked();
}
bool WingStowed() {
    return simValueCache.wingFold > kFoldedAbovePct;
}
bool SequenceComplete() {
    return RotorLocked() && WingStowed();
}

struct FoldStep {
    const wchar_t* label;
    Box labelBox;
    bool (*done)();
};

// Each step's arrow stands at (kArrowX, its label box's top).
constexpr float kArrowX = 145;
constexpr FoldStep kSteps[] = {
    {L"LOCK ROTOR", {165, 120, 120, 16}, RotorLocked},
    {L"FOLD BLADES", {165, 136, 120, 16}, BladesFolded},
    {L"LOWER NACELLES", {165, 152, 160, 16}, NacellesLowered},
    {L"STOW WING", {165, 168, 110, 16}, WingStowed},
    {L"SEQUENCE COMPLETE", {165, 184, 200, 16}, SequenceComplete},
};

// A right-pointing arrow: a shaft from x 0 to 10 between y 4 and 9, a head from x 10 to its
// point at (17, 6); the path joins each line to the one before and the fill closes it.
constexpr IntLine kArrow[] = {
    {{0, 4}, {10, 4}},
    {{10, 0}, {17, 6}},
    {{17, 6}, {10, 13}},
    {{10, 9}, {0, 9}},
};

void DrawStepArrow(DisplayCanvas& display, float x, float y) {
    display.graphics->TranslateTransform(x, y);
    Gdiplus::GraphicsPath& path = *display.scratchPath;
    for (const IntLine& line : kArrow) path.AddLine(line.from.x, line.from.y, line.to.x, line.to.y);
    display.graphics->FillPath(display.greenBrush.get(), &path);
    path.Reset();
    display.graphics->ResetTransform();
}

}  // namespace

void DrawMaintenanceLayer(DisplayCanvas& display) {
    ClearCanvas(display, kCanvas, kCanvas);
    for (const FramedButton& button : kButtons) DrawFramedButton(display, button);
    DrawLabel(display, kTitle, display.fontArial16.get(), kTitleBox, display.formatNear.get(),
              display.greenBrush.get());
    for (const FoldStep& step : kSteps) {
        if (step.done()) DrawStepArrow(display, kArrowX, step.labelBox.y);
        DrawLabel(display, step.label, display.fontArial16.get(), step.labelBox,
                  display.formatNear.get(), display.greenBrush.get());
    }
}
