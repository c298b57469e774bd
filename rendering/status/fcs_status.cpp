// The FCS sub-page of the status pages: the flight-control computer with its actuator, the two
// hydraulic supplies and their feeds, and the three hydraulic system boxes with the readouts of
// systems 1 and 2. Drawn in the unit's coordinates; the multi-function display shows the same
// picture shifted, which leaves the unit's key labels beyond its right edge.
#include "rendering/frame/page.h"
#include "rendering/drawing/path_steps.h"
#include "rendering/status/unit_conversions.h"

namespace {

// Applied only in the Pfd layout: every coordinate below moves 120 left and 30 down, e.g. the HYD1
// key label at x 648 lands at 528.
constexpr float kPfdShiftX = -120;
constexpr float kPfdShiftY = 30;

// Beside the unit's right column of keys.
constexpr PlacedText kKeyLabels[] = {
    {L"HYD1", {648, 172, 60, 18}}, {L"HYD2", {648, 234, 60, 18}}, {L"HYD3", {648, 290, 60, 18}},
    {L"UTIL", {656, 327, 60, 18}}, {L"OPEN", {640, 347, 60, 18}}, {L"CLOSE", {635, 367, 70, 18}},
    {L"FCS", {660, 390, 60, 18}},  {L"RATE", {648, 410, 65, 18}}, {L"ATT", {660, 430, 60, 18}},
};

constexpr PlacedText kUnitLabels[] = {{L"FCC", {340, 85, 60, 18}}, {L"HYD3", {335, 240, 60, 18}}};

// The computer unit: open at the bottom, with the dome on top.
constexpr PathStep kUnitOutline[] = {
    PathLine(336, 331, 329, 276), PathArc(318, 262, 14, 14, 90, 90),
    PathLine(318, 268, 318, 145), PathArc(318, 137, 14, 14, 180, 90),
    PathLine(329, 137, 329, 98),  PathArc(329, 61, 64, 76, 180, 180),
    PathLine(393, 98, 393, 137),  PathArc(390, 137, 14, 14, 270, 90),
    PathLine(404, 145, 404, 268), PathArc(390, 262, 14, 14, 0, 90),
    PathLine(393, 276, 386, 331),
};
// Stacked 28 apart, so each 20-high square leaves an 8-pixel gap to the next.
constexpr Box kUnitSquares[] = {{350, 112, 20, 20}, {350, 140, 20, 20}, {350, 168, 20, 20}};
constexpr Box kUnitCircle = {348, 200, 22, 22};

// The lines from a supply into the unit, with a filter and two valve marks.
struct Feed {
    // Each line runs from the supply to a vertical side of the unit's outline, x 318 on the left
    // and 404 on the right.
    IntLine lines[2];
    Box filter;
    // Two valve marks of four points each, joined in order by DrawJoinedPoints.
    IntPoint valves[2][4];
};

// The right feed mirrors the left about x 361: 215 and 507, and 318 and 404, each add up to 722.
constexpr Feed kFeeds[] = {
    {{{{215, 148}, {318, 160}}, {{216, 204}, {318, 216}}},
     {221, 157, 11, 33},
     {{{311, 215}, {311, 202}, {276, 198}, {276, 210}},
      {{273, 210}, {273, 197}, {238, 193}, {238, 206}}}},
    {{{{507, 148}, {404, 160}}, {{506, 204}, {404, 216}}},
     {490, 157, 11, 33},
     {{{446, 210}, {446, 198}, {411, 202}, {411, 215}},
      {{484, 206}, {484, 193}, {449, 197}, {449, 210}}}},
};

// A hydraulic supply: its housing, three cylinders, the pump with a dome over it, two bars.
struct Supply {
    PlacedText label;
    RoundedBox housing;
    Box cylinders[3];
    Box pump;
    Box dome;
    Box bars[2];
};

// GDI+ measures angles clockwise from the x axis, so starting at 180 and sweeping 180 draws the
// upper half of the dome box, passing through 270 at the top.
constexpr float kDomeStart = 180;
constexpr float kDomeSweep = 180;

// Each supply's label sits at y 240 below its housing; HYD2's housing spans 506 to 562, the mirror
// of HYD1's 160 to 216 about x 361.
constexpr Supply kSupplies[] = {
    {{L"HYD1", {165, 240, 60, 18}},
     {160, 140, 216, 231, 32, RoundedEdge::Right, 156, 215},
     {{165, 148, 11, 33}, {182, 148, 11, 33}, {199, 148, 11, 33}},
     {175, 200, 25, 25},
     {175, 115, 24, 50},
     {{203, 130, 106, 8}, {130, 130, 42, 8}}},
    {{L"HYD2", {510, 240, 60, 18}},
     {506, 140, 562, 231, 32, RoundedEdge::Right, 156, 215},
     {{511, 148, 11, 33}, {528, 148, 11, 33}, {545, 148, 11, 33}},
     {521, 200, 25, 25},
     {521, 115, 24, 50},
     {{412, 130, 106, 8}, {548, 130, 42, 8}}},
};

// The actuator below the unit.
constexpr IntLine kActuatorLines[] = {
    {{300, 331}, {422, 331}},
    {{300, 368}, {422, 368}},
    {{287, 350}, {301, 350}},
    {{422, 350}, {436, 350}},
};
constexpr Box kActuatorEnds[] = {{287, 326, 14, 46}, {422, 326, 14, 46}};
// Piston: up from the actuator's bottom line at y 368 to 354, across, and back down.
constexpr IntPoint kActuatorPiston[] = {{320, 368}, {320, 354}, {403, 354}, {403, 368}};

// What a system box reads: pressure and reservoir as cached, the temperature of the engine oil.
struct HydraulicSystem {
    // Member pointers into SimValueCache let one DrawReadouts serve both systems, each reading its
    // own engine's oil temperature.
    CachedFloat SimValueCache::*pressure;
    CachedFloat SimValueCache::*oilTemperature;
    CachedFloat SimValueCache::*reservoir;
    Box pressureBox;
    Box temperatureBox;
    Box unitBox;
    Box reservoirBox;
};

constexpr HydraulicSystem kSystem1 = {
    &SimValueCache::hydraulic1PressurePsf,
    &SimValueCache::eng1OilTempRankine,
    &SimValueCache::hydraulic1ReservoirPct,
    {170, 408, 70, 16},
    {150, 431, 70, 16},
    {175, 431, 32, 16},
    {210, 431, 80, 16},
};
// System 2's pressure, temperature and unit boxes are system 1's moved 330 to the right.
constexpr HydraulicSystem kSystem2 = {
    &SimValueCache::hydraulic2PressurePsf,
    &SimValueCache::eng2OilTempRankine,
    &SimValueCache::hydraulic2ReservoirPct,
    {500, 408, 70, 16},
    {480, 431, 70, 16},
    {505, 431, 32, 16},
    {537, 431, 80, 16},
};

// A system's frame and dividers, with readouts only where a HydraulicSystem is given.
struct SystemBox {
    PlacedText label;
    RoundedBox frame;
    IntLine dividers[2];
    const HydraulicSystem* readouts;  // none for system 3
};

// Listed left to right by frame x (142, 306, 470), so HYD3 sits between HYD1 and HYD2 and gets no
// readouts.
constexpr SystemBox kSystemBoxes[] = {
    {{L"HYD1", {170, 383, 60, 18}},
     {142, 404, 246, 451, 26, RoundedEdge::Right, 417, 438},
     {{{142, 428}, {246, 428}}, {{205, 428}, {205, 451}}},
     &kSystem1},
    {{L"HYD3", {335, 383, 60, 18}},
     {306, 404, 410, 451, 26, RoundedEdge::Right, 417, 438},
     {{{306, 428}, {410, 428}}, {{366, 428}, {366, 451}}},
     nullptr},
    {{L"HYD2", {500, 383, 60, 18}},
     {470, 404, 574, 451, 26, RoundedEdge::Right, 417, 438},
     {{{470, 428}, {574, 428}}, {{530, 428}, {530, 451}}},
     &kSystem2},
};

// The hydraulic temperature as the page has it: from the oil temperature in Fahrenheit, with
// its own multiplier and offset.
constexpr float kTemperatureScale = 0.556f;
// Example: oil at 212 °F gives (212 − 32) × 0.556 − 2.3 = 97.78, printed as 98 by %2.0f.
constexpr float kTemperatureOffset = 2.3f;
// Multiplies the cached reservoir value, e.g. 10 becomes 65.8 and prints as 66 with %3.0f.
constexpr float kReservoirScale = 6.58f;

// These helpers give every text fontArial16, formatNear and the green brush, and every line and
// outline greenPen1, so the whole page is one colour.
void Label(DisplayCanvas& display, const PlacedText& label) {
    DrawLabel(display, label.text, display.fontArial16.get(), label.box, display.formatNear.get(),
              display.greenBrush.get());
}

// Takes a double, so float readouts are widened before formatting.
void Value(DisplayCanvas& display, const wchar_t* format, double value, int capacity,
           const Box& box) {
    DrawValue(display, format, {value}, capacity, display.fontArial16.get(), box,
              display.formatNear.get(), display.greenBrush.get());
}

void Line(DisplayCanvas& display, const IntLine& line) {
    display.graphics->DrawLine(display.greenPen1.get(), line.from.x, line.from.y, line.to.x,
                               line.to.y);
}

void Rectangle(DisplayCanvas& display, const Box& box) {
    display.graphics->DrawRectangle(display.greenPen1.get(), box.ToRectF());
}

void Ellipse(DisplayCanvas& display, const Box& box) {
    display.graphics->DrawEllipse(display.greenPen1.get(), box.ToRectF());
}

// The outline path is open at the bottom, where its ends at y 331 meet the actuator's top line at
// the same height.
void DrawControlUnit(DisplayCanvas& display) {
    for (const PlacedText& label : kUnitLabels) Label(display, label);
    DrawPathSteps(display, display.greenPen1.get(), kUnitOutline);
    for (const Box& square : kUnitSquares) Rectangle(display, square);
    Ellipse(display, kUnitCircle);
}

void DrawFeed(DisplayCanvas& display, const Feed& feed) {
    for (const IntLine& line : feed.lines) Line(display, line);
    Rectangle(display, feed.filter);
    for (const auto& valve : feed.valves) DrawJoinedPoints(display, display.greenPen1.get(), valve);
}

void DrawSupply(DisplayCanvas& display, const Supply& supply) {
    Label(display, supply.label);
    DrawRoundedBox(display, display.greenPen1.get(), supply.housing);
    for (const Box& cylinder : supply.cylinders) Rectangle(display, cylinder);
    Ellipse(display, supply.pump);
    display.graphics->DrawArc(display.greenPen1.get(), supply.dome.ToRectF(), kDomeStart,
                              kDomeSweep);
    for (const Box& bar : supply.bars) Rectangle(display, bar);
}

void DrawActuator(DisplayCanvas& display) {
    for (const IntLine& line : kActuatorLines) Line(display, line);
    for (const Box& end : kActuatorEnds) Rectangle(display, end);
    DrawJoinedPoints(display, display.greenPen1.get(), kActuatorPiston);
}

// Reads the cache through the system's member pointers each time it is drawn; the temperature is
// followed by a fixed °C label in unitBox.
void DrawReadouts(DisplayCanvas& display, const HydraulicSystem& system) {
    const float fahrenheit = FahrenheitFromRankine(simValueCache.*system.oilTemperature);
    const float celsius = (fahrenheit - 32) * kTemperatureScale - kTemperatureOffset;
    Value(display, L"%4.0f", simValueCache.*system.pressure, 5, system.pressureBox);
    Value(display, L"%2.0f", celsius, 3, system.temperatureBox);
    Label(display, {L"\u00B0C", system.unitBox});
    Value(display, L"%3.0f", (simValueCache.*system.reservoir) * kReservoirScale, 4,
          system.reservoirBox);
}

void DrawSystemBox(DisplayCanvas& display, const SystemBox& box) {
    Label(display, box.label);
    DrawRoundedBox(display, display.greenPen1.get(), box.frame);
    for (const IntLine& divider : box.dividers) Line(display, divider);
    // Null readouts, as for HYD3, leave only the label, frame and dividers.
    if (box.readouts != nullptr) DrawReadouts(display, *box.readouts);
}

}  // namespace

void DrawFcsStatus(DisplayCanvas& display, StatusLayout layout) {
    // The translation stays in effect for every draw until the ResetTransform at the end, so all
    // parts shift together.
    if (layout == StatusLayout::Pfd) display.graphics->TranslateTransform(kPfdShiftX, kPfdShiftY);
    // Drawn in both layouts; the shift only moves them.
    for (const PlacedText& label : kKeyLabels) Label(display, label);
    DrawControlUnit(display);
    for (const Feed& feed : kFeeds) DrawFeed(display, feed);
    for (const Supply& supply : kSupplies) DrawSupply(display, supply);
    DrawActuator(display);
    for (const SystemBox& box : kSystemBoxes) DrawSystemBox(display, box);
    // ResetTransform returns to the identity, not to whatever transform was in place before the
    // call, so a caller's own transform does not survive a Pfd draw.
    if (layout == StatusLayout::Pfd) display.graphics->ResetTransform();
}
