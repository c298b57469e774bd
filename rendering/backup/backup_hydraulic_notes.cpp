// The backup display's hydraulic failure notes: one for each system below 3000 psf, and one for
// the third system when the mean of the two is below 2000 psf. A pressure that is not a number
// gives no note.
#include "rendering/backup/backup_instruments.h"
#include "rendering/frame/page.h"

namespace {

constexpr float kSystemFailsBelow = 3000;
constexpr float kMeanFailsBelow = 2000;

// Two lines each, wrapped by the box.
constexpr Box kHyd1Box = {8, 84, 65, 40};
constexpr Box kHyd2Box = {8, 118, 65, 40};
constexpr Box kHyd3Box = {8, 152, 65, 40};

void DrawNote(DisplayCanvas& display, bool shown, const wchar_t* text, const Box& box) {
    if (!shown) return;
    DrawLabel(display, text, display.fontArial14.get(), box, display.formatCenter.get(),
              display.whiteBrush.get());
}

}  // namespace

void DrawBackupHydraulicNotes(DisplayCanvas& display) {
    const float hyd1 = simValueCache.hydraulic1PressurePsf;
    const float hyd2 = simValueCache.hydraulic2PressurePsf;
    DrawNote(display, hyd1 < kSystemFailsBelow, L"HYD 1 FAIL", kHyd1Box);
    DrawNote(display, hyd2 < kSystemFailsBelow, L"HYD 2 FAIL", kHyd2Box);
    DrawNote(display, (hyd1 + hyd2) / 2 < kMeanFailsBelow, L"HYD 3 FAIL", kHyd3Box);
}
