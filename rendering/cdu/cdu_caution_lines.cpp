// The caution lines of the CDU radio page, each shown while its condition holds. "R" goes with
// engine 1 and "L" with engine 2.
#include "rendering/frame/page.h"

namespace {

struct CautionLine {
    const wchar_t* text;
    bool (*holds)();
    PaletteColor colour;
    Box box;
};

constexpr float kApuEngagedAbovePct = 70;
constexpr float kDoorOpenAbovePct = 30;

constexpr CautionLine kCautionLines[] = {
    {L"APU ENGAGE",
     [] { return simValueCache.apuRpmPct > kApuEngagedAbovePct; },
     PALETTE_GREEN,
     {176, 256, 150, 18}},
    {L"RAMP+DOOR",
     [] { return simValueCache.exitOpenPct > kDoorOpenAbovePct; },
     PALETTE_GREEN,
     {310, 280, 150, 18}},
    {L"R FADECS FAIL",
     [] { return simValueCache.eng1Alternator == 0; },
     PALETTE_AMBER,
     {205, 335, 165, 18}},
    {L"L FADECS FAIL",
     [] { return simValueCache.eng2Alternator == 0; },
     PALETTE_AMBER,
     {205, 360, 165, 18}},
};

}  // namespace

void DrawCduCautionLines(DisplayCanvas& display) {
    for (const CautionLine& line : kCautionLines) {
        if (!line.holds()) continue;
        DrawLabel(display, line.text, display.fontArial20Bold.get(), line.box,
                  display.formatNear.get(), RuleBrush(display, line.colour));
    }
}
