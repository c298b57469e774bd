// The backup display: a white-on-black panel of engine and system values, drawn from the
// battery alone. Its section of the frame has already blacked out the panel.
#include "rendering/backup/backup_instruments.h"
#include "rendering/frame/page.h"

namespace {

constexpr Box kFaultTab = {281, 182, 26, 60};
// One letter a line.
constexpr Box kFaultLabel = {290, 185, 12, 55};

void DrawFaultTab(DisplayCanvas& display) {
    display.graphics->FillRectangle(display.whiteBrush.get(), kFaultTab.ToRectF());
    DrawLabel(display, L"FAULT", display.fontArial10.get(), kFaultLabel, display.formatNear.get(),
              display.blackBrush.get());
}

}  // namespace

void DrawBackupDisplay(DisplayCanvas& display) {
    DrawBackupNacelleDial(display);
    DrawBackupFlapReadout(display);
    DrawBackupDials(display);
    DrawBackupFuel(display);
    DrawBackupHydraulicNotes(display);
    DrawFaultTab(display);
}
