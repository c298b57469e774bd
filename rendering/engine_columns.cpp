// The two engine columns of the ENG sub-page, the oil boxes below them and the lines that join
// them. Everything here is green.
#include "rendering/engine_status_parts.h"
#include "rendering/path_steps.h"

namespace {

// The column frames are rounded with radius 8, the edge line starting 7 below the top; the
// oil boxes with radius 13.
constexpr RoundedBox ColumnFrame(int left, int top, int right, int bottom) {
    // d is the corner ellipse's width, so 16 gives radius 8; for the PFD left column, 110 to 306,
    // the right edge line runs down from 117 to 298.
    return {left, top, right, bottom, 16, RoundedEdge::Right, top + 7, bottom - 8};
}
constexpr RoundedBox OilBoxFrame(int left, int top, int right, int bottom) {
    // With d = 26 (radius 13), the PFD upper left box, 315 to 378, gets its edge line from 328 to
    // 365.
    return {left, top, right, bottom, 26, RoundedEdge::Right, top + 13, bottom - 13};
}

// The box of every text in one engine column, plus the level bar's rectangle.
struct ColumnLayout {
    RoundedBox frame;
    Box levelBar;
    Box oil;
    Box pressure;
    Box psi;
    Box temperature;
    Box degrees;
    Box level;
    Box flow;
    Box flowLabel;
    // DrawValue keeps capacity - 1 characters, so with 5 a flow of 12345 in %4.0f shows as 1234,
    // while the CDU left column's 6 keeps all five digits.
    int flowCapacity;
};

// The frame and four text boxes of one oil box: pressure with PSI, temperature with degrees; it
// has no level or flow.
struct OilBoxLayout {
    RoundedBox frame;
    Box pressure;
    Box psi;
    Box temperature;
    Box degrees;
};

struct SidesLayout {
    ColumnLayout columns[2];   // by EngineSide
    OilBoxLayout boxes[2][2];  // by EngineSide: upper, lower
    OilBoxLayout middle;
    IntLine lines[10];  // the column separators, then the pairs between the boxes
    float levelScale;   // of the oil level bar, per percent
    // Temperatures in both the columns and the oil boxes use this format and capacity: the PFD
    // keeps three characters and the CDU two.
    const wchar_t* temperatureFormat;
    int temperatureCapacity;
};

// PFD tables: columns at x 10 to 84 and 364 to 438, two oil boxes under each, and the mean box
// between the lower ones at 176 to 258.
constexpr SidesLayout kPfdSides = {
    {{ColumnFrame(10, 110, 84, 306),
      {17, 135, 15, 85},
      {32, 114, 50, 16},
      {40, 140, 50, 16},
      {43, 156, 50, 16},
      {40, 185, 50, 16},
      {45, 201, 35, 16},
      {12, 223, 50, 16},
      {25, 260, 65, 16},
      {17, 280, 80, 16},
      5},
     {ColumnFrame(364, 110, 438, 306),
      {417, 135, 15, 85},
      {386, 114, 50, 16},
      {371, 140, 50, 16},
      {374, 156, 50, 16},
      {371, 185, 50, 16},
      {375, 201, 35, 16},
      {402, 223, 50, 16},
      {375, 260, 65, 16},
      {370, 280, 80, 16},
      5}},
    {{{OilBoxFrame(10, 315, 92, 378),
       {17, 330, 50, 16},
       {57, 330, 50, 16},
       {17, 350, 50, 16},
       {54, 350, 35, 16}},
      {OilBoxFrame(10, 417, 92, 483),
       {17, 430, 50, 16},
       {57, 430, 50, 16},
       {17, 450, 50, 16},
       {54, 450, 35, 16}}},
     {{OilBoxFrame(356, 315, 438, 378),
       {362, 330, 50, 16},
       {402, 330, 50, 16},
       {362, 350, 50, 16},
       {404, 350, 35, 16}},
      {OilBoxFrame(356, 417, 438, 483),
       {362, 430, 50, 16},
       {402, 430, 50, 16},
       {362, 450, 50, 16},
       {404, 450, 35, 16}}}},
    {OilBoxFrame(176, 417, 258, 483),
     {183, 430, 50, 16},
     {223, 430, 50, 16},
     {183, 450, 50, 16},
     {220, 450, 35, 16}},
    {{{10, 245}, {84, 245}},
     {{364, 245}, {438, 245}},
     {{44, 380}, {44, 417}},
     {{56, 380}, {56, 417}},
     {{390, 380}, {390, 417}},
     {{402, 380}, {402, 417}},
     {{92, 443}, {176, 443}},
     {{92, 455}, {176, 455}},
     {{260, 443}, {355, 443}},
     {{260, 455}, {355, 455}}},
    0.85f,
    L"%3.0f",
    4,
};

// CDU tables of the same shape, placed on a wider surface, with the columns at x 60 to 134 and 564
// to 638.
constexpr SidesLayout kCduSides = {
    {{ColumnFrame(60, 50, 134, 246),
      {65, 75, 15, 80},
      {85, 55, 48, 16},
      {87, 85, 70, 16},
      {90, 101, 48, 16},
      {87, 125, 70, 16},
      {95, 140, 32, 16},
      {62, 160, 48, 16},
      {72, 195, 90, 16},
      {65, 216, 70, 16},
      6},
     {ColumnFrame(564, 50, 638, 246),
      {618, 75, 15, 80},
      {588, 55, 46, 16},
      {574, 87, 70, 16},
      {576, 103, 46, 16},
      {574, 125, 70, 16},
      {578, 140, 32, 16},
      {605, 160, 48, 16},
      {580, 195, 90, 16},
      {570, 216, 70, 16},
      5}},
    {{{OilBoxFrame(60, 255, 142, 318),
       {67, 270, 70, 16},
       {105, 270, 50, 16},
       {67, 286, 70, 16},
       {110, 286, 50, 16}},
      {OilBoxFrame(60, 347, 142, 413),
       {67, 363, 70, 16},
       {105, 363, 50, 16},
       {67, 380, 70, 16},
       {110, 380, 50, 16}}},
     {{OilBoxFrame(556, 255, 638, 318),
       {562, 270, 70, 16},
       {602, 270, 50, 16},
       {562, 285, 70, 16},
       {607, 285, 50, 16}},
      {OilBoxFrame(556, 347, 638, 413),
       {563, 363, 70, 16},
       {603, 363, 50, 16},
       {563, 380, 70, 16},
       {606, 380, 50, 16}}}},
    {OilBoxFrame(311, 347, 393, 413),
     {318, 363, 70, 16},
     {354, 363, 50, 16},
     {320, 380, 70, 16},
     {356, 380, 50, 16}},
    {{{60, 185}, {134, 185}},
     {{564, 185}, {638, 185}},
     {{94, 320}, {94, 347}},
     {{106, 320}, {106, 347}},
     {{590, 320}, {590, 347}},
     {{602, 320}, {602, 347}},
     {{142, 373}, {311, 373}},
     {{142, 385}, {311, 385}},
     {{393, 373}, {556, 373}},
     {{393, 385}, {556, 385}}},
    0.8f,
    L"%2.0f",
    3,
};

// What each side shows: engine 1 on the left, engine 2 on the right.
struct EngineSource {
    // Each field is a member pointer into EngineReadings and is read with .*, so one drawing path
    // serves both engines.
    EngineReading pressure;
    EngineReading temperature;
    EngineReading level;
    EngineReading flow;
};
// The index must match columns and boxes: 0 belongs to EngineSide::Left.
constexpr EngineSource kSources[] = {
    {&EngineReadings::pressure1, &EngineReadings::temperature1, &EngineReadings::level1,
     &EngineReadings::flow1},
    {&EngineReadings::pressure2, &EngineReadings::temperature2, &EngineReadings::level2,
     &EngineReadings::flow2},
};

// The degree sign followed by C, used as the unit label in the columns and in the oil boxes.
constexpr const wchar_t* kDegrees = L"\u00B0C";

// Any layout other than Pfd gets the CDU tables.
const SidesLayout& SidesOf(StatusLayout layout) {
    return layout == StatusLayout::Pfd ? kPfdSides : kCduSides;
}

// Every label and value here uses Arial 16, near alignment and the green brush.
void Label(DisplayCanvas& display, const wchar_t* text, const Box& box) {
    DrawLabel(display, text, display.fontArial16.get(), box, display.formatNear.get(),
              display.greenBrush.get());
}

// A single float, cut by DrawValue to capacity - 1 characters; with capacity 4, a pressure of 1234
// shows as 123.
void Value(DisplayCanvas& display, const wchar_t* format, float value, int capacity,
           const Box& box) {
    DrawValue(display, format, {value}, capacity, display.fontArial16.get(), box,
              display.formatNear.get(), display.greenBrush.get());
}

// Green from the bottom up to the level; the empty part above is blacked out. A level of 100 %
// or more leaves no empty part, and one that is not a number none either.
void DrawLevelBar(DisplayCanvas& display, const Box& bar, float scale, float level) {
    Gdiplus::Graphics& g = *display.graphics;
    g.FillRectangle(display.greenBrush.get(), bar.ToRectF());
    // Example: the PFD bar is 85 high and its scale is 0.85, so a level of 40 gives 85 - 34 = 51
    // px of black and leaves 34 px of green at the bottom.
    const float empty = bar.height - level * scale;
    if (empty > 0) g.FillRectangle(display.blackBrush.get(), bar.x, bar.y, bar.width, empty);
    // The outline goes on last so the black fill cannot cover the bar's top edge.
    g.DrawRectangle(display.greenPen1.get(), bar.ToRectF());
}

void DrawColumn(DisplayCanvas& display, const SidesLayout& layout, const ColumnLayout& column,
                float pressure, float temperature, float level, float flow) {
    // The frame is only stroked, so the bar and texts drawn after it show inside it.
    DrawRoundedBox(display, display.greenPen1.get(), column.frame);
    DrawLevelBar(display, column.levelBar, layout.levelScale, level);
    Label(display, L"OIL", column.oil);
    // The pressure format and capacity are fixed on both layouts; only the temperature takes its
    // format from the layout.
    Value(display, L"%3.0f", pressure, 4, column.pressure);
    Label(display, L"PSI", column.psi);
    Value(display, layout.temperatureFormat, temperature, layout.temperatureCapacity,
          column.temperature);
    Label(display, kDegrees, column.degrees);
    Label(display, L"LVL", column.level);
    Value(display, L"%4.0f", flow, column.flowCapacity, column.flow);
    Label(display, L"FF PPH", column.flowLabel);
}

// Draws both the side boxes and the middle box; it shows no OIL, LVL or flow text.
void DrawOilBox(DisplayCanvas& display, const SidesLayout& layout, const OilBoxLayout& box,
                float pressure, float temperature) {
    DrawRoundedBox(display, display.greenPen1.get(), box.frame);
    Value(display, L"%3.0f", pressure, 4, box.pressure);
    Label(display, L"PSI", box.psi);
    Value(display, layout.temperatureFormat, temperature, layout.temperatureCapacity,
          box.temperature);
    Label(display, kDegrees, box.degrees);
}

}  // namespace

// Draws the side's column and then both of its oil boxes, which repeat the column's pressure and
// temperature.
void DrawEngineSide(DisplayCanvas& display, StatusLayout layout, EngineSide side,
                    const EngineReadings& readings) {
    const SidesLayout& sides = SidesOf(layout);
    // Any side other than Left maps to 1, which selects kSources, columns and boxes for the right
    // engine.
    const int i = side == EngineSide::Left ? 0 : 1;
    const EngineSource& source = kSources[i];
    const float pressure = readings.*source.pressure;
    const float temperature = readings.*source.temperature;
    DrawColumn(display, sides, sides.columns[i], pressure, temperature, readings.*source.level,
               readings.*source.flow);
    // The upper box first, then the lower, in the order boxes[i] lists them.
    for (const OilBoxLayout& box : sides.boxes[i]) {
        DrawOilBox(display, sides, box, pressure, temperature);
    }
}

// Shows meanPressure and meanTemperature, the averages that ReadEngines computes for both engines.
void DrawMeanOilBox(DisplayCanvas& display, StatusLayout layout, const EngineReadings& readings) {
    const SidesLayout& sides = SidesOf(layout);
    DrawOilBox(display, sides, sides.middle, readings.meanPressure, readings.meanTemperature);
}

void DrawEngineLines(DisplayCanvas& display, StatusLayout layout) {
    // Every one of the ten entries is drawn with the 1 px green pen, so each layout has to fill
    // all ten.
    for (const IntLine& line : SidesOf(layout).lines) {
        display.graphics->DrawLine(display.greenPen1.get(), line.from.x, line.from.y, line.to.x,
                                   line.to.y);
    }
}
