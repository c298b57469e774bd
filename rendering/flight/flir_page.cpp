// The FLIR page of a multi-function display: a head-up overlay. The canvas is cleared to
// transparent and only a black frame, the heading tape and the flight instruments in their FLIR
// layout are drawn, so that the simulator's view shows through the centre.
#include "rendering/frame/page.h"

namespace {

// A 15 px border along the four edges.
constexpr Box kFrame[] = {{0, 0, 512, 15}, {0, 497, 512, 15}, {0, 0, 15, 512}, {497, 0, 15, 512}};

}  // namespace

void DrawFlirPage(DisplayCanvas& display) {
    display.graphics->Clear(PaletteArgb(PALETTE_TRANSPARENT));
    for (const Box& edge : kFrame) {
        display.graphics->FillRectangle(display.blackBrush.get(), edge.ToRectF());
    }
    DrawHeadingTape(display);
    DrawAttitudeIndicator(display, FlightLayout::Flir);
    DrawBankScale(display, FlightLayout::Flir);
    DrawAirspeedTape(display, FlightLayout::Flir);
    DrawAirspeedReadout(display, FlightLayout::Flir);
    DrawN1Readout(display, FlightLayout::Flir);
    DrawAltitudeTape(display, FlightLayout::Flir);
    DrawAltitudeReadout(display, FlightLayout::Flir);
    DrawRadarAltitude(display, FlightLayout::Flir);
    DrawVerticalSpeedScale(display, FlightLayout::Flir);
    DrawNacelleIndicator(display, FlightLayout::Flir);
    DrawModeAnnunciators(display, FlightLayout::Flir);
    DrawScreenModeMenu(display, display.screenMode);
}
