// The PFD page of a multi-function display: its instruments in their drawing order, later ones
// over earlier ones.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

void DrawPfdPage(DisplayCanvas& display) {
    // Cleared first so every instrument draws on the black canvas.
    ClearCanvas(display, kPfdSurface.width, kPfdSurface.height);
    // Drawn first, so every later instrument lies over the attitude indicator.
    DrawAttitudeIndicator(display, FlightLayout::Pfd);
    DrawDeviationScales(display);
    DrawCompassRose(display, HeadingLayout::Pfd);
    DrawNavigationData(display);
    DrawAltitudeTape(display, FlightLayout::Pfd);
    DrawAltitudeReadout(display, FlightLayout::Pfd);
    DrawRadarAltitude(display, FlightLayout::Pfd);
    DrawAirspeedTape(display, FlightLayout::Pfd);
    DrawAirspeedReadout(display, FlightLayout::Pfd);
    DrawN1Readout(display, FlightLayout::Pfd);
    DrawTimeLine(display, HeadingLayout::Pfd);
    DrawBankScale(display, FlightLayout::Pfd);
    DrawNacelleIndicator(display, FlightLayout::Pfd);
    DrawModeAnnunciators(display, FlightLayout::Pfd);
    DrawVerticalSpeedScale(display, FlightLayout::Pfd);
    // Drawn last, so the menu lies over every instrument; its marked entry is display.screenMode.
    DrawScreenModeMenu(display, display.screenMode);
}
