// What a page draws with: the display object's drawing half, the value cache, the palette, the
// layout types and the drawing conventions; and every page and instrument routine of the
// displays. Each routine takes the display object whose frame it draws, runs on that display's
// render thread and keeps no state between frames: four displays draw the same routines at once.
// Unless its comment says otherwise, a routine leaves no clip, no transform and an empty
// scratchPath behind.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "module_core/canvas/display_canvas.h"
#include "module_core/canvas/drawing_resources.h"
#include "module_core/values/value_cache.h"
#include "rendering/flight/compass_label.h"
#include "rendering/drawing/layout_types.h"
#include "rendering/frame/power_gates.h"
#include "rendering/frame/render_display.h"
#include "rendering/drawing/selection.h"

// The layouts of the instruments drawn on more than one page.
enum class FlightLayout { Pfd, Flir };  // attitude, tapes, readouts, small instruments
enum class HeadingLayout { Pfd, Nav };  // compass rose and time line
enum class StatusLayout { Pfd, Cdu };   // the status sub-pages

// ---- Drawing conventions ----

// Clears the surface to transparent and blacks out (0, 0, width, height).
void ClearCanvas(DisplayCanvas& display, int width, int height);
// Draws `text` whole in `box`: from its top edge, aligned by `format`, wrapped at the box's
// width and clipped to it.
void DrawLabel(DisplayCanvas& display, const wchar_t* text, const Gdiplus::Font* font,
               const Box& box, const Gdiplus::StringFormat* format, const Gdiplus::Brush* brush);
// Formats the values with the C-style `format` and draws the text like DrawLabel. With a
// capacity n the text keeps at most its first n - 1 characters (in textBuffer); kWholeText draws
// it whole (in textBuffer2, as far as it holds).
constexpr int kWholeText = 0;
void DrawValue(DisplayCanvas& display, const wchar_t* format, std::initializer_list<double> values,
               int capacity, const Gdiplus::Font* font, const Box& box,
               const Gdiplus::StringFormat* alignment, const Gdiplus::Brush* brush);
// The eleven rows of a digit drum, drawn inside a clip that the caller has set.
void DrawRollingDigits(DisplayCanvas& display, const RollingDigits& drum, float frac,
                       const Gdiplus::Font* font, const Gdiplus::StringFormat* format,
                       const Gdiplus::Brush* brush);
// A readout box of the tapes: the box filled black, the drum (rolled by `frac`) and the leading
// digits (`leading` in the readout's counted format) in green Arial 18 clipped to the box, then
// the box framed with the green 1 px pen.
void DrawRollingReadout(DisplayCanvas& display, const RollingReadout& readout, float frac,
                        double leading);
// The brush of a list entry: white when it is the selected one, green otherwise.
const Gdiplus::Brush* SelectionHighlight(const DisplayCanvas& display, bool selected);
// Runs `drawClipped` clipped to the closed polygon through `points`, then removes the clip and
// empties scratchPath.
void ClipToPolygon(DisplayCanvas& display, std::span<const IntPoint> points,
                   const std::function<void()>& drawClipped);
// The same, clipped to the polygon and, as a figure of its own closed by its chord, the arc.
void ClipToPolygonAndArc(DisplayCanvas& display, std::span<const IntPoint> points,
                         const IntArc& arc, const std::function<void()>& drawClipped);
// Moves the origin to (cx, cy) and turns the axes by `angle` degrees clockwise, both prepended
// to the current transform; Graphics::ResetTransform ends the turned drawing.
void RotateAbout(DisplayCanvas& display, float cx, float cy, float angle);
// Fills the polygon through `points` (alternate fill), in the current transform.
void FillPoints(DisplayCanvas& display, const Gdiplus::Brush* brush,
                std::span<const FloatPoint> points);
// Copies the cached text into textBuffer and draws it whole, like DrawLabel; an empty text draws
// nothing.
void DrawCachedText(DisplayCanvas& display, const CachedWideText& text, const Gdiplus::Font* font,
                    const Box& box, const Gdiplus::StringFormat* format,
                    const Gdiplus::Brush* brush);

// Which of the display's three string formats a table entry draws with.
using TextFormat = std::unique_ptr<Gdiplus::StringFormat> DisplayCanvas::*;

// A SYST page button: its label between an opening square bracket at leftX and a closing one at
// rightX, both from top to bottom with 10 px arms.
struct FramedButton {
    const wchar_t* label;
    int leftX;
    int rightX;
    int top;
    int bottom;
    Box textBox;
    TextFormat format;
};
// The two brackets (each a path of its own, drawn with greenPen1) and the label in fontArial16,
// green.
void DrawFramedButton(DisplayCanvas& display, const FramedButton& button);

// ---- Frame sections, one per display kind, each with its gates ----

// The green brush takes the display's brightness as its alpha; every other colour stays full.
void SetGreenBrightness(DisplayCanvas& display, float brightness);
void RenderPfdDisplay(DisplayCanvas& display);
void RenderCduDisplay(DisplayCanvas& display);
void RenderBackupDisplay(DisplayCanvas& display);
void RenderRadioDisplay(DisplayCanvas& display);
void RenderBatteryDisplay(DisplayCanvas& display);
void RenderAutopilotDisplay(DisplayCanvas& display);

// ---- Page-selection menus; the argument is the entry to mark ----

void DrawScreenModeMenu(DisplayCanvas& display, std::int16_t page);
void DrawStatusModeMenu(DisplayCanvas& display, std::int16_t status);
void DrawCduStatusModeMenu(DisplayCanvas& display, std::int16_t mark);

// ---- Multi-function display pages ----

void DrawPfdPage(DisplayCanvas& display);
void DrawNavPage(DisplayCanvas& display);
void DrawFlirPage(DisplayCanvas& display);
void DrawPfdStatusPage(DisplayCanvas& display);
void DrawSystemPage(DisplayCanvas& display);

// PFD and FLIR instruments.
// The limit of a needle's travel: the value when above `low`, else `low`; then that when below
// `high`, else `high`. A value that is not a number gives `low`.
float ClampNeedle(float value, float low, float high);
void DrawAttitudeIndicator(DisplayCanvas& display, FlightLayout layout);
void DrawDeviationScales(DisplayCanvas& display);
void DrawCompassRose(DisplayCanvas& display, HeadingLayout layout);
void DrawNavigationData(DisplayCanvas& display);
void DrawAltitudeTape(DisplayCanvas& display, FlightLayout layout);
void DrawAltitudeReadout(DisplayCanvas& display, FlightLayout layout);
void DrawRadarAltitude(DisplayCanvas& display, FlightLayout layout);
void DrawAirspeedTape(DisplayCanvas& display, FlightLayout layout);
void DrawAirspeedReadout(DisplayCanvas& display, FlightLayout layout);
void DrawN1Readout(DisplayCanvas& display, FlightLayout layout);
void DrawTimeLine(DisplayCanvas& display, HeadingLayout layout);
void DrawBankScale(DisplayCanvas& display, FlightLayout layout);
void DrawNacelleIndicator(DisplayCanvas& display, FlightLayout layout);
void DrawModeAnnunciators(DisplayCanvas& display, FlightLayout layout);
void DrawVerticalSpeedScale(DisplayCanvas& display, FlightLayout layout);
void DrawHeadingTape(DisplayCanvas& display);

// NAV page parts.
void DrawOwnshipSymbol(DisplayCanvas& display);
void DrawCompassArc(DisplayCanvas& display);
void DrawWindReadout(DisplayCanvas& display);
void DrawNavSoftKeys(DisplayCanvas& display);

// SYST page layers.
void DrawOperatorLayer(DisplayCanvas& display);
void DrawMaintenanceLayer(DisplayCanvas& display);

// Status sub-pages, in the layout of the calling page. A sub-page draws its own content only:
// the STAT page around it draws the status menu over it (DrawPfdStatusPage, DrawCduStatusPage).
using StatusSubPage = void (*)(DisplayCanvas& display, StatusLayout layout);
// The sub-page of a StatusMode; null for a value outside the five sub-pages.
StatusSubPage StatusSubPageOf(std::int16_t statusMode);
void DrawFuelStatus(DisplayCanvas& display, StatusLayout layout);
void DrawFcsStatus(DisplayCanvas& display, StatusLayout layout);
void DrawEngineStatus(DisplayCanvas& display, StatusLayout layout);
void DrawIceStatus(DisplayCanvas& display, StatusLayout layout);
void DrawElectricalStatus(DisplayCanvas& display, StatusLayout layout);

// ---- Control and display unit pages ----

void DrawCduDataPage(DisplayCanvas& display);
void DrawCduInopPage(DisplayCanvas& display);
void DrawCduStatusPage(DisplayCanvas& display);
void DrawCduRadioPage(DisplayCanvas& display);
void DrawRefuelMenu(DisplayCanvas& display);
// The radio page's scratchpad line; it also stores the typed number in cduEntryValue
// (module_core/scratchpad/cdu_scratchpad.h), the one value a page writes.
void DrawCduScratchpadLine(DisplayCanvas& display);
void DrawCduRadioLines(DisplayCanvas& display);
void DrawCduCautionLines(DisplayCanvas& display);
void DrawCduEngineData(DisplayCanvas& display);

// ---- Backup display and small panels ----

void DrawBackupDisplay(DisplayCanvas& display);
void DrawRadioPanel(DisplayCanvas& display);
void DrawBatteryPanel(DisplayCanvas& display);
void DrawAutopilotPanel(DisplayCanvas& display);

// Resets scratchPath and puts the rounded outline of `box` into it, for the caller to draw or
// fill and then reset.
void RoundedBoxPath(DisplayCanvas& display, const RoundedBox& box);

// ---- Colour rules of the engine and fuel readouts ----

// Green; amber above `amberAbove`; red above `redAbove`. Green for a value that is not a number.
PaletteColor LimitColor(float value, float amberAbove, float redAbove);
// Amber below `amberBelow`, else green (also for a value that is not a number).
PaletteColor LowLimitColor(float value, float amberBelow);
// Green from `high` up (and for a value that is not a number), amber from `low`, red below.
PaletteColor QuantityColor(float quantity, float low, float high);
// What a colour rule's colour draws with: green texts and fills with the display's (dimmable)
// green brush, amber and red with theirs; outlines with the 1-pixel green, yellow (for amber)
// and red pens.
const Gdiplus::Brush* RuleBrush(const DisplayCanvas& display, PaletteColor colour);
const Gdiplus::Pen* RulePen(const DisplayCanvas& display, PaletteColor colour);
