// The two engine columns of the ENG sub-page: oil pressure, temperature and level bar, and the
// fuel flow below a separator. Everything here is green.
#include "rendering/status/engine_status_parts.h"
#include "rendering/drawing/path_steps.h"

namespace {

// Rounded with radius 8, the edge line starting 7 below the top.
constexpr RoundedBox ColumnFrame(int left, int top, int right, int bottom) {
    return {left, top, right, bottom, 16, RoundedEdge::Right, top + 7, bottom - 8};
}

struct ColumnLayout {
    RoundedBox frame;
    Box levelBar;
    Box oil;
    Box oilReadouts[4];  // pressure, "PSI", temperature, "°C"
    Box level;
    Box flow;
    Box flowLabel;
    int flowCapacity;
    IntLine separator;
};

struct ColumnsLayout {
    ColumnLayout columns[2];  // by EngineSide
    float levelScale;         // of the oil level bar, per percent
};

constexpr ColumnsLayout kPfdColumns = {
    {{ColumnFrame(10, 110, 84, 306),
      {17, 135, 15, 85},
      {32, 114, 50, 16},
      {{40, 140, 50, 16}, {43, 156, 50, 16}, {40, 185, 50, 16}, {45, 201, 35, 16}},
      {12, 223, 50, 16},
      {25, 260, 65, 16},
      {17, 280, 80, 16},
      5,
      {{10, 245}, {84, 245}}},
     {ColumnFrame(364, 110, 438, 306),
      {417, 135, 15, 85},
      {386, 114, 50, 16},
      {{371, 140, 50, 16}, {374, 156, 50, 16}, {371, 185, 50, 16}, {375, 201, 35, 16}},
      {402, 223, 50, 16},
      {375, 260, 65, 16},
      {370, 280, 80, 16},
      5,
      {{364, 245}, {438, 245}}}},
    0.85f,
};

constexpr ColumnsLayout kCduColumns = {
    {{ColumnFrame(60, 50, 134, 246),
      {65, 75, 15, 80},
      {85, 55, 48, 16},
      {{87, 85, 70, 16}, {90, 101, 48, 16}, {87, 125, 70, 16}, {95, 140, 32, 16}},
      {62, 160, 48, 16},
      {72, 195, 90, 16},
      {65, 216, 70, 16},
      6,
      {{60, 185}, {134, 185}}},
     {ColumnFrame(564, 50, 638, 246),
      {618, 75, 15, 80},
      {588, 55, 46, 16},
      {{574, 87, 70, 16}, {576, 103, 46, 16}, {574, 125, 70, 16}, {578, 140, 32, 16}},
      {605, 160, 48, 16},
      {580, 195, 90, 16},
      {570, 216, 70, 16},
      5,
      {{564, 185}, {638, 185}}}},
    0.8f,
};

constexpr const wchar_t* kFlowFormat = L"%4.0f";

const ColumnsLayout& ColumnsOf(StatusLayout layout) {
    return layout == StatusLayout::Pfd ? kPfdColumns : kCduColumns;
}

// Green from the bottom up to the level; the empty part above is blacked out. A level of 100 %
// or more leaves no empty part, and one that is not a number none either.
void DrawLevelBar(DisplayCanvas& display, const Box& bar, float scale, float level) {
    Gdiplus::Graphics& g = *display.graphics;
    g.FillRectangle(display.greenBrush.get(), bar.ToRectF());
    const float empty = bar.height - level * scale;
    if (empty > 0) g.FillRectangle(display.blackBrush.get(), bar.x, bar.y, bar.width, empty);
    g.DrawRectangle(display.greenPen1.get(), bar.ToRectF());
}

}  // namespace

void DrawEngineColumn(DisplayCanvas& display, StatusLayout layout, EngineSide side,
                      const EngineColumnValues& values) {
    const ColumnsLayout& columns = ColumnsOf(layout);
    const ColumnLayout& column = columns.columns[side == EngineSide::Left ? 0 : 1];
    DrawRoundedBox(display, display.greenPen1.get(), column.frame);
    DrawLevelBar(display, column.levelBar, columns.levelScale, values.level);
    DrawEngineLabel(display, L"OIL", column.oil);
    DrawOilReadouts(display, layout, values.pressure, values.temperature, column.oilReadouts);
    DrawEngineLabel(display, L"LVL", column.level);
    DrawEngineValue(display, kFlowFormat, values.flow, column.flowCapacity, column.flow);
    DrawEngineLabel(display, L"FF PPH", column.flowLabel);
}

void DrawColumnSeparators(DisplayCanvas& display, StatusLayout layout) {
    for (const ColumnLayout& column : ColumnsOf(layout).columns) {
        const IntLine& line = column.separator;
        display.graphics->DrawLine(display.greenPen1.get(), line.from.x, line.from.y, line.to.x,
                                   line.to.y);
    }
}
